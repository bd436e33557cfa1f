// What one frame of the real gameplay scene costs while the player drags a tile over a board of
// size x size spots: the game's update (touch input, drag preview, tweens) plus building the
// frame's draw lists (meshes from every enabled camera, then the UI), headless and without GL.
// The drag sweeps back and forth over the board's middle row without ever being released, so
// the frames repeat once warm; a warm frame should allocate nothing.
#include "support/AllocationCounter.h"
#include "support/GameplayBenchLevel.h"

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiDrawList.h"
#include "game/GameTypes.h"
#include "game/board/TileBlockController.h"
#include "game/gameplay/LevelPlay.h"
#include "game/level/LevelController.h"
#include "game/level/LevelHand.h"
#include "game/level/TileDragAndDrop.h"
#include "game/tile/TileController.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace Tarnwick;

// Points along the drag, each a frame apart: from the hand to the board's middle row, then back
// and forth along that row.
constexpr int SweepSteps = 24;

class GameplayFrame {
public:
    explicit GameplayFrame(int size) : _level(size), _play(_level.ContentRoot(), 1, _level.LevelPath())
    {
        Game::RegisterGameTypes();
        if (std::string fault = _play.Start(); !fault.empty()) {
            _fault = fault;
            return;
        }
        Engine::Application& app = *_play.GetApplication();
        const Game::LevelController* controller = FindController(*app.Scenes().GetActiveScene());
        const Game::TileController* tile = controller == nullptr ? nullptr : FirstHandTile(*controller);
        const Engine::Transform* board = controller == nullptr ? nullptr : controller->GetBoardParent().Get();
        if (tile == nullptr || board == nullptr || Engine::Camera::Main() == nullptr) {
            _fault = "the gameplay scene shows no hand tile, board or camera";
            return;
        }
        const glm::vec3 offset = controller->GetTileDragAndDrop()->GetDragOffSet();
        const float row = static_cast<float>(size / 2);
        for (int step = 0; step <= SweepSteps; ++step) {
            const float column = static_cast<float>(size + 1) * static_cast<float>(step) / SweepSteps;
            _sweep.push_back(ScreenPoint(board->GetPosition() + glm::vec3(column, 0.0f, row) - offset));
        }
        for (int step = SweepSteps - 1; step > 0; --step) {
            _sweep.push_back(_sweep[static_cast<std::size_t>(step)]);
        }
        _tile = tile;
        Engine::HeadlessBackend& backend = _play.GetBackend();
        backend.PressAt(backend.NextFrame(), ScreenPoint(tile->GetTransform().GetPosition()));
        app.RunFrame();
    }

    const std::string& Fault() const { return _fault; }

    // One frame of the drag: the pointer moves on, the game runs, the draw lists are built.
    void Run()
    {
        Engine::HeadlessBackend& backend = _play.GetBackend();
        backend.MoveTo(backend.NextFrame(), _sweep[_next]);
        _next = (_next + 1) % _sweep.size();
        Engine::Application& app = *_play.GetApplication();
        app.RunFrame();
        BuildDrawLists(app.Scenes());
    }

    // Only the draw lists of the frame as it stands.
    void BuildDrawLists(const Engine::SceneManager& scenes)
    {
        for (const Engine::Camera* camera : Engine::Camera::AllEnabled()) {
            _meshes.Build(scenes, camera->GetTransform().GetPosition());
        }
        _ui.Build(scenes);
    }

    void BuildDrawLists() { BuildDrawLists(_play.GetApplication()->Scenes()); }

    // The hand tile the drag carries.
    const Game::TileController& Tile() const { return *_tile; }
    const Engine::RenderList& Meshes() const { return _meshes; }
    const Engine::UiDrawList& Ui() const { return _ui; }
    std::size_t SweepLength() const { return _sweep.size(); }

private:
    static const Game::LevelController* FindController(const Engine::Scene& scene)
    {
        for (const auto& object : scene.Objects()) {
            if (const auto* controller = object->GetComponent<Game::LevelController>()) {
                return controller;
            }
        }
        return nullptr;
    }

