/*
 * Exercises request channels, which dispatch on one event and wait for the answer on another. A
 * request either takes a continuation or runs as a routine that checks for the answer each frame,
 * and both leave the answer in Result(). The tests vary when the response comes: inside the
 * request's dispatch, after it, twice, nested in itself, or not at all. They also cover stopped
 * routines, destroyed and copied records, missing channels, and records read from content. Order
 * is checked through the fixture's log, to which continuations and responders append.
 */
#include "framework/requests/EventsChanel.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/callbacks/Delegate.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/RoutineTestFixture.h"
#include "framework/FrameworkTypes.h"
#include "framework/events/GameEventSO.h"
#include "framework/events/IntEventSO.h"
#include "framework/events/StringEventSO.h"
#include "framework/requests/EventsChanelWithData.h"
#include "framework/requests/EventsChanelWithResult.h"
#include "framework/requests/RequestTypes.h"
#include "framework/requests/StringEventChanel.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using Strings = std::vector<std::string>;

// Request channels whose channels a test sets.
template <class Form>
class Connected final : public Form {
public:
    // Sets both channels directly, where content would have filled them in. The members are
    // reached through this-> because the base depends on a template parameter. Either pointer may
    // be null, which the missing-channel test uses.
    template <class Request, class Response>
    void Connect(const std::shared_ptr<Request>& request, const std::shared_ptr<Response>& response)
    {
        this->_requestEvent = request;
        this->_responseEvent = response;
    }
};
using Ask = Connected<EventsChanel<GameEventSO, GameEventSO>>;
using AskScore = Connected<EventsChanel<int, GameEventSO, IntEventSO>>;

// Asks the price of the item named by its data.
class AskPriceForm : public EventsChanel<std::string, int, StringEventSO, IntEventSO> {
public:
    // Gives the form a type name in the registry; Asker::Register calls this before it registers
    // the field of this type.
    static void Register() { RegisterAs<AskPriceForm>(Engine::TypeRegistry::Instance(), "TestAskPrice"); }
};
using AskPrice = Connected<AskPriceForm>;

// The log, the routine runner, the failure list and Frame() come from the base fixture. The
// channels are made anew for each test, so subscriptions do not leak from one test to the next.
class RequestChannelTest : public Engine::RoutineTestFixture {
protected:
    // Answers every dispatch of `request` by running `answer`.
    template <class Channel>
    void Respond(Channel& request, std::function<void()> answer)
    {
        request.Subscribe(Engine::Delegate<void()>::FromCallable(std::move(answer)));
    }

    // Builds a continuation that logs its label. The label is captured by value because the
    // continuation can run long after this call returns.
    std::function<void()> Note(const std::string& what)
    {
        return [this, what] { log.push_back(what); };
    }
    // Like Note, but the logged text includes the response's value, as in "first 4".
    std::function<void(int)> NoteInt(const std::string& what)
    {
        return [this, what](int value) { log.push_back(what + " " + std::to_string(value)); };
    }

    std::shared_ptr<GameEventSO> asked = std::make_shared<GameEventSO>();
    std::shared_ptr<GameEventSO> answered = std::make_shared<GameEventSO>();
    std::shared_ptr<IntEventSO> score = std::make_shared<IntEventSO>();
    std::shared_ptr<StringEventSO> askPrice = std::make_shared<StringEventSO>();
};

TEST_F(RequestChannelTest, APlainRequestContinuesWhenTheResponseComesDuringOrAfterIt)
{
    struct Case {
        bool answerAtOnce;
        Strings log;
    };
    // A response dispatched inside the request runs the continuation before Request returns, so
    // "continued" comes first; otherwise it waits for the dispatch below.
    const Case cases[] = {{true, {"continued", "returned"}}, {false, {"returned", "continued"}}};
    for (const Case& test : cases) {
        log.clear();
        // The fixture's channels are shared by the cases, so the responder of the first case has
        // to go before the second.
        asked->RemoveActions();
        Ask channel;
        channel.Connect(asked, answered);
        if (test.answerAtOnce) {
            Respond(*asked, [this] { answered->Dispatch(); });
        }
        channel.Request(Note("continued"));
        log.push_back("returned");
        answered->Dispatch();
        // The second response finds nothing pending. The log would show "continued" twice if the
        // first had not ended the request.
        answered->Dispatch();
        EXPECT_EQ(log, test.log) << (test.answerAtOnce ? "at once" : "later");
    }
}

