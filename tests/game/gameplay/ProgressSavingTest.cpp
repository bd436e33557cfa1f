// The player's progress as the game saves it: a real level won in the real gameplay scene with
// scripted touches, on the file store the native game uses, saved by the end of each frame.
#include "engine/callbacks/Delegate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/FileKeyValueStore.h"
#include "engine/storage/KeyValueFileFormat.h"
#include "framework/valuestate/KeyValueStores.h"
#include "framework/valuestate/StoreAutosave.h"
#include "game/gameplay/LevelPlay.h"
#include "game/levelsource/LevelSolutionPlacement.h"
#include "support/TemporaryFolder.h"

#include "../settings/SettingsPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

namespace Tarnwick::Game {
namespace {

using Engine::TemporaryFolder;

// Level 1's known solution: three blue singles into the row of three spots.
constexpr const char* kLevelOneWin = "0:0:1,0;1:0:2,0;2:0:3,0";

// The integer the file holds under `key`, read as another process would read it while the game
// runs; 0 when there is no file or no such integer.
int StoredIntIn(const std::filesystem::path& file, const std::string& key)
{
    if (!std::filesystem::exists(file)) {
        return 0;
    }
    Engine::KeyValueMap values;
    std::string error;
    if (!Engine::KeyValueFileFormat::Read(TemporaryFolder::ReadText(file), values, error)) {
        ADD_FAILURE() << file << ": " << error;
        return 0;
    }
    const auto found = values.find(key);
    if (found == values.end() || !std::holds_alternative<std::int32_t>(found->second)) {
        return 0;
    }
    return std::get<std::int32_t>(found->second);
}

// A play of level 1 whose values live in a file store at `path`, saved as the native game saves.
class FilePlay {
public:
    explicit FilePlay(const std::filesystem::path& path, const std::string& language = {}) : progress(path)
    {
        RegisterGameTypes();
        RegisterSettingsTypes();
        play = std::make_unique<LevelPlay>(TARNWICK_CONTENT_DIR, 1);
        // The play makes its own store current; this one takes its place for the whole play.
        Framework::KeyValueStores::SetCurrent(&progress);
        play->GetBackend().SetLanguageCode(language);
        const std::string fault = play->Start();
        if (!fault.empty()) {
            throw std::runtime_error("level 1 did not start: " + fault);
        }
        autosave = std::make_unique<Framework::StoreAutosave>(App(), progress);
    }

    ~FilePlay()
    {
        autosave.reset();
        play.reset();
    }

    FilePlay(const FilePlay&) = delete;
    FilePlay& operator=(const FilePlay&) = delete;

    Engine::Application& App() const { return *play->GetApplication(); }

    void Win()
    {
        for (const LevelSolutionPlacement& placement : LevelSolutionPlacement::ParseList(kLevelOneWin)) {
            ASSERT_TRUE(play->Place(placement).placed) << placement.Describe();
        }
        play->WaitForEnd();
        ASSERT_EQ(play->GetReportedOutcome(), LevelPlay::Outcome::Completed);
    }

    // Whether the save failure line is on screen, and what it reads.
    bool ShowsSaveFailure() const
    {
        const Engine::SceneObject* message = App().Scenes().GetActiveScene()->FindObject("Save Failure Message");
        if (message == nullptr) {
            ADD_FAILURE() << "the gameplay scene has no save failure message";
            return false;
        }
        return message->IsActiveInHierarchy();
    }

    Engine::FileKeyValueStore progress;
    std::unique_ptr<LevelPlay> play;
    std::unique_ptr<Framework::StoreAutosave> autosave;
};

// At the end of every frame the file holds what the game stored in it during that frame, so a
// kill at any moment after a frame has ended loses nothing; the won level is read from the file
// while the game runs on.
TEST(ProgressSavingTest, AtTheEndOfEveryFrameTheFileHoldsWhatTheGameStored)
{
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "progress.json";
    FilePlay game(path);
    int frames = 0;
    int framesBehind = 0;
    const auto check = Engine::Delegate<void()>::FromCallable([&] {
        ++frames;
        if (StoredIntIn(path, "LEVEL") != game.progress.GetInt("LEVEL", 0)) {
            ++framesBehind;
        }
    });
    game.App().endOfFrame.Add(check);

    game.Win();
    EXPECT_GT(frames, 100);
    EXPECT_EQ(framesBehind, 0);
    EXPECT_EQ(StoredIntIn(path, "LEVEL"), 2) << "the won level is on disk while the game still runs";
    EXPECT_FALSE(game.ShowsSaveFailure());
    game.App().endOfFrame.Remove(check);
}

struct SaveFailureCase {
    const char* language;
    const char* message;
    const char* nextLevelButton;
};

class SaveFailureMessageTest : public ::testing::TestWithParam<SaveFailureCase> {};

// The data folder becomes unwritable during play (here it turns into a file, which stops the
// root user too): the win is kept in memory, the player sees one line saying so in their
// language, the game goes on to the next level, and the first change after the folder is
// writable again saves everything and takes the line away.
TEST_P(SaveFailureMessageTest, AWinThatCannotBeSavedIsShownAndSavedAtTheNextChange)
{
    const SaveFailureCase& c = GetParam();
    TemporaryFolder folder;
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path path = data / "progress.json";
    FilePlay game(path, c.language);
    game.App().RunFrame();
    ASSERT_EQ(StoredIntIn(path, "LEVEL"), 1);
    EXPECT_FALSE(game.ShowsSaveFailure());

    std::filesystem::remove_all(data);
    TemporaryFolder::WriteText(data, "a file where the data folder was");
    game.Win();
    EXPECT_TRUE(game.ShowsSaveFailure());
    EXPECT_EQ(Testing::LabelText("Save Failure Message"), c.message);
    EXPECT_EQ(game.progress.GetInt("LEVEL", 0), 2);
    EXPECT_THAT(game.progress.LastSaveError(), ::testing::HasSubstr(data.string()));

    ASSERT_EQ(game.play->PressButton(c.nextLevelButton), "");
    EXPECT_EQ(Testing::LabelText("Level Label"), "Level 2") << "the game goes on with the level it could not save";
    EXPECT_TRUE(game.ShowsSaveFailure()) << "the next level's scene shows it too";

    std::filesystem::remove(data);
    std::filesystem::create_directory(data);
    game.App().RunFrames(3);
    EXPECT_FALSE(std::filesystem::exists(path)) << "without a change nothing is tried again";
    Testing::Settings().SetIsMute(true);
    game.App().RunFrames(2);
    EXPECT_EQ(StoredIntIn(path, "LEVEL"), 2);
    EXPECT_FALSE(game.ShowsSaveFailure());
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveFailureMessageTest,
                         ::testing::Values(SaveFailureCase{"en", "Progress could not be saved", "Next level"},
                                           SaveFailureCase{"de", "Fortschritt konnte nicht gespeichert werden",
                                                           "Nächstes Level"}),
                         [](const ::testing::TestParamInfo<SaveFailureCase>& info) {
                             return std::string(info.param.language);
                         });

} // namespace
} // namespace Tarnwick::Game