    static const Game::TileController* FirstHandTile(const Game::LevelController& controller)
    {
        const Game::LevelHand* hand = controller.GetLevelHand().Get();
        if (hand == nullptr) {
            return nullptr;
        }
        for (const auto& tile : hand->GetHandTiles()) {
            if (const Game::TileController* found = tile.Get()) {
                return found;
            }
        }
        return nullptr;
    }

    static glm::vec2 ScreenPoint(const glm::vec3& world)
    {
        const glm::vec3 point = Engine::Camera::Main()->WorldToScreenPoint(world);
        return glm::vec2(point.x, point.y);
    }

    Bench::GameplayBenchLevel _level;
    Game::LevelPlay _play;
    std::string _fault;
    const Game::TileController* _tile = nullptr;
    std::vector<glm::vec2> _sweep;
    std::size_t _next = 0;
    Engine::RenderList _meshes;
    Engine::UiDrawList _ui;
};

void ReportFrame(benchmark::State& state, const GameplayFrame& frame, std::size_t allocations, std::size_t frames)
{
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["mesh_vertices"] = static_cast<double>(frame.Meshes().Vertices().size());
    state.counters["ui_vertices"] = static_cast<double>(frame.Ui().Vertices().size());
    state.counters["draw_calls"] = static_cast<double>(frame.Meshes().Batches().size() + frame.Ui().Batches().size());
}

void BM_GameplayFrame(benchmark::State& state)
{
    GameplayFrame frame(static_cast<int>(state.range(0)));
    if (!frame.Fault().empty()) {
        state.SkipWithError(frame.Fault().c_str());
        return;
    }
    // Two whole sweeps warm every buffer and pool up.
    for (std::size_t step = 0; step < 2 * frame.SweepLength(); ++step) {
        frame.Run();
    }
    std::size_t frames = 0;
    const std::size_t before = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        frame.Run();
        ++frames;
    }
    ReportFrame(state, frame, Bench::AllocationCounter::Count() - before, frames);
}
BENCHMARK(BM_GameplayFrame)->Arg(10)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The draw-list part of the frame alone, over the scene as the drag left it.
void BM_GameplayDrawLists(benchmark::State& state)
{
    GameplayFrame frame(static_cast<int>(state.range(0)));
    if (!frame.Fault().empty()) {
        state.SkipWithError(frame.Fault().c_str());
        return;
    }
    for (std::size_t step = 0; step < frame.SweepLength(); ++step) {
        frame.Run();
    }
    std::size_t frames = 0;
    const std::size_t before = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        frame.BuildDrawLists();
        ++frames;
    }
    ReportFrame(state, frame, Bench::AllocationCounter::Count() - before, frames);
}
BENCHMARK(BM_GameplayDrawLists)->Arg(10)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The glow of the carried tile's blocks lit and put out again, as a drag step onto a match and
// off it does: each block's glow state goes through its event field to the content's bindable
// callback (the payload as a Value, the method called through the type registry), which shows
// or hides the block's glow object. Once warm a toggle should allocate nothing.
void BM_GlowToggle(benchmark::State& state)
{
    GameplayFrame frame(static_cast<int>(state.range(0)));
    if (!frame.Fault().empty()) {
        state.SkipWithError(frame.Fault().c_str());
        return;
    }
    const auto& blocks = frame.Tile().GetBlocks();
    const auto toggle = [&blocks](bool glow) {
        for (const auto& block : blocks) {
            block->SetGlowState(glow);
        }
    };
    toggle(true);
    toggle(false);
    std::size_t toggles = 0;
    const std::size_t before = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        toggle(true);
        toggle(false);
        toggles += 2 * blocks.size();
    }
    const std::size_t allocations = Bench::AllocationCounter::Count() - before;
    state.counters["allocs_per_toggle"] =
        toggles > 0 ? static_cast<double>(allocations) / static_cast<double>(toggles) : 0.0;
}
BENCHMARK(BM_GlowToggle)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
