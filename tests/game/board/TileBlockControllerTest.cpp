/*
 * Tests a tile block's colour, symbol, drop, bounds and events against real scene objects. Each
 * test starts from a bare block and wires up only the renderers, drop parent or bounds area it
 * needs, partly through setters and partly by writing serialised fields by name. Fields written by
 * name bypass the setters, so their effects appear only once RefreshFromEditor runs. The expected
 * world positions build on the block standing at (2, 0, 3).
 */
#include "game/board/TileBlockController.h"

#include "ItemTestScene.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/BoundsArea.h"
#include "game/board/Collectable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Engine::MeshRenderer;
using Engine::Ref;

class TileBlockControllerTest : public Testing::ItemTestScene {
protected:
    // A block at (2, 0, 3) with a drop point one unit above it.
    void SetUp() override
    {
        Engine::SceneObject& object = NewObject("block", {2, 0, 3});
        block = object.AddComponent<TileBlockController>();
        dropPoint = &NewObject("drop point");
        // The local position is set after parenting, so the point ends at (2, 0, 3) + (0, 1, 0) =
        // (2, 1, 3) in the world.
        dropPoint->GetTransform().SetParent(&object.GetTransform(), false);
        dropPoint->GetTransform().SetLocalPosition({0, 1, 0});
    }

    // SetUp leaves the drop parent unset because some tests need a block without one; the others
    // call this before SetDrop.
    void GiveDropParent() { SetField(*block, "_dropParent", Ref<Engine::Transform>(&dropPoint->GetTransform())); }

    // Both pointers refer to things living in the fixture's scene, so nothing here deletes them.
    TileBlockController* block = nullptr;
    Engine::SceneObject* dropPoint = nullptr;
};

TEST_F(TileBlockControllerTest, WritingTheColourShowsItsMaterialOnEveryRenderer)
{
    auto* first = NewObject("first").AddComponent<MeshRenderer>();
    auto* second = NewObject("second").AddComponent<MeshRenderer>();
    // The null entry sits between two real renderers, so the check on the second one proves that a
    // gap is skipped and does not end the walk.
    block->SetRenderers({Ref<MeshRenderer>(first), nullptr, Ref<MeshRenderer>(second)});
    const Ref<ColorPrototypeSO> red = NewColor("red", {1, 0, 0, 1});

    block->SetColor(red);

    EXPECT_EQ(block->GetColor(), red);
    EXPECT_EQ(first->GetSharedMaterial(), red->GetMaterial());
    EXPECT_EQ(second->GetSharedMaterial(), red->GetMaterial());
}

TEST_F(TileBlockControllerTest, ABlockWithoutAColourLeavesItsRenderersAlone)
{
    auto* renderer = NewObject("body").AddComponent<MeshRenderer>();
    const Ref<Engine::Material> plain = NewMaterial("plain", glm::vec4(1.0f));
    renderer->SetSharedMaterial(plain);
    block->SetRenderers({Ref<MeshRenderer>(renderer)});

    // UpdateColor applies the current colour again; with none set it must keep the material
    // assigned above.
    block->UpdateColor();

    EXPECT_EQ(renderer->GetSharedMaterial(), plain);
}