TEST_F(RequestChannelTest, ThePlainResultIsTheResponseThatCameDuringTheRequest)
{
    AskScore channel;
    channel.Connect(asked, score);
    EXPECT_EQ(channel.Result(), 0);

    channel.Request(NoteInt("later"));
    // Nobody has answered yet, so the request returned with the zero value as its result.
    EXPECT_EQ(channel.Result(), 0);
    score->Dispatch(7);
    EXPECT_EQ(log, Strings{"later 7"});
    EXPECT_EQ(channel.Result(), 0) << "a response after the request returned reaches only the continuation";

    // From here on the response comes while the request is still dispatching, so it is there to be
    // stored when the request returns.
    Respond(*asked, [this] { score->Dispatch(9); });
    channel.Request(NoteInt("at once"));
    EXPECT_EQ(channel.Result(), 9);
    EXPECT_EQ(log, (Strings{"later 7", "at once 9"}));

    // With the responder gone nothing answers, and the 9 from the previous request must not
    // survive.
    asked->RemoveActions();
    channel.Request();
    EXPECT_EQ(channel.Result(), 0) << "each request sets the result: no answer is the zero value";
}

TEST_F(RequestChannelTest, OneResponseCompletesEveryPendingRequestAndOnlyTheFirstResponseCounts)
{
    AskScore first;
    AskScore second;
    first.Connect(asked, score);
    second.Connect(asked, score);
    first.Request(NoteInt("first"));
    second.Request(NoteInt("second"));
    // Both records wait on the same response channel, so 4 completes the two requests in the order
    // they were made, and 5 finds none left.
    score->Dispatch(4);
    score->Dispatch(5);
    EXPECT_EQ(log, (Strings{"first 4", "second 4"}));
}

TEST_F(RequestChannelTest, AResponseDispatchedAgainInsideItselfCompletesTheRequestOnce)
{
    // Lets the handler dispatch again just once; without the flag it would recurse without end.
    bool again = true;
    // Subscribed before the request, so it runs ahead of the channel's own handler. Dispatch(1)
    // comes here first and dispatches 2, the nested 2 completes the request, and the outer 1 then
    // finds it already complete.
    score->Subscribe(Engine::Delegate<void(int)>::FromCallable([&](int) {
        if (again) {
            again = false;
            score->Dispatch(2);
        }
    }));
    AskScore channel;
    channel.Connect(asked, score);
    channel.Request(NoteInt("continued"));
    score->Dispatch(1);
    EXPECT_EQ(log, Strings{"continued 2"});
}

