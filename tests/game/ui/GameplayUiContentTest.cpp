/*
 * Checks the shipped goal and UI content against the C++ types that load it. The asset tests list
 * a content folder or name a file, load it and inspect the objects that come back, so a new colour
 * or collectable file needs a goal file of the matching name. The preview test runs a scene for
 * two frames, and the last test compares raw JSON without building objects.
 */
#include "game/content/PiecesContent.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/board/CollectableSO.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/goals/CollectableGoal.h"
#include "game/goals/ColorBlockGoal.h"
#include "game/goals/GoalSO.h"
#include "game/ui/GameplayUiTypes.h"
#include "game/ui/GameplayWindow.h"
#include "game/ui/GoalUIItem.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Tarnwick::Game::Testing {
namespace {

class GameplayUiContentTest : public PiecesContent {
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the one in PiecesContent and gtest calls the fixture's own,
        // so the base setup has to be called here by hand.
        PiecesContent::SetUpTestSuite();
        RegisterGameplayUiTypes();
    }

    static nlohmann::json ReadJson(const std::string& path)
    {
        // A missing or malformed file makes parse throw, which gtest reports as a failure of the
        // calling test.
        std::ifstream in(std::filesystem::path(TARNWICK_CONTENT_DIR) / path);
        return nlohmann::json::parse(in);
    }

    // The file name between `prefix` and ".json": "goals/ColorBlockGoalBlue.json" gives "Blue".
    static std::string NameAfter(const std::string& path, const std::string& prefix)
    {
        const std::string file = std::filesystem::path(path).stem().string();
        // rfind from position 0 can match at the start alone. An empty prefix gives back the whole
        // stem, so "colors/Blue.json" becomes "Blue"; a name without the prefix gives an empty
        // string.
        return file.rfind(prefix, 0) == 0 ? file.substr(prefix.size()) : std::string();
    }
};

TEST_F(GameplayUiContentTest, TheGoalItemTemplateIsWiredAndItsFlightTakesAboutTwoThirdsOfASecond)
{
    const Engine::Ref<Engine::SceneObject> root = Load<Engine::SceneObject>("ui/GoalItem.json");
    ASSERT_FALSE(root.IsNone());
    const GoalUIItem* item = root->GetComponent<GoalUIItem>();
    ASSERT_NE(item, nullptr);

    ASSERT_FALSE(item->GetIcon().IsNone());
    ASSERT_FALSE(item->GetCurrentAmountText().IsNone());
    ASSERT_FALSE(item->GetActiveParticle().IsNone());
    EXPECT_FALSE(item->GetActiveParticle()->GetSceneObject().IsActiveSelf()) << "the flying-icon template is hidden";
    const GoalUIItem::Animation& animation = item->GetParticleAnimation();
    // The flight is the delay plus two phases of one Duration each: 0.05 + 2 * 0.3 = 0.65 s.
    EXPECT_FLOAT_EQ(animation.StartDelay, 0.05f);
    EXPECT_FLOAT_EQ(animation.Duration, 0.3f);
    // Just the end values are pinned; the shape of a curve between them may change freely.
    for (const Engine::AnimationCurve* curve : {&animation.ScaleUpCurve, &animation.ScaleDownCurve, &animation.MovementCurve}) {
        EXPECT_FLOAT_EQ(curve->Evaluate(0.0f), 0.0f);
        EXPECT_FLOAT_EQ(curve->Evaluate(1.0f), 1.0f);
    }
}

TEST_F(GameplayUiContentTest, EveryGoalAssetHasAnIconThatLoads)
{
    const std::vector<std::string> paths = FilesIn("goals");
    // Without this an empty folder would let the loop pass with nothing checked.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const Engine::Ref<GoalSO> goal = Load<GoalSO>(path);
        ASSERT_FALSE(goal.IsNone()) << path;
        ASSERT_FALSE(goal->GetIcon().IsNone()) << path;
        EXPECT_TRUE(goal->GetIcon()->IsValid()) << path;
        EXPECT_NE(goal->CreateGoal(3), nullptr) << path;
    }
}