TEST_F(TileBlockControllerTest, TheSymbolRendererShowsTheColoursSymbol)
{
    struct Case {
        const char* name;
        const char* symbolMesh;
        bool symbolMaterial;
        const char* shownMesh;
        bool showsSymbolMaterial; // otherwise the renderer keeps its own
    };
    const Case cases[] = {
        {"a symbol with its material", "SymbolCross", true, "SymbolCross", true},
        {"a symbol drawn with the renderer's material", "SymbolDot", false, "SymbolDot", false},
        {"a colour without a symbol shows none", "", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The block is shared by the cases, so every turn gives it new renderers and a new colour
        // to keep one case from affecting the next.
        auto* body = NewObject("body").AddComponent<MeshRenderer>();
        auto* symbol = NewObject("symbol").AddComponent<MeshRenderer>();
        const Ref<Engine::Material> ink = NewMaterial("ink", glm::vec4(0.1f));
        // The renderer starts with a mesh and a material of its own, so both a replacement and a
        // value left alone can be told apart. In the second case the mesh changes from SymbolRing
        // to SymbolDot while the ink material stays.
        symbol->SetMesh("SymbolRing");
        symbol->SetSharedMaterial(ink);
        block->SetRenderers({Ref<MeshRenderer>(body)});
        block->SetSymbolRenderer(Ref<MeshRenderer>(symbol));
        const Ref<ColorPrototypeSO> colour = NewColor(c.name, {0, 0, 1, 1});
        colour->SetSymbolMesh(c.symbolMesh);
        const Ref<Engine::Material> white = NewMaterial("white", glm::vec4(1.0f));
        // Without this call the colour has no symbol material, which is what makes the renderer
        // keep its ink.
        if (c.symbolMaterial) {
            colour->SetSymbolMaterial(white);
        }

        block->SetColor(colour);

        EXPECT_EQ(body->GetSharedMaterial(), colour->GetMaterial());
        EXPECT_EQ(symbol->GetMesh(), c.shownMesh);
        EXPECT_EQ(symbol->GetSharedMaterial(), c.showsSymbolMaterial ? white : ink);
    }
}

TEST_F(TileBlockControllerTest, ABlockWithoutAColourLeavesItsSymbolAlone)
{
    auto* symbol = NewObject("symbol").AddComponent<MeshRenderer>();
    symbol->SetMesh("SymbolRing");
    block->SetSymbolRenderer(Ref<MeshRenderer>(symbol));

    block->UpdateColor();

    // Having no colour at all differs from having a colour without a symbol: here the old mesh
    // stays.
    EXPECT_EQ(symbol->GetMesh(), "SymbolRing");
}

TEST_F(TileBlockControllerTest, ADropIsAttachedUnderTheDropParentAtItsOrigin)
{
    GiveDropParent();
    // The gem starts away from the origin so that the move is visible: its local position becomes
    // zero and its world position that of the drop point, (2, 1, 3).
    Engine::SceneObject& gem = NewObject("gem", {7, 7, 7});

    block->SetDrop(Ref<Engine::SceneObject>(&gem));

    EXPECT_EQ(block->GetDrop().Get(), &gem);
    EXPECT_EQ(gem.GetTransform().GetParent(), &dropPoint->GetTransform());
    EXPECT_EQ(gem.GetTransform().GetLocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(gem.GetTransform().GetPosition(), glm::vec3(2, 1, 3));

    block->SetDrop(nullptr);
    EXPECT_TRUE(block->GetDrop().IsNone());
}

TEST_F(TileBlockControllerTest, ADropThatCannotBeAttachedIsRefusedAndTheDropStays)
{
    Engine::SceneObject& gem = NewObject("gem", {7, 7, 7});
    // No drop parent has been given yet, so there is nothing to attach to and the block must stay
    // without a drop.
    EXPECT_THROW(block->SetDrop(Ref<Engine::SceneObject>(&gem)), std::logic_error);
    EXPECT_TRUE(block->GetDrop().IsNone());

    GiveDropParent();
    block->SetDrop(Ref<Engine::SceneObject>(&gem));
    // The drop point is a child of the block, so hanging the block's own object under it would
    // make the hierarchy a loop.
    EXPECT_THROW(block->SetDrop(Ref<Engine::SceneObject>(&block->GetSceneObject())), std::invalid_argument);
    // The refused call must leave the earlier gem in place, so a failure cannot lose a drop.
    EXPECT_EQ(block->GetDrop().Get(), &gem);

    // A drop must belong to the block's own scene; an object from a second running scene is
    // refused.
    Engine::Scene elsewhere("elsewhere", Engine::Scene::Mode::Running);
    EXPECT_THROW(block->SetDrop(Ref<Engine::SceneObject>(&elsewhere.CreateObject("stranger"))), std::invalid_argument);
    EXPECT_EQ(block->GetDrop().Get(), &gem);
}

TEST_F(TileBlockControllerTest, TryGetDropFindsTheRequestedComponentOnTheDropOnly)
{
    GiveDropParent();
    Engine::SceneObject& plain = NewObject("pebble");
    Engine::SceneObject& gem = NewObject("gem");
    auto* collectable = gem.AddComponent<Collectable>();
    struct DropCase {
        const char* name;
        Engine::SceneObject* drop;
        Collectable* found;
    };
    const DropCase cases[] = {{"no drop", nullptr, nullptr}, {"a drop without one", &plain, nullptr},
                              {"a drop with one", &gem, collectable}};
    for (const DropCase& test : cases) {
        SCOPED_TRACE(test.name);
        block->SetDrop(Ref<Engine::SceneObject>(test.drop));
        // The output starts out holding an unrelated Collectable, so the two failing cases show
        // that TryGetDrop clears it and does not leave the old reference behind.
        Ref<Collectable> found(NewObject("stale").AddComponent<Collectable>());
        EXPECT_EQ(block->TryGetDrop(found), test.found != nullptr);
        EXPECT_EQ(found.Get(), test.found);
    }
}

TEST_F(TileBlockControllerTest, BoundsAreTheWorldBoxOfItsAreaAndWritingReplacesTheLocalBox)
{
    auto* area = block->GetSceneObject().AddComponent<BoundsArea>();
    // The area component is already on the object, but its reference on the block is unset, and
    // both reading and writing the bounds throw until it is.
    EXPECT_THROW(block->GetBounds(), std::logic_error);
    EXPECT_THROW(block->SetBounds(Engine::Bounds()), std::logic_error);
    SetField(*block, "_boundsArea", Ref<BoundsArea>(area));

    block->SetBounds(Engine::Bounds({0, 0.5f, 0}, {1, 1, 1}));

    EXPECT_EQ(area->GetLocalBounds(), Engine::Bounds({0, 0.5f, 0}, {1, 1, 1}));
    // Writing takes a local box and reading returns a world box: (0, 0.5, 0) moved by the block's
    // (2, 0, 3) gives (2, 0.5, 3), with the size unchanged.
    EXPECT_EQ(block->GetBounds(), Engine::Bounds({2, 0.5f, 3}, {1, 1, 1}));
}

struct GlowCase {
    const char* name;
    // Must hold at least one value, because the final state is compared with the last write.
    std::vector<bool> writes;
    std::vector<bool> raised;
};

TEST_F(TileBlockControllerTest, TheGlowEventIsRaisedOnlyOnAChangeWithTheNewState)
{
    const GlowCase cases[] = {
        {"false on a fresh block raises nothing", {false}, {}},
        {"true raises true", {true}, {true}},
        {"a repeated value raises once", {true, true, true}, {true}},
        {"each change raises the new value", {true, false, true, false}, {true, false, true, false}},
    };
    for (const GlowCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Glow state lasts between writes, so each case needs a new block that starts with the
        // glow off.
        auto* fresh = NewObject("fresh").AddComponent<TileBlockController>();
        std::vector<bool> raised;
        // The listener refers to a vector local to this turn of the loop, while the block lives on
        // in the scene, so the block must not change its glow after the turn ends.
        fresh->GetOnGlowStateChanges().Action().AddListener([&](bool state) { raised.push_back(state); });
        for (bool state : test.writes) {
            fresh->SetGlowState(state);
        }
        EXPECT_EQ(raised, test.raised);
        EXPECT_EQ(fresh->GetGlowState(), test.writes.back());
    }
}

TEST_F(TileBlockControllerTest, ExplodingRaisesTheExplodedEventEachTimeAndNothingElse)
{
    int exploded = 0;
    int glows = 0;
    block->GetOnExploded().Action().AddListener([&] { ++exploded; });
    block->GetOnGlowStateChanges().Action().AddListener([&](bool) { ++glows; });

    // Two calls in a row show that exploding has no once-only guard, unlike the glow event, which
    // skips repeated values.
    block->Explode();
    block->Explode();

    EXPECT_EQ(exploded, 2);
    EXPECT_EQ(glows, 0);
    EXPECT_TRUE(block->GetSceneObject().IsActiveSelf());
}

TEST_F(TileBlockControllerTest, TheEditorRefreshColoursFindsTheAreaAndAttachesTheDrop)
{
    auto* area = block->GetSceneObject().AddComponent<BoundsArea>();
    auto* renderer = NewObject("body").AddComponent<MeshRenderer>();
    block->SetRenderers({Ref<MeshRenderer>(renderer)});
    const Ref<ColorPrototypeSO> blue = NewColor("blue", {0, 0, 1, 1});
    // Writing the field directly does not touch the renderer, so the material seen later can only
    // come from the refresh.
    SetField(*block, "_colorPrototype", blue);
    GiveDropParent();
    Engine::SceneObject& gem = NewObject("gem", {5, 0, 5});
    SetField(*block, "_drop", Ref<Engine::SceneObject>(&gem));

    block->RefreshFromEditor();

    EXPECT_EQ(renderer->GetSharedMaterial(), blue->GetMaterial());
    // The area reference was not set by hand; GetBounds would throw if the refresh had not found
    // the component on the block's object.
    EXPECT_EQ(block->GetBounds(), area->GetBounds());
    EXPECT_EQ(gem.GetTransform().GetParent(), &dropPoint->GetTransform());
    EXPECT_EQ(gem.GetTransform().GetLocalPosition(), glm::vec3(0.0f));
}

TEST_F(TileBlockControllerTest, TheEditorRefreshLeavesADropWithoutADropParentWhereItIs)
{
    Engine::SceneObject& gem = NewObject("gem", {5, 0, 5});
    SetField(*block, "_drop", Ref<Engine::SceneObject>(&gem));

    // With no drop parent the refresh passes over the drop quietly, where SetDrop would throw.
    block->RefreshFromEditor();

    EXPECT_EQ(gem.GetTransform().GetParent(), nullptr);
    EXPECT_EQ(gem.GetTransform().GetPosition(), glm::vec3(5, 0, 5));
}

} // namespace
} // namespace Tarnwick::Game
