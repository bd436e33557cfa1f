/*
 * Covers a component holding several records, each of which ties a list of channels to one list of
 * calls. The whole set is attached while the component is enabled, and attaching it again adds
 * nothing. A single record can be attached on top by index, and those attachments do add up. The
 * tests dispatch a channel and read from the shared call list which records answered and how
 * often. Destruction has to take back both kinds of attachment.
 */
#include "framework/listeners/EventsListener.h"

#include "framework/events/GameEventSO.h"
#include "framework/events/IntEventSO.h"
#include "ListenerProbe.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Framework::ListenerTests {
namespace {

std::string Ref(const std::string& channel)
{
    // The word "null" becomes a bare JSON null, an unset channel; other names become a reference
    // to their file.
    return channel == "null" ? "null" : R"({"$ref": "events/)" + channel + R"(.json"})";
}

// A listener record over the channels (file names under events/, or "null") calling `probe`.
std::string Record(const std::vector<std::string>& channels, const std::string& probe)
{
    std::string events;
    for (const std::string& channel : channels) {
        // The separator is added from the second channel on, so {"A", "null"} gives the reference
        // to A.json, a comma and null.
        events += (events.empty() ? "" : ", ") + Ref(channel);
    }
    return R"({"_events": [)" + events + R"(], "_onListen": )" + Entries(probe, "Plain") + "}";
}

// The channels A, B (payload-less) and N (integer); the probes First and Second; the object
// "Listener" with an EventsListener of two records: A, B and an unset channel call First; B twice
// and N call Second.
class EventsListenerTest : public ListenerSceneTest {
protected:
    void SetUp() override
    {
        ListenerSceneTest::SetUp();
        Write("events/A.json", R"({"$type": "GameEventSO"})");
        Write("events/B.json", R"({"$type": "GameEventSO"})");
        Write("events/N.json", R"({"$type": "IntEventSO"})");
        // The null among set channels shows that an unset one is passed over without stopping the
        // rest of its record.
        LoadScene({ProbeObject("First"), ProbeObject("Second"),
                   R"({"name": "Listener", "components": [{"$type": "EventsListener", "_listeners": [)" +
                       Record({"A", "B", "null"}, "First") + ", " + Record({"B", "B", "N"}, "Second") + "]}]}"});
        a = Asset<GameEventSO>("events/A.json");
        b = Asset<GameEventSO>("events/B.json");
        n = Asset<IntEventSO>("events/N.json");
    }

    // The calls one dispatch of the channel makes.
    Strings Dispatch(EventSO<>& channel)
    {
        Calls().clear();
        channel.Dispatch();
        return Calls();
    }

    EventsListener& Listener() { return Find<EventsListener>("Listener"); }

