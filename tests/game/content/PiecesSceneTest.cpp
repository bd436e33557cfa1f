/*
 * Loads the "Pieces" scene, runs it for two frames and compares what it holds with the content
 * folders. One template helper gathers components of a given type from under every root object.
 * The test collapses each gathered list into a set, so repeated pieces do no harm. Tile shapes are
 * matched by name and colours by count against the files on disk, while highlight states and
 * terminal looks are matched against fixed counts.
 */
#include "PiecesContent.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardSpot.h"
#include "game/board/BoardTerminal.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/TileBlockController.h"
#include "game/tile/TileController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

// The preview scene lays every piece out for a person to look at: every tile shape, every colour,
// and the board items in each of their looks.
class PiecesSceneTest : public Testing::PiecesContent {
protected:
    template <class T>
    std::vector<T*> All(const Engine::Scene& pieces) const
    {
        std::vector<T*> found;
        for (const Engine::SceneObject* root : pieces.RootObjects()) {
            root->GetComponentsInChildren(found, true);
        }
        return found;
    }
};

TEST_F(PiecesSceneTest, ThePreviewShowsEveryPieceInEachOfItsLooks)
{
    // The capture starts before the load so that errors and warnings logged while loading count as
    // well as those from the two frames.
    Engine::LogCapture log;
    app.Scenes().LoadScene("Pieces");
    app.RunFrames(2);
    const Engine::Scene* pieces = app.Scenes().GetActiveScene();
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(log.CountOf(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.CountOf(Engine::LogLevel::Warning), 0u);

    EXPECT_NE(Engine::Camera::Main(), nullptr);
    EXPECT_FALSE(All<Engine::DirectionalLight>(*pieces).empty());

    std::set<std::string> shapes;
    for (const TileController* tile : All<TileController>(*pieces)) {
        // The shape is the object's name up to its first space; a name without a space is taken
        // whole.
        shapes.insert(tile->GetObjectName().substr(0, tile->GetObjectName().find(' ')));
    }
    std::set<std::string> expectedShapes;
    for (const std::string& path : FilesIn("tiles")) {
        // For "tiles/Single.json", 17 characters, this takes 17 - 6 - 5 = 6 characters from index
        // 6: "Single".
        expectedShapes.insert(path.substr(6, path.size() - 6 - 5)); // "tiles/" and ".json"
    }
    EXPECT_EQ(shapes, expectedShapes);

    std::set<const ColorPrototypeSO*> colours;
    for (const TileBlockController* block : All<TileBlockController>(*pieces)) {
        EXPECT_FALSE(block->GetColor().IsNone()) << block->GetObjectName();
        colours.insert(block->GetColor().Get());
    }
    // Only the numbers are compared: a new colour file fails here until some block in the scene
    // wears it.
    EXPECT_EQ(colours.size(), FilesIn("colors").size());

    std::set<BoardSpotHighlightState> states;
    for (const BoardSpot* spot : All<BoardSpot>(*pieces)) {
        states.insert(spot->GetHighlightStateField().GetState());
    }
    EXPECT_EQ(states.size(), 3u);

    std::set<std::pair<TerminalConnection, bool>> terminals;
    for (const BoardTerminal* terminal : All<BoardTerminal>(*pieces)) {
        terminals.insert({terminal->GetConnectionType(), terminal->GetConnectedState()});
    }
    EXPECT_EQ(terminals.size(), 4u);
}

} // namespace
} // namespace Tarnwick::Game