// The inner block destroys the record while its request is pending, so the later response must
// find no continuation to run.
TEST_F(RequestChannelTest, ARequestWhoseRecordIsGoneIsNeverContinued)
{
    {
        AskScore channel;
        channel.Connect(asked, score);
        channel.Request(NoteInt("continued"));
    }
    score->Dispatch(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(RequestChannelTest, ARoutineRequestEndsAtTheFirstCheckAfterTheResponse)
{
    struct Case {
        bool answerAtOnce;
        Strings log;
    };
    // With an answer at once, the routine is over before Start returns, and "started" is not
    // logged. Otherwise it is still waiting after Start and takes the longer path below.
    const Case cases[] = {{true, {"continued", "ended"}}, {false, {"started", "continued", "ended"}}};
    for (const Case& test : cases) {
        log.clear();
        asked->RemoveActions();
        Ask channel;
        channel.Connect(asked, answered);
        if (test.answerAtOnce) {
            Respond(*asked, [this] { answered->Dispatch(); });
        }
        const Engine::RoutineHandle handle = runner.Start(channel.RequestAsync(Note("continued")));
        if (runner.IsRunning(handle)) {
            log.push_back("started");
            // A frame without a response leaves the routine waiting.
            Frame();
            // The response runs the continuation straight away but only marks the routine as
            // answered; the next Frame() lets it see that and end.
            answered->Dispatch();
            EXPECT_TRUE(runner.IsRunning(handle)) << "ends at its next check, not in the response";
            Frame();
        }
        if (!runner.IsRunning(handle)) {
            log.push_back("ended");
        }
        EXPECT_EQ(log, test.log) << (test.answerAtOnce ? "at once" : "later");
    }
    // Failures of routines are collected in this list, so an empty list shows that none of the
    // runs failed.
    EXPECT_TRUE(failures.empty());
}

TEST_F(RequestChannelTest, ARoutineResultIsSetWhenTheRoutineEnds)
{
    AskScore channel;
    channel.Connect(asked, score);
    runner.Start(channel.RequestAsync(NoteInt("continued")));
    score->Dispatch(7);
    EXPECT_EQ(log, Strings{"continued 7"});
    // The continuation has already seen 7, but the record's result is not written until the
    // routine ends in the next frame.
    EXPECT_EQ(channel.Result(), 0);
    Frame();
    EXPECT_EQ(channel.Result(), 7);
}

TEST_F(RequestChannelTest, TheDataRequestSendsItsDataAndEndsWithTheAnswer)
{
    // Answers with ten times the length of the item's name, so "sword" gives 5 * 10 = 50. The
    // answer is dispatched inside the request.
    askPrice->Subscribe(Engine::Delegate<void(std::string)>::FromCallable([this](std::string item) {
        log.push_back("asked for " + item);
        score->Dispatch(static_cast<int>(item.size()) * 10);
    }));
    AskPrice channel;
    channel.Connect(askPrice, score);
    const Engine::RoutineHandle handle = runner.Start(channel.Request("sword"));
    // Answered while starting, so the routine ends without needing a frame.
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_EQ(channel.Result(), 50);

    // Without an argument the record's own data is sent, which is unset here. That "sword" does
    // not come back shows that an argument serves its own request and is not stored.
    runner.Start(channel.Request());
    EXPECT_EQ(log, (Strings{"asked for sword", "asked for "}));
    EXPECT_EQ(channel.Result(), 0);
}

TEST_F(RequestChannelTest, AStoppedRoutineNoLongerWaits)
{
    AskScore channel;
    channel.Connect(asked, score);
    const Engine::RoutineHandle handle = runner.Start(channel.RequestAsync(NoteInt("continued")));
    // Stopping must also withdraw the wait for the response, or the dispatch below would still run
    // the continuation.
    runner.Stop(handle);
    score->Dispatch(3);
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(channel.Result(), 0);
}

TEST_F(RequestChannelTest, ARoutineMayOutliveTheRecordThatMadeIt)
{
    auto channel = std::make_unique<AskScore>();
    channel->Connect(asked, score);
    const Engine::RoutineHandle handle = runner.Start(channel->RequestAsync(NoteInt("continued")));
    // Unlike a plain request, which ends with its record, the routine keeps what it needs itself.
    // The continuation still runs and the next frame ends the routine, although there is no record
    // left to take the result.
    channel.reset();
    score->Dispatch(3);
    Frame();
    EXPECT_EQ(log, Strings{"continued 3"});
    EXPECT_FALSE(runner.IsRunning(handle));
}

TEST_F(RequestChannelTest, AMissingChannelFailsTheRequestBeforeAnythingIsSubscribed)
{
    struct Case {
        bool request, response;
        std::string missing;
    };
    // When both channels are missing, the request channel is the one reported, so it is checked
    // first.
    const Case cases[] = {{false, true, "_requestEvent"}, {true, false, "_responseEvent"}, {false, false, "_requestEvent"}};
    for (const Case& test : cases) {
        const std::string expected = "a request channel cannot request: " + test.missing + " is not set or its asset is gone";
        AskScore channel;
        channel.Connect(test.request ? asked : nullptr, test.response ? score : nullptr);
        try {
            channel.Request(NoteInt("continued"));
            ADD_FAILURE() << "requesting without " << test.missing << " succeeded";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(std::string(error.what()), expected);
        }
        // Clears the failure of the previous case, so the count of one below belongs to this case.
        failures.clear();
        // A routine does not throw into Start's caller: the same message arrives through the
        // failure list.
        runner.Start(channel.RequestAsync(NoteInt("continued")));
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].message, expected);
        // In the first case the response channel exists, so a subscription made before the check
        // failed would show up here as a logged continuation.
        score->Dispatch(1);
        EXPECT_TRUE(log.empty()) << test.missing;
    }
}