    Engine::Ref<GameEventSO> a, b;
    Engine::Ref<IntEventSO> n;
};

TEST_F(EventsListenerTest, EachRecordHearsEachOfItsChannelsOncePerOccurrence)
{
    EXPECT_EQ(Dispatch(*a), Strings{"First: plain"});
    // B stands once in the first record and twice in the second, and repeated channels are not
    // merged, hence one call and two calls.
    EXPECT_EQ(Dispatch(*b), (Strings{"First: plain", "Second: plain", "Second: plain"}));
    Calls().clear();
    // Uses the typed dispatch directly, as the helper sends no payload. The record answers without
    // the 7.
    n->Dispatch(7);
    EXPECT_EQ(Calls(), Strings{"Second: plain"});
}

TEST_F(EventsListenerTest, ListensOnlyWhileEnabledAndOnceAfterEnablingAgain)
{
    Listener().SetEnabled(false);
    EXPECT_TRUE(Dispatch(*a).empty());
    Listener().SetEnabled(true);
    // Enabling has already attached the set. If this call attached it again, the dispatch of A
    // would note "First: plain" twice.
    Listener().AttachEvents();
    EXPECT_EQ(Dispatch(*a), Strings{"First: plain"});
}

TEST_F(EventsListenerTest, DetachingTwiceIsHarmless)
{
    Listener().DetachEvents();
    // The second call finds nothing attached, and the single call after attaching again shows that
    // it left no imbalance behind.
    Listener().DetachEvents();
    EXPECT_TRUE(Dispatch(*b).empty());
    Listener().AttachEvents();
    EXPECT_EQ(Dispatch(*a), Strings{"First: plain"});
}

TEST_F(EventsListenerTest, OneRecordAttachesAndDetachesByIndexInsideTheRecordsOnly)
{
    struct Case {
        int index;
        Strings callsOnB;
    };
    // With two records the valid indexes are 0 and 1, and others change nothing. Index 0 adds one
    // call on B and index 1 adds two, because its record lists B twice.
    const Case cases[] = {
        {-1, {"First: plain", "Second: plain", "Second: plain"}},
        {2, {"First: plain", "Second: plain", "Second: plain"}}, // the number of records
        {0, {"First: plain", "Second: plain", "Second: plain", "First: plain"}},
        {1, {"First: plain", "Second: plain", "Second: plain", "Second: plain", "Second: plain"}},
    };
    for (const Case& test : cases) {
        Listener().AttachEvents(test.index);
        EXPECT_EQ(Dispatch(*b), test.callsOnB) << "index " << test.index;
        Listener().DetachEvents(test.index);
        // Detaching by index takes back just the added attachment, so the calls return to those of
        // the whole set, which the first case spells out, and the next case starts from the same
        // state.
        EXPECT_EQ(Dispatch(*b), cases[0].callsOnB) << "index " << test.index;
    }
}

TEST_F(EventsListenerTest, DestroyingDetachesWhatWasAttachedBeyondTheWholeSet)
{
    // Record 0 is now attached three times: once with the whole set and twice by index. Taking
    // back the set alone would leave two subscriptions that call into a destroyed component.
    Listener().AttachEvents(0);
    Listener().AttachEvents(0);
    DestroyObject("Listener");
    EXPECT_TRUE(Dispatch(*a).empty());
    EXPECT_TRUE(Dispatch(*b).empty());
}

TEST_F(EventsListenerTest, ContentAttachesAndDetachesOneRecordByIndex)
{
    // The entry passes the fixed integer 1, so both buttons act on the second record.
    auto button = [](const std::string& channel, const std::string& method) {
        return R"({"$type": "EventListener", "eventToListen": {"$ref": "events/)" + channel +
               R"(.json"}, "onTrigged": {"entries": [{"target": {"$ref": "#listener"}, "method": ")" + method +
               R"(", "mode": "int", "value": 1}]}})";
    };
    Write("events/Attach.json", R"({"$type": "GameEventSO"})");
    Write("events/Detach.json", R"({"$type": "GameEventSO"})");
    // The scene from SetUp gives way to one where both records listen to A, so the calls show
    // which record was changed.
    LoadScene({ProbeObject("First"), ProbeObject("Second"),
               R"({"name": "Listener", "components": [{"$type": "EventsListener", "$id": "listener", "_listeners": [)" +
                   Record({"A"}, "First") + ", " + Record({"A"}, "Second") + "]}]}",
               R"({"name": "Buttons", "components": [)" + button("Attach", "AttachEventsAt") + ", " +
                   button("Detach", "DetachEventsAt") + "]}"});
    a = Asset<GameEventSO>("events/A.json");

    Asset<GameEventSO>("events/Attach.json")->Dispatch();
    // The whole set gives one call each, and the extra attachment of record 1 adds the last one.
    EXPECT_EQ(Dispatch(*a), (Strings{"First: plain", "Second: plain", "Second: plain"}));
    Asset<GameEventSO>("events/Detach.json")->Dispatch();
    // The first detach removes the added attachment and the second removes the one from the whole
    // set, which leaves the first record alone.
    Asset<GameEventSO>("events/Detach.json")->Dispatch();
    EXPECT_EQ(Dispatch(*a), Strings{"First: plain"});
}

} // namespace
} // namespace Tarnwick::Framework::ListenerTests