TEST_F(GameplayUiContentTest, EveryColourHasAColourGoal)
{
    for (const std::string& colorPath : FilesIn("colors")) {
        const std::string colour = NameAfter(colorPath, "");
        const Engine::Ref<GoalSO> asset = Load<GoalSO>("goals/ColorBlockGoal" + colour + ".json");
        ASSERT_FALSE(asset.IsNone()) << colour;
        const auto goal = std::dynamic_pointer_cast<ColorBlockGoal>(asset->CreateGoal(1));
        ASSERT_NE(goal, nullptr) << colour;
        // The right side comes from a separate load by path, so this needs both the goal asset and
        // that load to give equal references to the colour.
        EXPECT_EQ(goal->GetColorTarget(), Load<ColorPrototypeSO>(colorPath)) << colour;
    }
}

TEST_F(GameplayUiContentTest, EveryCollectableKindHasAGoalCountingTheCarriedCollectable)
{
    for (const std::string& kindPath : FilesIn("collectables")) {
        const std::string kind = NameAfter(kindPath, "");
        const Engine::Ref<GoalSO> asset = Load<GoalSO>("goals/CollectableGoal" + kind + ".json");
        ASSERT_FALSE(asset.IsNone()) << kind;
        const auto goal = std::dynamic_pointer_cast<CollectableGoal>(asset->CreateGoal(1));
        ASSERT_NE(goal, nullptr) << kind;
        EXPECT_EQ(goal->GetCollectableTarget(), Load<CollectableSO>(kindPath)) << kind;
    }
}

TEST_F(GameplayUiContentTest, ThePreviewShowsTheWindowWithItsGoals)
{
    app.Scenes().LoadScene("WindowPreview");
    app.RunFrames(2);
    Engine::Scene* preview = app.Scenes().GetActiveScene();
    ASSERT_NE(preview, nullptr);
    Engine::SceneObject* root = preview->FindObject("Gameplay Window");
    ASSERT_NE(root, nullptr);
    const GameplayWindow& window = *root->GetComponent<GameplayWindow>();

    std::vector<std::string> counters;
    for (const Engine::Ref<GoalUIItem>& item : window.GetGoalUIItems()) {
        ASSERT_FALSE(item.IsNone());
        counters.push_back(item->GetCurrentAmountText()->GetText());
        EXPECT_EQ(&item->GetTransform().GetParent()->GetSceneObject(), preview->FindObject("Goals"));
    }
    // Current over target, in item order. Changing the goals in the preview scene means changing
    // this list too.
    EXPECT_EQ(counters, (std::vector<std::string>{"0/20", "0/12", "0/5", "0/3"}));
}

// The preview scene holds a copy of the window template (a scene cannot include a template), so
// the two must not drift apart: they differ only in the goals the preview shows.
TEST_F(GameplayUiContentTest, ThePreviewsWindowIsTheWindowTemplate)
{
    const nlohmann::json scene = ReadJson("scenes/WindowPreview.json");
    nlohmann::json preview;
    for (const nlohmann::json& object : scene["objects"]) {
        if (object["name"] == "Gameplay Window") {
            preview = object;
        }
    }
    // Both values are copies in memory, so the erasing below leaves the content files as they are.
    nlohmann::json layout = ReadJson("ui/GameplayWindow.json")["root"];
    ASSERT_FALSE(preview.is_null());
    for (nlohmann::json* window : {&preview, &layout}) {
        // Just the components of the window's root object lose the key; a difference in its other
        // fields still fails the test.
        for (nlohmann::json& component : (*window)["components"]) {
            component.erase("_goalsSet");
        }
    }
    // Key order inside an object does not matter to this comparison, but the order of array
    // elements, such as the components, does.
    EXPECT_EQ(preview, layout);
}

} // namespace
} // namespace Tarnwick::Game::Testing
