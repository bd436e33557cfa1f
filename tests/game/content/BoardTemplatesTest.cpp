/*
 * Clones the shipped board templates into a scene and checks that their components, renderers and
 * materials fit together. One test compares a table of expected items with the files in the board
 * folder; the others drive a clone through its component and look at named child objects to see
 * the result. Materials are compared by identity, so a template has to refer to the very asset
 * that loading its path yields, not to one that merely looks alike.
 */
#include "PiecesContent.h"
#include "engine/render/ParticleBurst.h"
#include "game/board/BoardSpot.h"
#include "game/board/BoardTerminal.h"
#include "game/board/BoardTile.h"
#include "game/board/Collectable.h"
#include "game/board/CollectableController.h"
#include "game/board/CollectableSO.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/TileBlockController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using State = BoardSpotHighlightState;

class BoardTemplatesTest : public Testing::PiecesContent {
protected:
    // The board items a template's root carries: the mounting sorts an item into its layer by
    // these, so a template is meant to carry exactly one.
    static std::vector<BoardTile*> ItemsOf(const Engine::SceneObject& root)
    {
        // Asking for the base type also gathers derived items, so a root with two different kinds
        // of item would give two entries.
        std::vector<BoardTile*> items;
        root.GetComponents<BoardTile>(items);
        return items;
    }

    const Engine::Material* MaterialNamed(const std::string& name)
    {
        // Returns a bare pointer to compare by address with what a renderer shows.
        return Load<Engine::Material>("materials/" + name + ".json").Get();
    }
};

TEST_F(BoardTemplatesTest, EveryBoardTemplateCarriesTheItemItIsMeantToBe)
{
    enum class Item { Spot, Terminal, Block, Container, Carried };
    struct Case {
        const char* path;
        Item item;
        const char* detail; // the terminal's connection, the block's colour or the collectable's kind
    };
    // Keep the rows in the order in which FilesIn lists the folder: the last check compares the
    // two lists element by element.
    const Case cases[] = {
        {"board/BoardBlockBlue.json", Item::Block, "colors/Blue.json"},
        {"board/BoardBlockBluishGreen.json", Item::Block, "colors/BluishGreen.json"},
        {"board/BoardBlockReddishPurple.json", Item::Block, "colors/ReddishPurple.json"},
        {"board/BoardBlockVermillion.json", Item::Block, "colors/Vermillion.json"},
        {"board/BoardBlockYellow.json", Item::Block, "colors/Yellow.json"},
        {"board/BoardCollectableGem.json", Item::Container, "collectables/Gem.json"},
        {"board/BoardCollectableStar.json", Item::Container, "collectables/Star.json"},
        {"board/CollectableGem.json", Item::Carried, "collectables/Gem.json"},
        {"board/CollectableStar.json", Item::Carried, "collectables/Star.json"},
        {"board/Spot.json", Item::Spot, ""},
        {"board/TerminalLeftToRight.json", Item::Terminal, "LeftToRight"},
        {"board/TerminalTopToBottom.json", Item::Terminal, "TopToBottom"},
    };
    std::vector<std::string> covered;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        covered.push_back(test.path);
        const Engine::SceneObject& root = CloneTemplate(test.path);
        const std::vector<BoardTile*> items = ItemsOf(root);
        // A carried collectable must have no board item on its root, so it is checked here and
        // skips the single-item assertion below.
        if (test.item == Item::Carried) {
            // Carried by a tile block, not an item of the board.
            EXPECT_TRUE(items.empty());
            const auto* collectable = root.GetComponent<Collectable>();
            ASSERT_NE(collectable, nullptr);
            EXPECT_EQ(collectable->GetData(), Load<CollectableSO>(test.detail));
            continue;
        }
        // Guards the access to items[0]; a failure ends the whole test, so later templates are not
        // looked at.
        ASSERT_EQ(items.size(), 1u);
        BoardTile* item = items[0];
        switch (test.item) {
        case Item::Spot:
            // The cast goes sideways from the tile base to an interface, and succeeds only if the
            // actual component implements both.
            EXPECT_NE(dynamic_cast<ISpot*>(item), nullptr);
            break;
        case Item::Terminal: {
            const auto* terminal = dynamic_cast<ITerminal*>(item);
            ASSERT_NE(terminal, nullptr);
            EXPECT_STREQ(terminal->GetConnectionType() == TerminalConnection::LeftToRight ? "LeftToRight" : "TopToBottom",
                         test.detail);
            break;
        }
        case Item::Block: {
            const auto* block = dynamic_cast<IBlock*>(item);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->GetColor(), Load<ColorPrototypeSO>(test.detail));
            break;
        }
        case Item::Container: {
            const auto* container = dynamic_cast<ICollectableContainer*>(item);
            ASSERT_NE(container, nullptr);
            // Comparing with a one-element list checks the number of collectables as well as the
            // kind.
            EXPECT_EQ(container->GetCollectables(), std::vector<Engine::Ref<CollectableSO>>{Load<CollectableSO>(test.detail)});
            break;
        }
        // Not reached, since carried items continue above; the label keeps the switch complete
        // over the enum.
        case Item::Carried:
            break;
        }
    }
    // The board folder also holds the item dictionary, an asset that names these templates.
    std::vector<std::string> templates = FilesIn("board");
    // The dictionary is not a template, so it is taken out before the lists are compared. After
    // that, a template without a row fails the test, and so does a row without a file.
    templates.erase(std::remove(templates.begin(), templates.end(), "board/Dictionary.json"), templates.end());
    EXPECT_EQ(covered, templates) << "every board template has its case";
}

