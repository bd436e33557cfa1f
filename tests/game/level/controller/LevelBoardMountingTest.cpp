/*
 * Mounts boards written as rows of key texts and checks the layers, scene objects and positions
 * that result. A test passes its rows to a helper, which stores them in the level and runs
 * LevelBoardGridMounterFactory with the fixture dictionary under the board parent. The outcome is
 * then turned into short texts: one for what the layers hold per cell, one for the objects placed
 * under the parent. Parameterised cases cover how the parent is shifted to centre the board, and
 * the last test covers board descriptions that are refused with an exception.
 */
#include "LevelControllerScene.h"

#include "game/board/CollectableController.h"
#include "game/board/IBlock.h"
#include "game/board/ICollectableContainer.h"
#include "game/board/ISpot.h"
#include "game/board/ITerminal.h"
#include "game/level/LevelBoardGridMounterFactory.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::PositionText;

class LevelBoardMountingTest : public Testing::LevelControllerScene {
protected:
    std::shared_ptr<Board> MountBoard(const std::vector<std::string>& rows)
    {
        // The factory reads the board from the level, so the rows have to be stored before
        // mounting.
        level->SetBoard(Testing::TestLevelPrototypeSO::BoardOf(rows));
        return LevelBoardGridMounterFactory(*dictionary).Mount(*level, *boardParent);
    }

    // Per cell, the layers holding an item: S spot, T terminal, B block, C collectable container;
    // '.' for none. Cells are separated by spaces, rows (top first) by '|'.
    static std::string Layers(const Board& board)
    {
        std::string text;
        // Row 0 is the bottom row of the text, so counting down gives back the order in which the
        // rows were written.
        for (int y = board.Rows() - 1; y >= 0; --y) {
            for (int x = 0; x < board.Columns(); ++x) {
                std::string cell;
                cell += Has<ISpot>(board, x, y) ? "S" : "";
                cell += Has<ITerminal>(board, x, y) ? "T" : "";
                cell += Has<IBlock>(board, x, y) ? "B" : "";
                cell += Has<ICollectableContainer>(board, x, y) ? "C" : "";
                text += (x > 0 ? " " : "") + (cell.empty() ? std::string(".") : cell);
            }
            text += y > 0 ? "|" : "";
        }
        return text;
    }

    // A layer that was not made counts as holding nothing, which lets the picture be drawn for
    // boards without terminals too.
    template <class T>
    static bool Has(const Board& board, int x, int y)
    {
        const std::shared_ptr<IBoardGrid<T>> layer = board.GetLayer<T>();
        return layer != nullptr && !layer->GetCellValue(x, y).IsNone();
    }

    // Each object under the board parent: "<name> <local position>".
    std::vector<std::string> Placed() const
    {
        std::vector<std::string> placed;
        for (const Engine::Transform* child : boardParent->Children()) {
            placed.push_back(child->GetObjectName() + " " + PositionText(child->GetLocalPosition()));
        }
        return placed;
    }
};

