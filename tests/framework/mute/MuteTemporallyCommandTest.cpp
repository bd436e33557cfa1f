/*
 * Checks a command that mutes for a while on top of the player's own mute setting and later lifts
 * that mute again. The command and the assets it refers to are written as JSON and loaded through
 * a database, while the flags live in an in-memory key-value store that the tests fill and read
 * directly. Two channels write "mute" and "unmute" to a probe asset, so the notes show what the
 * command raised. Because the store outlives a database, a second database over the same store
 * acts as the next run of the game.
 */
#include "framework/mute/MuteTemporallyCommandSO.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/mute/MuteTypes.h"
#include "framework/valuestate/ValueStateTestSupport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using Strings = std::vector<std::string>;

// Notes the text content binds to it.
class MuteProbeSO final : public Engine::AssetObject {
public:
    void Note(std::string text) { notes.push_back(text); }
    Strings notes;
};

// The command over the player's mute flag "Muted" and the temporary state "TemporallyMuted", both
// persisted in an in-memory store; its two channels note "mute" and "unmute" on the probe.
class MuteTemporallyCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterMuteTypes();
        Engine::TypeRegistry::Instance()
            .RegisterObject<MuteProbeSO, Engine::AssetObject>("TestMuteProbeSO")
            .Method("Note", &MuteProbeSO::Note);
    }

    void SetUp() override
    {
        folder.Write("probes/Probe.json", R"({"$type": "TestMuteProbeSO"})");
        folder.Write("values/Muted.json", R"({"$type": "BoolValuePersistentStateSO"})");
        folder.Write("values/HapticsOn.json", R"({"$type": "BoolValuePersistentStateSO"})");
        folder.Write("values/TemporallyMuted.json", R"({"$type": "BoolValuePersistentStateSO"})");
        // The states are kept in the store under their file names without the extension, so the
        // tests reach values/Muted.json through the key "Muted".
        folder.Write("services/Settings.json", R"({"$type": "UserGameSettingsServiceSO",
            "_muteState": {"$ref": "values/Muted.json"}, "_hapticsState": {"$ref": "values/HapticsOn.json"}})");
        // Each channel calls the probe with its own name as the text, so the notes record which
        // channel was raised and in what order.
        for (const char* name : {"mute", "unmute"}) {
            folder.Write(std::string("events/") + name + ".json", R"({"$type": "GameEventSO", "onDispatch": {"entries": [
                {"target": {"$ref": "probes/Probe.json"}, "method": "Note", "mode": "string", "value": ")" +
                                                                       std::string(name) + R"("}]}})");
        }
        folder.Write("commands/Mute.json", R"({"$type": "MuteTemporallyCommandSO",
            "_userGameSettingsService": {"$ref": "services/Settings.json"},
            "_temporallyMuteState": {"$ref": "values/TemporallyMuted.json"},
            "_temporallyMuteEvent": {"$ref": "events/mute.json"},
            "_temporallyUnmuteEvent": {"$ref": "events/unmute.json"}})");
    }

    // The command of a database over the store, as a fresh run of the game would load it.
    MuteTemporallyCommandSO& Command(Engine::AssetDatabase& database)
    {
        // The Ref is given up on return, so the reference relies on the database, which has to
        // outlive its use.
        return *database.Load<MuteTemporallyCommandSO>("commands/Mute.json");
    }
    MuteTemporallyCommandSO& Command() { return Command(database); }
    // Loading the path again has to give the same probe the channels write to, so this must use
    // the database that the executed command came from.
    Strings& Notes() { return database.Load<MuteProbeSO>("probes/Probe.json")->notes; }

    // The order of these members matters: current takes the address of the store, and the database
    // reads from the folder. Each is built after what it uses and destroyed before it.
    Engine::MemoryKeyValueStore store;
    CurrentStore current{&store};
    Engine::TemporaryFolder folder;
    Engine::AssetDatabase database{folder.Path()};
};

