/*
 * Sends translatable texts through an event channel and checks who hears what, and in which order.
 * SetUp writes the texts and channels as content and subscribes three listeners that append to
 * `notes`: one gets the text object, one gets no data, and one listens on the echo channel for the
 * translated string. A test dispatches, directly, through a command or through the random channel,
 * and compares the notes. The table's current language is "de", so translated echoes are German.
 */
#include "framework/i18n/RandomStringStringInternationalizableEventSO.h"
#include "framework/i18n/StringInternationalizableEventSO.h"

#include "engine/callbacks/Delegate.h"
#include "engine/log/LogCapture.h"
#include "engine/util/Random.h"
#include "framework/commands/GameCommandSO.h"
#include "framework/events/StringEventSO.h"
#include "InternationalizationTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using Payload = StringInternationalizableEventSO::Payload;

// Three translatable texts (texts/Play.json "Play!" translated, texts/Quit.json "Quit!" translated,
// texts/Plain.json "Hello" without a key), the channel events/Say.json echoing on events/Echo.json,
// and code subscribers that note what they hear.
class TranslatableTextChannelTest : public InternationalizationTest {
protected:
    // The base class writes the keys and the translation table that the texts refer to. The
    // content has to be in place before the subscriptions at the end, because Say() and Echo()
    // load it.
    void SetUp() override
    {
        InternationalizationTest::SetUp();
        const std::string service = R"(, "_internationalizationService": )" + RefTo("services/Translations.json");
        WriteTranslatable("texts/Play.json", "Play!", R"("_internationalizationKey": )" + RefTo("keys/Play.json") + service);
        WriteTranslatable("texts/Quit.json", "Quit!", R"("_internationalizationKey": )" + RefTo("keys/Quit.json") + service);
        WriteTranslatable("texts/Plain.json", "Hello", "");
        folder.Write("events/Echo.json", R"({"$type": "StringEventSO"})");
        folder.Write("events/Say.json",
                     R"({"$type": "StringInternationalizableEventSO", "_echoEvent": )" + RefTo("events/Echo.json") + "}");

        // The payload may hold no text, so the pointer is tested before use. The note takes the
        // source text, which keeps it apart from the translation in the echo.
        Say().Subscribe(Engine::Delegate<void(Payload)>::FromCallable([this](Payload text) {
            notes.push_back("typed " + (text.Get() == nullptr ? std::string("none") : text->OriginalValue()));
        }));
        Say().Subscribe(Engine::Delegate<void()>::FromCallable([this] { notes.push_back("plain"); }));
        Echo().Subscribe(Engine::Delegate<void(std::string)>::FromCallable(
            [this](std::string text) { notes.push_back("echo " + text); }));
    }

    StringInternationalizableEventSO& Say() { return Load<StringInternationalizableEventSO>("events/Say.json"); }
    StringEventSO& Echo() { return Load<StringEventSO>("events/Echo.json"); }
    // The payload refers to the loaded asset itself, so the channel works on the same object the
    // database holds.
    Payload Text(const std::string& path) { return Payload(&Load<StringInternationalizableValueSO>(path)); }

    std::vector<std::string> notes;
};

using Notes = std::vector<std::string>;

TEST_F(TranslatableTextChannelTest, ATextReachesEveryAudienceThenEchoesTranslated)
{
    // Play has a key and a service, so its source "Play!" is echoed as "Spielen". Plain has
    // neither, and its echo is the source text "Hello".
    Say().Dispatch(Text("texts/Play.json"));
    Say().Dispatch(Text("texts/Plain.json"));
    EXPECT_EQ(notes, (Notes{"typed Play!", "plain", "echo Spielen", "typed Hello", "plain", "echo Hello"}));
}

TEST_F(TranslatableTextChannelTest, WithoutAnEchoChannelOnlyTheAudiencesHear)
{
    // The channel is changed in place, and the subscriber on the echo channel stays, so its
    // silence shows that nothing was forwarded.
    Say().SetEchoEvent(nullptr);
    Say().Dispatch(Text("texts/Play.json"));
    EXPECT_EQ(notes, (Notes{"typed Play!", "plain"}));
}