TEST_F(LevelBoardMountingTest, EachCharacterOfAKeyMakesOneItemInTheFirstLayerOfItsKind)
{
    // The second text row is row 0. In it "gg" puts two spots into one cell, 'd' makes an object
    // that belongs to no layer, 'e' has an entry without a template and 'x' has no entry, so
    // neither of these two makes an object.
    const std::shared_ptr<Board> board = MountBoard({
        "L gc - gr",
        "gg d ge x",
    });

    EXPECT_EQ(board->Columns(), 4);
    EXPECT_EQ(board->Rows(), 2);
    EXPECT_EQ(Layers(*board), "T SC . SB|S . S .");
    // Objects come bottom row first, left to right, and within a cell in the order of the key's
    // characters. The last number in a name is row times columns plus column: cell (3,1) on this
    // board of four columns is 1 * 4 + 3 = 7. The row becomes the z coordinate.
    EXPECT_EQ(Placed(), (std::vector<std::string>{
                            "spot (0,0 - 0) (0, 0, 0)", "spot (0,0 - 0) (0, 0, 0)", "Decoration (1, 0, 0)",
                            "spot (2,0 - 2) (2, 0, 0)", "terminal (0,1 - 4) (0, 0, 1)", "spot (1,1 - 5) (1, 0, 1)",
                            "collectable (1,1 - 5) (1, 0, 1)", "spot (3,1 - 7) (3, 0, 1)", "Red block (3, 0, 1)"}));
    // Of two spots in one cell the layer keeps the later one; the earlier stays in the scene.
    const ISpot* kept = board->GetLayer<ISpot>()->GetCellValue(0, 0).Get();
    // Child 1 is the spot made by the second 'g' of cell (0,0); child 0 came from the first.
    EXPECT_EQ(&kept->GetTransform(), boardParent->GetChild(1));
    // The items are the clones' own components, with what their templates set.
    const auto* terminal = dynamic_cast<const BoardTerminal*>(board->GetLayer<ITerminal>()->GetCellValue(0, 1).Get());
    // Stops here if the cell holds another kind of terminal, since the next line uses the pointer.
    ASSERT_NE(terminal, nullptr);
    EXPECT_EQ(terminal->GetConnectionType(), TerminalConnection::LeftToRight);
    const IBlock* block = board->GetLayer<IBlock>()->GetCellValue(3, 1).Get();
    EXPECT_EQ(block->GetColor(), Color('r'));
    const auto* container =
        dynamic_cast<const CollectableController*>(board->GetLayer<ICollectableContainer>()->GetCellValue(1, 1).Get());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetCollectables().size(), 1u);
}

TEST_F(LevelBoardMountingTest, ATextWithoutTerminalsMakesNoTerminalLayer)
{
    const std::shared_ptr<Board> board = MountBoard({"g r c"});

    EXPECT_EQ(board->GetLayer<ITerminal>(), nullptr);
    EXPECT_NE(board->GetLayer<ISpot>(), nullptr);
    EXPECT_NE(board->GetLayer<IBlock>(), nullptr) << "the block layer is always there";
    EXPECT_NE(board->GetLayer<ICollectableContainer>(), nullptr) << "and so is the collectable-container layer";
    EXPECT_EQ(Layers(*board), "S B C");
}

// One centring example: how the parent stands before mounting, and where it and its children are
// expected afterwards.
struct CentringCase {
    const char* name;
    std::vector<std::string> rows;
    glm::vec3 parentBefore{0.0f};
    float parentScale = 1.0f;
    // The old position minus the scaled middle of the cells that hold board items. With three
    // spots in a row and scale 2 the middle is 1, so the parent moves from x = 0 to 0 - 2 * 1 =
    // -2.
    glm::vec3 parentAfter{0.0f};
    // World positions of the placed objects, in placing order.
    std::vector<glm::vec3> placed;
};

// Found by GoogleTest through the argument type, so a failing case is reported by its name.
void PrintTo(const CentringCase& test, std::ostream* out)
{
    *out << test.name;
}

class LevelBoardCentringTest : public LevelBoardMountingTest, public ::testing::WithParamInterface<CentringCase> {};

TEST_P(LevelBoardCentringTest, TheCellsOfTheItemsAreCentredWhereTheParentStood)
{
    const CentringCase& test = GetParam();
    // Position and scale must be set before mounting, because centring starts from where the
    // parent stands at that moment.
    boardParent->SetPosition(test.parentBefore);
    boardParent->SetLocalScale(glm::vec3(test.parentScale));

    MountBoard(test.rows);

    EXPECT_EQ(PositionText(boardParent->GetPosition()), PositionText(test.parentAfter));
    std::vector<std::string> placed;
    // World positions are compared here, so they include both the parent's shift and its scale.
    for (const Engine::Transform* child : boardParent->Children()) {
        placed.push_back(PositionText(child->GetPosition()));
    }
    std::vector<std::string> expected;
    for (const glm::vec3& position : test.placed) {
        expected.push_back(PositionText(position));
    }
    EXPECT_EQ(placed, expected);
}