TEST_F(BoardTemplatesTest, ASpotShowsEachHighlightStateAndTheProjectedColourWithItsSymbol)
{
    Engine::SceneObject& root = CloneTemplate("board/Spot.json");
    auto& spot = *root.GetComponent<BoardSpot>();
    const Engine::MeshRenderer* base = RendererOf(root, "Base");
    const Engine::MeshRenderer* projection = RendererOf(root, "Projection");
    const Engine::MeshRenderer* symbol = RendererOf(root, "Projection Symbol");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(projection, nullptr);
    ASSERT_NE(symbol, nullptr);
    // Checked before any state is set, so this is the look stored in the template itself.
    EXPECT_EQ(base->GetSharedMaterial().Get(), MaterialNamed("SpotNormal"));

    // NORMAL comes last because the spot already starts with that look; only after another state
    // does it prove that the material is switched back.
    const std::pair<State, const char*> looks[] = {
        {State::HIGHLIGHT, "SpotHighlight"}, {State::INACTIVE, "SpotInactive"}, {State::NORMAL, "SpotNormal"}};
    for (const auto& [state, material] : looks) {
        spot.SetHighlightState(state);
        EXPECT_EQ(base->GetSharedMaterial().Get(), MaterialNamed(material)) << material;
    }

    const Engine::Ref<ColorPrototypeSO> blue = Load<ColorPrototypeSO>("colors/Blue.json");
    spot.SetProjectionColor(blue);
    EXPECT_EQ(projection->GetSharedMaterial(), blue->GetMaterial());
    EXPECT_EQ(symbol->GetMesh(), blue->GetSymbolMesh());
    // The symbol has its own material apart from the projection's, so both renderers must follow
    // the colour.
    EXPECT_EQ(symbol->GetSharedMaterial(), blue->GetSymbolMaterial());

    spot.ResetProjectionColor();
    // Resetting puts a dedicated material on the projection and does not leave it without one.
    EXPECT_EQ(projection->GetSharedMaterial().Get(), MaterialNamed("SpotProjectionNone"));
    EXPECT_EQ(symbol->GetMesh(), "");
}

TEST_F(BoardTemplatesTest, ATerminalLightsUpWhileConnected)
{
    for (const char* path : {"board/TerminalLeftToRight.json", "board/TerminalTopToBottom.json"}) {
        SCOPED_TRACE(path);
        Engine::SceneObject& root = CloneTemplate(path);
        auto& terminal = *root.GetComponent<BoardTerminal>();
        const Engine::MeshRenderer* lamp = RendererOf(root, "Lamp");
        ASSERT_NE(lamp, nullptr);
        // The halo has to be hidden in the template, or its appearance on connecting would prove
        // nothing.
        EXPECT_FALSE(IsShown(root, "Halo"));

        terminal.SetConnectState(true);
        EXPECT_EQ(lamp->GetSharedMaterial().Get(), MaterialNamed("TerminalOn"));
        EXPECT_TRUE(IsShown(root, "Halo"));

        // Disconnecting must undo both signs of a connection, the lamp's material and the halo.
        terminal.SetConnectState(false);
        EXPECT_EQ(lamp->GetSharedMaterial().Get(), MaterialNamed("TerminalOff"));
        EXPECT_FALSE(IsShown(root, "Halo"));
    }
}