TEST_F(RequestChannelTest, ACopyHasTheChannelsButNotTheRequestsOrTheResult)
{
    AskScore original;
    original.Connect(asked, score);
    Respond(*asked, [this] { score->Dispatch(6); });
    original.Request();
    asked->RemoveActions();
    // The responder is gone, so this request stays pending while the record is copied.
    original.Request(NoteInt("original"));

    AskScore copy = original;
    EXPECT_EQ(copy.Result(), 0);
    copy.Request(NoteInt("copy"));
    // One response completes the original's request and the copy's own. Had the pending request
    // been copied too, "original 8" would appear more than once.
    score->Dispatch(8);
    EXPECT_EQ(log, (Strings{"original 8", "copy 8"}));
}

// A component holding request channels, as content gives them.
class Asker final : public Engine::Component {
public:
    StringEventChanel _askName;
    AskPriceForm _askPrice;

    // Registers the field types before the component whose fields use them.
    static void Register()
    {
        RegisterFrameworkTypes();
        RegisterRequestTypes();
        AskPriceForm::Register();
        Engine::TypeRegistry::Instance()
            .RegisterObject<Asker, Engine::Component>("TestAsker")
            .Field("_askName", &Asker::_askName)
            .Field("_askPrice", &Asker::_askPrice);
    }
};

TEST(RequestChannelContentTest, RecordsReadFromContentAndClonedAskOnTheirChannels)
{
    Asker::Register();
    Engine::TemporaryFolder folder;
    folder.Write("events/AskName.json", R"({"$type": "StringEventSO"})");
    folder.Write("events/NameGiven.json", R"({"$type": "GameEventSO"})");
    folder.Write("events/AskPrice.json", R"({"$type": "StringEventSO"})");
    folder.Write("events/Price.json", R"({"$type": "IntEventSO"})");
    // The asker is a template, with its channels given as references to the event files and the
    // price request's data set to "bow".
    folder.Write("asker.json", R"({"$type": "Template", "root": {"name": "Asker", "components": [{"$type": "TestAsker",
        "_askName": {"_requestEvent": {"$ref": "events/AskName.json"}, "_responseEvent": {"$ref": "events/NameGiven.json"}},
        "_askPrice": {"_data": "bow", "_requestEvent": {"$ref": "events/AskPrice.json"}, "_responseEvent": {"$ref": "events/Price.json"}}}]}})");
    Engine::AssetDatabase database(folder.Path());
    Engine::Ref<Engine::SceneObject> original = database.Load<Engine::SceneObject>("asker.json");
    // The events are loaded by the same paths that the asker refers to, so subscribing here
    // reaches the channels it dispatches on.
    Engine::Ref<StringEventSO> askName = database.Load<StringEventSO>("events/AskName.json");
    Engine::Ref<GameEventSO> nameGiven = database.Load<GameEventSO>("events/NameGiven.json");
    Engine::Ref<StringEventSO> askPrice = database.Load<StringEventSO>("events/AskPrice.json");
    Engine::Ref<IntEventSO> price = database.Load<IntEventSO>("events/Price.json");
    // This subscriber takes no argument although the channel carries a string.
    askName->Subscribe(Engine::Delegate<void()>::FromCallable([&] { nameGiven->Dispatch(); }));
    askPrice->Subscribe(Engine::Delegate<void(std::string)>::FromCallable(
        [&](std::string item) { price->Dispatch(static_cast<int>(item.size()) * 10); }));

    Engine::Scene scene("Game", Engine::Scene::Mode::Running);
    // The component belongs to the instantiated clone and not to the loaded template, so the
    // channel references must have survived the cloning.
    Asker& asker = *scene.Instantiate(*original).GetComponent<Asker>();
    int continued = 0;
    asker._askName.Request([&] { ++continued; });
    EXPECT_EQ(continued, 1);

    Engine::Time time;
    Engine::RoutineRunner runner(time);
    runner.Start(asker._askPrice.Request());
    // The request sends the data from content: "bow" has 3 letters, so the answer is 30. It
    // arrives while the routine starts, and no frame has to pass.
    EXPECT_EQ(asker._askPrice.Result(), 30);
}

} // namespace
} // namespace Tarnwick::Framework
