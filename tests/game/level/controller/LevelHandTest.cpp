/*
 * Checks how a hand turns its box into spot positions, holds tiles in those spots and is refilled
 * from a queue. The first tests drive the hand directly, then the queue is tried alone, and the
 * last two join them through the bookkeeping object, which moves tiles from its queue into free
 * spots of the hand. Tiles are clones living in the fixture's scene, and expectations name them by
 * their place in a scan of that scene. A hand needs its spot amount set before tiles can go in.
 */
#include "LevelControllerScene.h"

#include "game/level/HandTileQueue.h"
#include "game/level/LevelController.HandAux.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::PositionText;

class LevelHandTest : public Testing::LevelControllerScene {
protected:
    // Loose tiles cloned from the fixture template, numbered from 1 in creation order.
    std::vector<TileController*> MakeTiles(int count)
    {
        // The fixture is a template outside the scene; the clones are what the tests move, parent
        // and destroy.
        const Engine::SceneObject& original = *fixtures.Load<Engine::SceneObject>("tiles/Single.json");
        for (int index = 0; index < count; ++index) {
            scene.Instantiate(original);
        }
        // This returns every tile in the scene, not just the new clones, so a second call in one
        // test would also return the earlier tiles.
        return Tiles();
    }
};

TEST_F(LevelHandTest, TheSpotsDivideTheBoxIntoEqualSlicesAlongItsLongerSide)
{
    struct Case {
        const char* name;
        glm::vec3 handPosition;
        Engine::Bounds bounds;
        int spots;
        std::vector<glm::vec3> positions;
    };
    // Second case: the centre is x = 1 + 0.5 = 1.5, so a width of 4 spans -0.5 to 3.5, and two
    // slices of 2 have their middles at 0.5 and 2.5, with z = -4 + 1 = -3. Last case: depth 3
    // around z = 1 spans -0.5 to 2.5, and the spots run from high z to low: 2, 1, 0.
    const Case cases[] = {
        {"three spots over a box of 3 at the origin",
         {},
         Engine::Bounds(glm::vec3(0.0f), glm::vec3(3.0f, 1.0f, 1.0f)),
         3,
         {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
        {"the box centre is an offset from the hand",
         {1.0f, 2.0f, -4.0f},
         Engine::Bounds(glm::vec3(0.5f, 0.0f, 1.0f), glm::vec3(4.0f, 1.0f, 1.0f)),
         2,
         {{0.5f, 2, -3}, {2.5f, 2, -3}}},
        {"one spot stands at the box centre", {}, Engine::Bounds(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(5.0f)), 1, {{0, 1, 0}}},
        {"a box deeper than wide is a column from the top",
         {2.0f, 0.0f, 0.0f},
         Engine::Bounds(glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(1.0f, 1.0f, 3.0f)),
         3,
         {{2, 0, 2}, {2, 0, 1}, {2, 0, 0}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // One hand serves all the cases, so position, box and spot amount are set anew for each.
        hand->GetTransform().SetPosition(test.handPosition);
        hand->SetBounds(test.bounds);
        hand->SetSpotsAmount(test.spots);
        for (int index = 0; index < test.spots; ++index) {
            EXPECT_EQ(PositionText(hand->GetSpotPosition(index)), PositionText(test.positions[static_cast<std::size_t>(index)]))
                << "spot " << index;
        }
        // Valid indices run from 0 to the spot amount minus one, so the amount itself is already
        // out of range.
        EXPECT_THROW(hand->GetSpotPosition(test.spots), std::out_of_range);
        EXPECT_THROW(hand->GetSpotPosition(-1), std::out_of_range);
    }
    hand->SetSpotsAmount(0);
    EXPECT_THROW(hand->GetSpotPosition(0), std::out_of_range) << "a hand without spots has no spot positions";
}

TEST_F(LevelHandTest, SettingTheSpotsGrowsTheTileListButNeverShrinksIt)
{
    hand->SetSpotsAmount(3);
    EXPECT_EQ(hand->GetHandTiles().size(), 3u);
    hand->SetSpotsAmount(2);
    // The list keeps three entries while the spot amount drops to 2, so the list's size does not
    // tell how many spots are in use.
    EXPECT_EQ(hand->GetHandTiles().size(), 3u);
    EXPECT_EQ(hand->GetSpotsAmount(), 2);
    EXPECT_THROW(hand->SetSpotsAmount(-1), std::invalid_argument);
    EXPECT_EQ(hand->GetSpotsAmount(), 2);
}

TEST_F(LevelHandTest, ATileInASpotIsTheHandsChildAtTheSpotAndTheHandsScale)
{
    hand->SetSpotsAmount(3);
    hand->SetTargetScale(0.5f);
    TileController& tile = *MakeTiles(1).front();
    tile.GetTransform().SetPosition({7.0f, 1.0f, 7.0f});

    // The fixture's hand is at z = -4 with a box 3 wide, so three slices of 1 put spot 2 at x = 1.
    hand->AddTile(2, tile);

    EXPECT_EQ(tile.GetTransform().GetParent(), &hand->GetTransform());
    EXPECT_EQ(PositionText(tile.GetTransform().GetPosition()), "(1, 0, -4)");
    EXPECT_EQ(PositionText(tile.GetTransform().GetLocalScale()), "(0.5, 0.5, 0.5)");
    EXPECT_EQ(HandPicture(), "- - 1");
    EXPECT_EQ(hand->GetCount(), 1);

    hand->RemoveTile(2);

    EXPECT_EQ(tile.GetTransform().GetParent(), nullptr);
    EXPECT_EQ(PositionText(tile.GetTransform().GetPosition()), "(1, 0, -4)") << "it keeps its world position";
    EXPECT_EQ(HandPicture(), "- - -");
    EXPECT_EQ(hand->GetCount(), 0);
    hand->RemoveTile(2);
    EXPECT_EQ(hand->GetCount(), 0) << "freeing a free spot counts nothing";
}

TEST_F(LevelHandTest, HeldTilesFollowTheirSpotsAndScaleWhenTheRowBecomesAColumn)
{
    hand->SetSpotsAmount(3);
    hand->SetTargetScale(0.5f);
    const std::vector<TileController*> tiles = MakeTiles(2);
    hand->AddTile(0, *tiles[0]);
    hand->AddTile(2, *tiles[1]);
    // The box is now deeper than wide: depth 6 gives slices of 2, so around the hand's z of -4 the
    // spots stand at z = -2, -4 and -6.
    hand->SetBounds(Engine::Bounds(glm::vec3(0.0f), glm::vec3(2.0f, 1.0f, 6.0f)));
    hand->SetTargetScale(0.25f);
    hand->PlaceHeldTiles();
    // Spot 1 is left empty, so the second tile must follow spot 2 and not its rank among the held
    // tiles.
    for (int spot : {0, 2}) {
        const Engine::Transform& tile = tiles[spot == 0 ? 0 : 1]->GetTransform();
        EXPECT_EQ(PositionText(tile.GetPosition()), PositionText(hand->GetSpotPosition(spot))) << "spot " << spot;
        EXPECT_EQ(PositionText(tile.GetLocalScale()), "(0.25, 0.25, 0.25)") << "spot " << spot;
    }
    EXPECT_EQ(PositionText(hand->GetSpotPosition(0)), "(0, 0, -2)") << "spot 0 at the top of the column";
    EXPECT_EQ(HandPicture(), "1 - 2");
}

TEST_F(LevelHandTest, ASpotOutsideTheHandIsRefusedAndChangesNothing)
{
    hand->SetSpotsAmount(2);
    TileController& tile = *MakeTiles(1).front();

    EXPECT_THROW(hand->AddTile(2, tile), std::out_of_range);
    EXPECT_THROW(hand->AddTile(-1, tile), std::out_of_range);
    EXPECT_THROW(hand->RemoveTile(5), std::out_of_range);
    EXPECT_EQ(tile.GetTransform().GetParent(), nullptr);
    EXPECT_EQ(hand->GetCount(), 0);
    // Content may list fewer tile entries than spots; an entry must exist to hold a tile.
    SetField(*hand, "_handPieces", std::vector<Engine::Ref<TileController>>{});
    // Index 0 is within the two spots, so here the refusal comes from the emptied tile list.
    EXPECT_THROW(hand->AddTile(0, tile), std::out_of_range);
}

TEST_F(LevelHandTest, TheQueueGivesItsTilesFirstInFirstOut)
{
    const std::vector<TileController*> tiles = MakeTiles(3);
    // The argument is no upper limit: three tiles go into a queue made with 1.
    HandTileQueue queue(1);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_THROW(queue.Peek(), std::logic_error);
    EXPECT_THROW(queue.Dequeue(), std::logic_error);

    for (TileController* tile : tiles) {
        queue.Enqueue(Engine::Ref<TileController>(tile));
    }
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_EQ(queue.Peek().Get(), tiles[0]);
    EXPECT_EQ(queue.Dequeue().Get(), tiles[0]);
    // Tile 1 was just taken out and now joins behind 2 and 3, hence the order 231.
    queue.Enqueue(Engine::Ref<TileController>(tiles[0]));
    std::string order;
    while (!queue.IsEmpty()) {
        order += NumberOf(queue.Dequeue().Get());
    }
    EXPECT_EQ(order, "231");
    EXPECT_THROW(HandTileQueue(-1), std::invalid_argument);
}

TEST_F(LevelHandTest, TheBookkeepingHandsOutTheLastFreedSpotFirst)
{
    hand->SetSpotsAmount(3);
    const std::vector<TileController*> tiles = MakeTiles(5);
    LevelController::HandAux aux(*hand);
    for (TileController* tile : tiles) {
        aux.Enqueue(Engine::Ref<TileController>(tile));
    }

    std::string dealt;
    // Free spots are taken from the highest index down, so tiles 1, 2 and 3 land in spots 2, 1 and
    // 0, and the picture, read from spot 0, is reversed.
    for (const Engine::Ref<TileController>& tile : aux.Refill()) {
        dealt += NumberOf(tile.Get());
    }
    EXPECT_EQ(dealt, "123");
    EXPECT_EQ(HandPicture(), "3 2 1") << "the first tile takes the last spot";
    EXPECT_EQ(aux.HandAmount(), 3);
    EXPECT_EQ(aux.QueueSize(), 2);
    EXPECT_TRUE(aux.Refill().empty()) << "a full hand deals nothing";

    // Tile 2 frees spot 1, then tile 3 frees spot 0; the latest freed is reused first.
    aux.RemoveTile(*tiles[1]);
    aux.RemoveTile(*tiles[2]);
    aux.RemoveTile(*tiles[3]); // not in the hand: ignored
    EXPECT_EQ(HandPicture(), "- - 1");
    EXPECT_EQ(aux.Next().Get(), tiles[3]) << "tile 4 takes spot 0, freed last";
    EXPECT_EQ(HandPicture(), "4 - 1");

    aux.AddTile(*tiles[3]);
    EXPECT_EQ(HandPicture(), "4 - 1") << "a tile already in the hand stays where it is";
    // Spot 1 is the one spot still free, so tile 2 returns to it and the hand is full again.
    aux.AddTile(*tiles[1]);
    EXPECT_EQ(HandPicture(), "4 2 1");
    EXPECT_EQ(aux.HandAmount(), 3);
    EXPECT_EQ(hand->GetCount(), 3);

    Engine::Ref<TileController> next;
    // Unlike a refill, which deals nothing to a full hand, asking for a single tile throws while
    // one is queued.
    EXPECT_THROW(aux.TryNext(next), std::logic_error) << "no free spot for the queued tile 5";
    EXPECT_EQ(aux.QueueSize(), 1) << "and the tile stays queued";
    aux.RemoveTile(*tiles[0]);
    EXPECT_TRUE(aux.TryNext(next));
    EXPECT_EQ(next.Get(), tiles[4]);
    // The hand is full again here too, yet the call returns false and clears the reference: with
    // an empty queue, the lack of a free spot does not matter.
    EXPECT_FALSE(aux.TryNext(next)) << "the queue is empty";
    EXPECT_TRUE(next.IsNone());
    EXPECT_EQ(HandPicture(), "4 2 5");
}

TEST_F(LevelHandTest, AQueuedTileThatWasDestroyedIsSkipped)
{
    hand->SetSpotsAmount(2);
    const std::vector<TileController*> tiles = MakeTiles(3);
    LevelController::HandAux aux(*hand);
    for (TileController* tile : tiles) {
        aux.Enqueue(Engine::Ref<TileController>(tile));
    }
    // The queue still holds a reference to tile 1. From here the numbering would shift, so the
    // checks compare pointers, and tiles[0] must not be used.
    scene.DestroyImmediate(tiles[0]->GetSceneObject());

    const std::vector<Engine::Ref<TileController>> dealt = aux.Refill();

    ASSERT_EQ(dealt.size(), 2u);
    EXPECT_EQ(dealt[0].Get(), tiles[1]);
    EXPECT_EQ(dealt[1].Get(), tiles[2]);
    // Two tiles were dealt from three entries, so the dead entry was dropped without using up a
    // spot.
    EXPECT_EQ(aux.QueueSize(), 0);
}

} // namespace
} // namespace Tarnwick::Game