TEST_F(BoardTemplatesTest, ABoardBlockShowsItsColourGlowsAndExplodes)
{
    for (const std::string& path : FilesIn("board")) {
        if (path.find("board/BoardBlock") != 0) {
            continue;
        }
        SCOPED_TRACE(path);
        Engine::SceneObject& root = CloneTemplate(path);
        auto& block = *root.GetComponent<TileBlockController>();
        const ColorPrototypeSO& colour = *block.GetColor();
        const Engine::MeshRenderer* body = RendererOf(root, "Body");
        const Engine::MeshRenderer* symbol = RendererOf(root, "Symbol");
        ASSERT_NE(body, nullptr);
        ASSERT_NE(symbol, nullptr);
        // Shipped as baked: the looks of its colour are in the template already.
        EXPECT_EQ(body->GetSharedMaterial(), colour.GetMaterial());
        // No setter or refresh has been called on the clone, so a match means that the symbol was
        // saved in the template.
        EXPECT_EQ(symbol->GetMesh(), colour.GetSymbolMesh());
        EXPECT_EQ(symbol->GetSharedMaterial(), colour.GetSymbolMaterial());

        // The glow is switched on first so that the explosion has something to hide; the glow
        // state is not written again before the check.
        block.SetGlowState(true);
        EXPECT_TRUE(IsShown(root, "Glow"));

        block.Explode();
        EXPECT_FALSE(IsShown(root, "Visual"));
        EXPECT_FALSE(IsShown(root, "Glow"));
        EXPECT_TRUE(root.GetComponent<Engine::ParticleBurst>()->IsPlaying());
    }
}

TEST_F(BoardTemplatesTest, CollectingHidesEachCollectableWithABurst)
{
    for (const char* kind : {"Gem", "Star"}) {
        SCOPED_TRACE(kind);
        Engine::SceneObject& carried = CloneTemplate(std::string("board/Collectable") + kind + ".json");
        Engine::SceneObject& lying = CloneTemplate(std::string("board/BoardCollectable") + kind + ".json");
        // The two templates are built differently: the carried one is the collectable itself,
        // while the one lying on the board holds it as a child named after its kind.
        Engine::SceneObject* lyingPiece = Find(lying, kind);
        ASSERT_NE(lyingPiece, nullptr);
        EXPECT_TRUE(IsShown(carried, "Visual"));
        EXPECT_TRUE(IsShown(*lyingPiece, "Visual"));

        carried.GetComponent<Collectable>()->Collect();
        // Collecting starts at the controller on the root, but its effect is looked for on the
        // child piece.
        lying.GetComponent<CollectableController>()->Collect();

        // Both pieces have the same layout from here down, a Visual child and a burst on the
        // piece, so one loop checks them.
        const Engine::SceneObject* collected[] = {&carried, lyingPiece};
        for (const Engine::SceneObject* piece : collected) {
            EXPECT_FALSE(IsShown(*piece, "Visual"));
            EXPECT_TRUE(piece->GetComponent<Engine::ParticleBurst>()->IsPlaying());
        }
    }
}

TEST_F(BoardTemplatesTest, EachKindOfCollectableHasItsOwnLook)
{
    std::vector<std::set<const Engine::Material*>> looks;
    for (const char* kind : {"Gem", "Star"}) {
        const Engine::SceneObject* visual = Find(CloneTemplate(std::string("board/Collectable") + kind + ".json"), "Visual");
        ASSERT_NE(visual, nullptr);
        std::vector<Engine::MeshRenderer*> renderers;
        visual->GetComponentsInChildren(renderers);
        // Without a renderer the set would be empty, and the comparison at the end would pass
        // without comparing anything.
        ASSERT_FALSE(renderers.empty()) << kind;
        // A set, because several renderers of one piece may share a material.
        std::set<const Engine::Material*> materials;
        for (const Engine::MeshRenderer* renderer : renderers) {
            materials.insert(renderer->GetSharedMaterial().Get());
        }
        looks.push_back(materials);
    }
    // One direction is enough: a material shared by both kinds would be in the first set and so be
    // found in the second.
    for (const Engine::Material* material : looks[0]) {
        EXPECT_EQ(looks[1].count(material), 0u) << material->GetName();
    }
}

} // namespace
} // namespace Tarnwick::Game
