// What drawing a board costs per frame: draw calls, vertices and triangles sent to GL, the time
// to build the frame's batches on the CPU, and the allocations made once warm (there should be
// none). The GL passes issue exactly one draw call per batch counted here.
#include "support/AllocationCounter.h"

#include "engine/EngineTypes.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tarnwick::Engine;

// The caller shares the returned pointer among all meshes of one kind, so a board of any size uses
// the same eight materials.
std::shared_ptr<Material> MakeMaterial(const char* shader, glm::vec4 color)
{
    auto material = std::make_shared<Material>();
    material->SetShader(shader);
    material->SetColor(color);
    return material;
}

// The mesh name doubles as the object's name, so many objects in the scene have the same name. The
// material is passed on as a shared pointer, not built per mesh.
MeshRenderer& AddMesh(Scene& scene, const char* mesh, const std::shared_ptr<Material>& material, glm::vec3 position,
                      glm::vec3 scale = glm::vec3(1.0f))
{
    SceneObject& object = scene.CreateObject(mesh);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(scale);
    auto* renderer = object.AddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(material);
    return *renderer;
}

// Hands back the rect rather than the object: AddUi sizes it, then goes through GetSceneObject()
// to add more components or to use the element as the parent of the next one.
UiRect& AddElement(Scene& scene, const char* name, SceneObject& parent)
{
    SceneObject& object = scene.CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    return *object.AddComponent<UiRect>();
}

// A size x size board as the game shows it: a rounded tile per cell in two colours, a block on
// every third cell in four colours, a hand of three pieces of three cubes, projections of the
// dragged piece and a few spot highlights (transparent), and a UI of a title and three buttons.
class BoardScene {
public:
    // Builds the whole scene in code, in the application's persistent scene. The mesh count
    // follows from the size: 5 gives 25 tiles, 9 blocks, 9 hand cubes, 3 projections and 4
    // highlights, 50 in all; 100 gives 10000 + 3334 + 16 = 13350.
    explicit BoardScene(int size) : _app(_backend, std::filesystem::temp_directory_path())
    {
        RegisterEngineTypes();
        Scene& scene = _app.Scenes().PersistentScene();
        const auto tileLight = MakeMaterial("Lit", {0.86f, 0.82f, 0.72f, 1});
        const auto tileDark = MakeMaterial("Lit", {0.62f, 0.56f, 0.47f, 1});
        const std::shared_ptr<Material> blocks[] = {MakeMaterial("Lit", {1, 0, 0, 1}), MakeMaterial("Lit", {0, 0, 1, 1}),
                                                   MakeMaterial("Lit", {1, 1, 0, 1}), MakeMaterial("Lit", {0, 1, 0, 1})};
        const auto projection = MakeMaterial("Unlit", {1, 1, 1, 0.35f});
        const auto highlight = MakeMaterial("Unlit", {0.4f, 1, 0.5f, 0.5f});
        _materials = {tileLight, tileDark, blocks[0], blocks[1], blocks[2], blocks[3], projection, highlight};
        for (int x = 0; x < size; ++x) {
            for (int z = 0; z < size; ++z) {
                AddMesh(scene, "RoundedTile", (x + z) % 2 == 0 ? tileLight : tileDark, {x, 0, z});
                // x * size + z numbers the cells column by column, and every third number gets a
                // block. With size 5, cell (1, 1) is number 6, so it has a block, in colour (1 +
                // 1) % 4 = 2, the yellow one.
                if ((x * size + z) % 3 == 0) {
                    AddMesh(scene, "Cube", blocks[(x + z) % 4], {x, 0.5f, z}, glm::vec3(0.8f));
                }
            }
        }
        // The hand lies in one line at z = -2, outside the board: piece * 3 + cube runs from 0 to
        // 8. Only piece 0 counts as dragged, so it alone gets projections, on cells x = 0 to 2 of
        // row z = 1.
        for (int piece = 0; piece < 3; ++piece) {
            for (int cube = 0; cube < 3; ++cube) {
                const glm::vec3 at(static_cast<float>(piece * 3 + cube), 0.5f, -2.0f);
                AddMesh(scene, "Cube", blocks[piece], at, glm::vec3(0.7f));
                if (piece == 0) {
                    AddMesh(scene, "Quad", projection, {cube, 0.11f, 1}, glm::vec3(0.9f));
                }
            }
        }
        // The highlights take x = 0 to 3 of the last row, so the size must be at least 4 for them
        // to lie on the board; the smallest size run is 5. They sit at 0.12, just above the height
        // of the projections.
        for (int spot = 0; spot < 4; ++spot) {
            AddMesh(scene, "Quad", highlight, {spot, 0.12f, size - 1}, glm::vec3(0.9f));
        }
        AddUi(scene);
        // Runs one frame after the last object is added, so Build works on a scene that has
        // already been through a frame.
        _app.RunFrames(1);
    }