// Muting raises "mute" in both cases but records a temporary mute only if the player had not muted
// already. For an unmuted player the flag goes to 1, and lifting raises "unmute" and sets it back
// to 0. For a muted player it is written as 0, so lifting raises nothing and the sound stays off.
TEST_F(MuteTemporallyCommandTest, MuteThenLiftRaisesWhatThePlayersOwnSettingCallsFor)
{
    struct Case {
        bool playerMuted;
        int recorded;
        Strings notes;
    };
    const Case cases[] = {
        // Already muted by the player: nothing to lift, the player's mute stays.
        {true, 0, {"mute"}},
        {false, 1, {"mute", "unmute"}},
    };
    for (const Case& c : cases) {
        store.SetInt("Muted", c.playerMuted ? 1 : 0);
        store.DeleteKey("TemporallyMuted");
        // A database of its own gives each case new state objects and a probe without notes, so
        // nothing but the store's contents carries over from the case before.
        Engine::AssetDatabase run{folder.Path()};
        MuteTemporallyCommandSO& command = Command(run);
        Strings& notes = run.Load<MuteProbeSO>("probes/Probe.json")->notes;

        command.Execute(true);
        // The fallback of -1 tells a missing key from a stored 0. The key was deleted above, so
        // the 0 expected for a muted player proves that the command wrote it.
        EXPECT_EQ(store.GetInt("TemporallyMuted", -1), c.recorded) << "player muted: " << c.playerMuted;
        command.Execute(false);
        EXPECT_EQ(notes, c.notes) << "player muted: " << c.playerMuted;
        EXPECT_EQ(store.GetInt("TemporallyMuted", -1), 0) << "player muted: " << c.playerMuted;
        EXPECT_EQ(store.GetInt("Muted", -1), c.playerMuted ? 1 : 0) << "the player's setting changed";
    }
}

TEST_F(MuteTemporallyCommandTest, ATemporaryMuteLeftAtTheEndOfARunIsLiftedInTheNext)
{
    // Stands for a run that ended while muted: the flag is stored before the command is loaded,
    // and no Execute(true) comes first. The first lift raises "unmute" and clears the flag; the
    // second finds 0 and raises nothing, which leaves a single note.
    store.SetInt("TemporallyMuted", 1);
    Command().Execute(false);
    Command().Execute(false);
    EXPECT_EQ(Notes(), Strings{"unmute"});
    EXPECT_EQ(store.GetInt("TemporallyMuted", -1), 0);
}

TEST_F(MuteTemporallyCommandTest, MissingSettingsOrStateFailAndUnsetChannelsAreSkipped)
{
    folder.Write("commands/NoSettings.json", R"({"$type": "MuteTemporallyCommandSO",
        "_temporallyMuteState": {"$ref": "values/TemporallyMuted.json"}})");
    folder.Write("commands/NoState.json", R"({"$type": "MuteTemporallyCommandSO",
        "_userGameSettingsService": {"$ref": "services/Settings.json"}})");
    // Muting has to read the player's setting, so it fails without the service. The state is
    // needed in both directions, which is why the command without it fails for true and for false.
    MuteTemporallyCommandSO& noSettings = *database.Load<MuteTemporallyCommandSO>("commands/NoSettings.json");
    EXPECT_THROW(noSettings.Execute(true), std::logic_error);
    EXPECT_THROW(database.Load<MuteTemporallyCommandSO>("commands/NoState.json")->Execute(true), std::logic_error);
    EXPECT_THROW(database.Load<MuteTemporallyCommandSO>("commands/NoState.json")->Execute(false), std::logic_error);

    // Lifting needs no settings; without channels it only clears the state.
    store.SetInt("TemporallyMuted", 1);
    noSettings.Execute(false);
    EXPECT_EQ(store.GetInt("TemporallyMuted", -1), 0);
    EXPECT_TRUE(Notes().empty());
}

} // namespace
} // namespace Tarnwick::Framework
