#include "game/level/CarriedTileOnTop.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderLayer.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"
#include "game/GameTypes.h"
#include "game/gameplay/HandDrag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::FirstHandTile;
using Testing::HoldFirstHandTileAt;
using Testing::LetGo;
using Testing::OnScreen;

std::size_t StepOf(Engine::FrameDrawStep step)
{
    const auto& order = Engine::FrameDrawOrder;
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), step) - order.begin());
}

// Whether the UI list has a quad whose bottom left corner is `corner` in `color`.
bool DrawsQuadAt(const Engine::UiDrawList& ui, glm::vec2 corner, const glm::vec4& color)
{
    return std::any_of(ui.Vertices().begin(), ui.Vertices().end(), [&](const Engine::UiVertex& vertex) {
        return vertex.position == corner && vertex.color == color;
    });
}

// The real gameplay scene, the first hand tile carried by the finger over the top bar: the frame
// draws the top bar with the UI and the tile after it, above the UI, and the tile goes back to
// the scene's layer once it is let go.
TEST(CarriedTileOnTopTest, ATileCarriedOverTheTopBarIsDrawnAfterIt)
{
    RegisterGameTypes();
    LevelPlay play(TARNWICK_CONTENT_DIR, 1);
    ASSERT_EQ(play.Start(), "");
    Engine::Application& app = *play.GetApplication();
    const Engine::SceneObject* bar = app.Scenes().GetActiveScene()->FindObject("Top Bar");
    ASSERT_NE(bar, nullptr);
    const Engine::UiRect& topBar = *bar->GetComponent<Engine::UiRect>();
    TileController& tile = FirstHandTile();
    std::vector<Engine::MeshRenderer*> renderers;
    tile.GetSceneObject().GetComponentsInChildren(renderers);
    ASSERT_FALSE(renderers.empty());
    std::vector<Engine::ParticleBurst*> bursts; // a block's burst goes with it
    tile.GetSceneObject().GetComponentsInChildren(bursts);

    // The tile sits off the finger (the drag offset): aim the finger so that the tile itself is
    // over the middle of the top bar.
    const glm::vec2 target = topBar.GetScreenRect().Center();
    HoldFirstHandTileAt(play, target);
    const glm::vec2 offset = OnScreen(tile) - target;
    play.GetBackend().MoveTo(play.GetBackend().NextFrame(), target - offset);
    app.RunFrame();
    ASSERT_TRUE(topBar.GetScreenRect().Contains(OnScreen(tile)));

    const glm::vec3 view = Engine::Camera::Main()->GetTransform().GetPosition();
    Engine::RenderList scene;
    Engine::RenderList above;
    Engine::UiDrawList ui;
    scene.Build(app.Scenes(), view, Engine::RenderLayer::Scene);
    above.Build(app.Scenes(), view, Engine::RenderLayer::AboveUi);
    ui.Build(app.Scenes());
    EXPECT_EQ(scene.OtherLayerCount(), renderers.size() + bursts.size())
        << "the scene's layer leaves out the tile's renderers";
    EXPECT_FALSE(above.Batches().empty()) << "and the layer above the UI draws them";
    const glm::vec4 barColor = bar->GetComponent<Engine::Image>()->GetColor();
    EXPECT_TRUE(DrawsQuadAt(ui, topBar.GetScreenRect().min, barColor)) << "the UI draws the top bar";
    EXPECT_LT(StepOf(Engine::FrameDrawStep::SceneMeshes), StepOf(Engine::FrameDrawStep::Ui));
    EXPECT_LT(StepOf(Engine::FrameDrawStep::Ui), StepOf(Engine::FrameDrawStep::MeshesAboveUi));

    LetGo(play);
    scene.Build(app.Scenes(), view, Engine::RenderLayer::Scene);
    above.Build(app.Scenes(), view, Engine::RenderLayer::AboveUi);
    EXPECT_EQ(scene.OtherLayerCount(), 0u);
    EXPECT_TRUE(above.Batches().empty());
}

} // namespace
} // namespace Tarnwick::Game
