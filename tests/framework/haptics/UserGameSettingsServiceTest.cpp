/*
 * Checks that the mute and haptics flags of a settings service are read from and written to two
 * persisted boolean states. The fixture writes the content, and Settings() loads it from a
 * database over an in-memory store, so a test can look at both the flag and the stored number. A
 * second database over the same store stands for a restart.
 */
#include "framework/haptics/UserGameSettingsServiceSO.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/haptics/HapticsTypes.h"
#include "framework/valuestate/ValueStateTestSupport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tarnwick::Framework {
namespace {

// A settings service over the persisted states "Muted" (off by default) and "HapticsOn" (on by
// default), loaded from content with a fresh in-memory store.
class UserGameSettingsServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterHapticsTypes(); }

    void SetUp() override
    {
        folder.Write("values/Muted.json", R"({"$type": "BoolValuePersistentStateSO", "_initialValue": false})");
        folder.Write("values/HapticsOn.json", R"({"$type": "BoolValuePersistentStateSO", "_initialValue": true})");
        folder.Write("services/Settings.json", R"({"$type": "UserGameSettingsServiceSO",
            "_muteState": {"$ref": "values/Muted.json"}, "_hapticsState": {"$ref": "values/HapticsOn.json"}})");
        folder.Write("services/Unset.json", R"({"$type": "UserGameSettingsServiceSO"})");
    }

    // Repeated calls work on the same loaded service, so a flag set through one call is seen by
    // the next.
    UserGameSettingsServiceSO& Settings() { return *database.Load<UserGameSettingsServiceSO>("services/Settings.json"); }

    Engine::MemoryKeyValueStore store;
    CurrentStore current{&store};
    Engine::TemporaryFolder folder;
    // The path comes from `folder`, which therefore has to be declared above. The files are
    // written later, in SetUp, and are read when something loads them.
    Engine::AssetDatabase database{folder.Path()};
};

TEST_F(UserGameSettingsServiceTest, FlagsReadTheStatesDefaultsUntilSomethingIsStored)
{
    EXPECT_FALSE(Settings().IsMute());
    EXPECT_TRUE(Settings().IsHapticsActive());
    // Reading a default must not write it, or a later change of the default in the content would
    // no longer reach the player.
    EXPECT_TRUE(store.Values().empty());
}

TEST_F(UserGameSettingsServiceTest, FlagsAreStoredAtOnceUnderTheStateNames)
{
    Settings().SetIsMute(true);
    Settings().SetIsHapticsActive(false);
    // The key is the name of the state's file, and the flag is kept as 1 or 0. The fallback of -1
    // would show that nothing was stored.
    EXPECT_EQ(store.GetInt("Muted", -1), 1);
    EXPECT_EQ(store.GetInt("HapticsOn", -1), 0);

    // A restart: a fresh database over the same store reads what was stored.
    Engine::AssetDatabase restarted(folder.Path());
    // The new database builds new state objects, so these values can come only from the store; the
    // content's defaults are the opposite of both.
    UserGameSettingsServiceSO& settings = *restarted.Load<UserGameSettingsServiceSO>("services/Settings.json");
    EXPECT_TRUE(settings.IsMute());
    EXPECT_FALSE(settings.IsHapticsActive());
}

TEST_F(UserGameSettingsServiceTest, AFlagWithoutItsStateFailsNamingTheField)
{
    // Loading succeeds without the states. The error appears on first use, for reading as well as
    // for writing.
    UserGameSettingsServiceSO& unset = *database.Load<UserGameSettingsServiceSO>("services/Unset.json");
    try {
        unset.IsHapticsActive();
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("_hapticsState"), std::string::npos) << error.what();
    }
    EXPECT_THROW(unset.SetIsMute(true), std::logic_error);
}

} // namespace
} // namespace Tarnwick::Framework