TEST_F(TranslatableTextChannelTest, ADispatchWithoutATextEchoesNothingAndSaysSo)
{
    Engine::LogCapture log;
    Say().Dispatch(Payload());
    // Both audiences are still called, the typed one with an empty payload. Only the echo is left
    // out, since there is no string to send.
    EXPECT_EQ(notes, (Notes{"typed none", "plain"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "dispatched without a text"));
}

TEST_F(TranslatableTextChannelTest, ContentDispatchesATextByName)
{
    // In mode "object" the referenced asset becomes the argument of DispatchData. The German
    // answer for "quit" is "Beenden", the first "de" pair in the table.
    folder.Write("commands/Say.json", R"({"$type": "GameCommandSO", "_onExecute": {"entries": [
        {"target": {"$ref": "events/Say.json"}, "method": "DispatchData", "mode": "object",
         "value": {"$ref": "texts/Quit.json"}}]}})");
    Load<GameCommandSO>("commands/Say.json").Execute();
    EXPECT_EQ(notes, (Notes{"typed Quit!", "plain", "echo Beenden"}));
}

TEST_F(TranslatableTextChannelTest, TheRandomChannelSaysOneOfItsTextsEachTimeThenItsOwnAudience)
{
    folder.Write("events/Random.json", R"({"$type": "RandomStringStringInternationalizableEventSO",
        "_event": )" + RefTo("events/Say.json") + R"(, "_options": [)" +
                                           RefTo("texts/Play.json") + ", " + RefTo("texts/Quit.json") + ", " +
                                           RefTo("texts/Plain.json") + "]}");
    auto& random = Load<RandomStringStringInternationalizableEventSO>("events/Random.json");
    random.Subscribe(Engine::Delegate<void()>::FromCallable([this] { notes.push_back("random"); }));

    // The fixed seed makes the draws repeatable, so the final check cannot pass in one run and
    // fail in the next.
    Engine::Random::InitState(7);
    std::set<std::string> echoed;
    for (int i = 0; i < 30; ++i) {
        notes.clear();
        random.Dispatch();
        // One dispatch leaves typed, plain, echo and random, in that order. The assertion ends the
        // test on any other count, before the notes are read by index.
        ASSERT_EQ(notes.size(), 4u);
        EXPECT_EQ(notes[1], "plain");
        EXPECT_EQ(notes[3], "random");
        // The echo tells which option was drawn. Thirty draws from three options are expected to
        // bring up each of them at least once.
        echoed.insert(notes[2]);
    }
    EXPECT_EQ(echoed, (std::set<std::string>{"echo Spielen", "echo Beenden", "echo Hello"}));
}

TEST_F(TranslatableTextChannelTest, TheRandomChannelWithoutItsChannelOrOptionsFailsBeforeDispatching)
{
    folder.Write("events/NoChannel.json", R"({"$type": "RandomStringStringInternationalizableEventSO",
        "_options": [)" + RefTo("texts/Play.json") + "]}");
    folder.Write("events/NoOptions.json",
                 R"({"$type": "RandomStringStringInternationalizableEventSO", "_event": )" + RefTo("events/Say.json") + "}");
    // One file lacks the channel and the other lacks the options. Empty notes show that both are
    // checked up front: neither the inner channel nor the random channel's own subscriber was
    // called.
    for (const char* path : {"events/NoChannel.json", "events/NoOptions.json"}) {
        SCOPED_TRACE(path);
        auto& random = Load<RandomStringStringInternationalizableEventSO>(path);
        random.Subscribe(Engine::Delegate<void()>::FromCallable([this] { notes.push_back("random"); }));
        EXPECT_THROW(random.Dispatch(), std::logic_error);
        EXPECT_TRUE(notes.empty());
    }
}

} // namespace
} // namespace Tarnwick::Framework