// In the first case the spots cover x 0 to 2 and z 0 to 1, so the middle is (1, 0.5) and the
// parent moves by -1 and -0.5. In "g g d" the decoration does not count: the middle of the two
// spots is 0.5, and the decoration ends up at 2 - 0.5 = 1.5. In "- g g" above an empty row the
// spots lie in columns 1 and 2 of row 1, which gives a shift of -1.5 and -1.
INSTANTIATE_TEST_SUITE_P(
    Boards, LevelBoardCentringTest,
    ::testing::Values(
        CentringCase{"ThreeByTwoSpotsWithTheParentAtTheOrigin",
                     {"g g g", "g g g"},
                     {},
                     1.0f,
                     {-1.0f, 0.0f, -0.5f},
                     {{-1, 0, -0.5f}, {0, 0, -0.5f}, {1, 0, -0.5f}, {-1, 0, 0.5f}, {0, 0, 0.5f}, {1, 0, 0.5f}}},
        CentringCase{"AParentAwayFromTheOriginKeepsTheBoardCentredOnIt",
                     {"g g g", "g g g"},
                     {5.0f, 2.0f, 3.0f},
                     1.0f,
                     {4.0f, 2.0f, 2.5f},
                     {{4, 2, 2.5f}, {5, 2, 2.5f}, {6, 2, 2.5f}, {4, 2, 3.5f}, {5, 2, 3.5f}, {6, 2, 3.5f}}},
        CentringCase{"AnObjectThatIsNoBoardItemIsPlacedButNotCentred",
                     {"g g d"},
                     {},
                     1.0f,
                     {-0.5f, 0.0f, 0.0f},
                     {{-0.5f, 0, 0}, {0.5f, 0, 0}, {1.5f, 0, 0}}},
        CentringCase{"ItemsThatDoNotStartInTheFirstColumnAreCentredToo",
                     {"- g g", "- - -"},
                     {},
                     1.0f,
                     {-1.5f, 0.0f, -1.0f},
                     {{-0.5f, 0, 0}, {0.5f, 0, 0}}},
        CentringCase{"AScaledParentCentresTheScaledBoard",
                     {"g g g"},
                     {},
                     2.0f,
                     {-2.0f, 0.0f, 0.0f},
                     {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}}},
        CentringCase{"WithoutItemsTheParentStays", {"d -"}, {1.0f, 0.0f, 1.0f}, 1.0f, {1.0f, 0.0f, 1.0f}, {{1, 0, 1}}}),
    [](const ::testing::TestParamInfo<CentringCase>& info) { return std::string(info.param.name); });

TEST_F(LevelBoardMountingTest, AFaultyBoardTextIsRefusedBeforeAnythingIsMade)
{
    struct Case {
        const char* name;
        BoardGridPrototype board;
        const char* message;
    };
    // The key count has to equal rows times columns: 2 by 2 needs 4 but gets 3, and 1 by 1 gets
    // one too many. The last two cases have no usable size, so they are refused for that instead.
    const Case cases[] = {
        {"too few keys", BoardGridPrototype(2, 2, {{"g"}, {"g"}, {"g"}}), "needs 4 keys"},
        {"too many keys", BoardGridPrototype(1, 1, {{"g"}, {"g"}}), "needs 1 keys"},
        {"no rows", BoardGridPrototype(0, 3, {}), "at least one row"},
        {"negative columns", BoardGridPrototype(2, -1, {}), "at least one row and one column"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        level->SetBoard(test.board);
        // Counted right before mounting; the same count after the exception shows that no object
        // was created before the refusal.
        const std::size_t objects = scene.Objects().size();
        try {
            LevelBoardGridMounterFactory(*dictionary).Mount(*level, *boardParent);
            ADD_FAILURE() << "the board should be refused";
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            // The message has to name the level as well as the fault, so that the faulty asset can
            // be found.
            EXPECT_NE(message.find("Test level"), std::string::npos) << message;
            EXPECT_NE(message.find(test.message), std::string::npos) << message;
        }
        EXPECT_EQ(scene.Objects().size(), objects);
    }
}

} // namespace
} // namespace Tarnwick::Game