    // Refills the same two lists from an unchanged scene and a fixed point, so each call does the
    // same work. It runs no application frame, which keeps scene updates out of the measured time.
    void Build()
    {
        _meshes.Build(_app.Scenes(), glm::vec3(0, 12, -8));
        _ui.Build(_app.Scenes());
    }

    const RenderList& Meshes() const { return _meshes; }
    const UiDrawList& Ui() const { return _ui; }

private:
    // Nests the elements as canvas, then title and bar, then three buttons in the bar, each with
    // its own label. The buttons ask for a width of 0 because the bar's layout is set to expand
    // widths.
    void AddUi(Scene& scene)
    {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<UiCanvas>();
        UiRect& title = AddElement(scene, "Title", canvas);
        title.SetAnchors({0, 1}, {1, 1});
        title.SetSizeDelta({-80, 120});
        title.GetSceneObject().AddComponent<TextLabel>()->SetText("Level 12");
        UiRect& bar = AddElement(scene, "Bar", canvas);
        bar.SetAnchors({0, 0}, {1, 0});
        bar.SetSizeDelta({-80, 150});
        bar.GetSceneObject().AddComponent<HorizontalLayout>()->SetExpandWidth(true);
        for (const char* name : {"Play", "Hint", "Undo"}) {
            UiRect& button = AddElement(scene, name, bar.GetSceneObject());
            button.SetSizeDelta({0, 150});
            button.GetSceneObject().AddComponent<Image>()->SetColor({0.2f, 0.6f, 0.3f, 1});
            button.GetSceneObject().AddComponent<Button>();
            UiRect& label = AddElement(scene, "Label", button.GetSceneObject());
            label.SetAnchors({0, 0}, {1, 1});
            label.SetSizeDelta({0, 0});
            label.GetSceneObject().AddComponent<TextLabel>()->SetText(name);
        }
    }

    // Must stay declared before _app: members are constructed in declaration order and _app
    // receives the backend in its constructor. Destruction runs in reverse, so the backend also
    // outlives the application.
    HeadlessBackend _backend;
    Application _app;
    std::vector<std::shared_ptr<Material>> _materials;
    RenderList _meshes;
    UiDrawList _ui;
};

// Times BoardScene::Build alone; the scene is made once per run, before the timed loop. The
// argument is the side of the board, so 100 means 10000 cells.
void BM_BoardFrameBatches(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    BoardScene board(size);
    board.Build(); // warm: buffers grown, glyph atlas baked
    board.Build();
    // Read after the warm-up builds, so that allocations for the scene and the first growth of the
    // buffers stay out of the result.
    const std::size_t allocationsBefore = Tarnwick::Bench::AllocationCounter::Count();
    std::size_t frames = 0;
    for (auto _ : state) {
        board.Build();
        benchmark::DoNotOptimize(board.Meshes().Vertices().data());
        ++frames;
    }
    // Taken before the counters below are filled in, because adding entries to state.counters can
    // itself allocate.
    const std::size_t allocations = Tarnwick::Bench::AllocationCounter::Count() - allocationsBefore;

    std::size_t vertices = board.Meshes().Vertices().size() + board.Ui().Vertices().size();
    // Each triangle takes three indices, so a quad drawn with 6 indices counts as 2. These totals
    // describe the last build, which stands for every frame since the scene does not change.
    std::size_t triangles = (board.Meshes().Indices().size() + board.Ui().Indices().size()) / 3;
    state.counters["draw_calls"] = static_cast<double>(board.Meshes().Batches().size() + board.Ui().Batches().size());
    state.counters["mesh_draw_calls"] = static_cast<double>(board.Meshes().Batches().size());
    state.counters["ui_draw_calls"] = static_cast<double>(board.Ui().Batches().size());
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_BoardFrameBatches)->Arg(5)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
