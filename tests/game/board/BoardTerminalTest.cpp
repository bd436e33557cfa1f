/*
 * Checks which terminals a board terminal accepts as a partner, when it reports a change of its
 * connected flag, and that its position is read from and written to its own scene object. The
 * first two checks run over tables, and each row makes new terminals, so a flag left by one row
 * cannot reach the next. Compatibility is asked in both directions between two board terminals,
 * then once more against a class that shares only the interface, and all three answers must agree.
 */
#include "game/board/BoardTerminal.h"

#include "ItemTestScene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Connection = TerminalConnection;

class BoardTerminalTest : public Testing::ItemTestScene {
protected:
    BoardTerminal& NewTerminal(Connection connection, const glm::vec3& position)
    {
        auto* terminal = NewObject("terminal", position).AddComponent<BoardTerminal>();
        terminal->SetConnectionType(connection);
        return *terminal;
    }
};

// A terminal of another class than BoardTerminal, at a place of its own: a board terminal reads
// such a one through the interface only.
class OtherKindOfTerminal final : public ITerminal {
public:
    OtherKindOfTerminal(Connection connection, const glm::vec3& position) : _connection(connection), _position(position) {}

    glm::vec3 GetWorldPosition() const override { return _position; }
    void SetWorldPosition(const glm::vec3& position) override { _position = position; }
    // Throws so that a compatibility check reaching for the other terminal's transform fails the
    // test instead of passing on an invented one.
    Engine::Transform& GetTransform() const override { throw std::logic_error("this terminal has no transform"); }
    std::int32_t GetId() const override { return 0; }
    Connection GetConnectionType() const override { return _connection; }
    void SetConnectionType(Connection connection) override { _connection = connection; }
    void SetConnectState(bool) override {}
    // Fixed at false, so an expected true can only come from the board terminal's own decision;
    // the test therefore asks the board terminal and not this one.
    bool IsCompatible(const ITerminal&) const override { return false; }

private:
    Connection _connection;
    glm::vec3 _position;
};

struct CompatibilityCase {
    const char* name;
    Connection first;
    glm::vec3 firstPosition;
    Connection second;
    glm::vec3 secondPosition;
    bool compatible;
};

TEST_F(BoardTerminalTest, CompatibleTerminalsShareTheTypeAndLieFartherApartAlongItsAxis)
{
    // Equal on both sides of its row and 5 apart in x, so a refusal there can only come from the
    // value itself.
    const auto other = static_cast<Connection>(5);
    // The gaps in x and z are compared without sign, and the one along the type's axis must be
    // strictly larger. From {2, 0, -1} to {3, 0, 6} the gaps are 1 and 7, which suits top to
    // bottom and not left to right. Equal gaps, 3 and 3 or 0 and 0, suit neither.
    const CompatibilityCase cases[] = {
        {"left to right, apart in x", Connection::LeftToRight, {0, 0, 0}, Connection::LeftToRight, {5, 0, 0}, true},
        {"top to bottom, apart in x", Connection::TopToBottom, {0, 0, 0}, Connection::TopToBottom, {5, 0, 0}, false},
        {"top to bottom, apart in z", Connection::TopToBottom, {2, 0, -1}, Connection::TopToBottom, {3, 0, 6}, true},
        {"left to right, apart in z", Connection::LeftToRight, {2, 0, -1}, Connection::LeftToRight, {3, 0, 6}, false},
        {"different types apart in x", Connection::LeftToRight, {0, 0, 0}, Connection::TopToBottom, {5, 0, 0}, false},
        {"different types apart in z", Connection::LeftToRight, {0, 0, 0}, Connection::TopToBottom, {0, 0, 5}, false},
        {"diagonal, left to right", Connection::LeftToRight, {0, 0, 0}, Connection::LeftToRight, {3, 0, 3}, false},
        {"diagonal, top to bottom", Connection::TopToBottom, {1, 0, 1}, Connection::TopToBottom, {-2, 0, -2}, false},
        {"height is ignored", Connection::LeftToRight, {0, 0, 0}, Connection::LeftToRight, {2, 10, 1}, true},
        {"the same place", Connection::LeftToRight, {1, 0, 1}, Connection::LeftToRight, {1, 0, 1}, false},
        {"a connection outside the two", other, {0, 0, 0}, other, {5, 0, 0}, false},
    };
    for (const CompatibilityCase& test : cases) {
        SCOPED_TRACE(test.name);
        BoardTerminal& first = NewTerminal(test.first, test.firstPosition);
        BoardTerminal& second = NewTerminal(test.second, test.secondPosition);
        EXPECT_EQ(first.IsCompatible(second), test.compatible);
        EXPECT_EQ(second.IsCompatible(first), test.compatible);
        const OtherKindOfTerminal standIn(test.second, test.secondPosition);
        EXPECT_EQ(first.IsCompatible(standIn), test.compatible) << "against a terminal of another class";
    }
}

struct FlagCase {
    const char* name;
    // Must hold at least one value, as the last one is read back as the expected final state.
    std::vector<bool> writes;
    std::vector<bool> raised;
};

// A new terminal starts at false, so writing false first is no change. In the last row the second
// false repeats the first, which leaves three events for four writes.
const FlagCase flagCases[] = {
    {"false on a fresh item raises nothing", {false}, {}},
    {"true raises true", {true}, {true}},
    {"a repeated value raises once", {true, true}, {true}},
    {"each change raises the new value", {true, false, false, true}, {true, false, true}},
};

TEST_F(BoardTerminalTest, TheConnectedEventIsRaisedOnlyOnAChangeWithTheNewState)
{
    for (const FlagCase& test : flagCases) {
        SCOPED_TRACE(test.name);
        BoardTerminal& terminal = NewTerminal(Connection::LeftToRight, {0, 0, 0});
        std::vector<bool> raised;
        // The listener refers to this pass's list, so the terminal's state must not be written
        // after the pass ends.
        terminal.GetOnConnectedEvent().Action().AddListener([&](bool state) { raised.push_back(state); });
        for (bool state : test.writes) {
            terminal.SetConnectState(state);
        }
        EXPECT_EQ(raised, test.raised);
        EXPECT_EQ(terminal.GetConnectedState(), test.writes.back());
    }
}

TEST_F(BoardTerminalTest, PositionAndTransformAreTheComponentsOwn)
{
    BoardTerminal& terminal = NewTerminal(Connection::TopToBottom, {1, 0, 2});

    terminal.SetWorldPosition({-1, 0, 4});

    // Compares addresses, since an equal copy of the transform would not be enough.
    EXPECT_EQ(&terminal.GetTransform(), &terminal.GetSceneObject().GetTransform());
    EXPECT_EQ(terminal.GetSceneObject().GetTransform().GetPosition(), glm::vec3(-1, 0, 4));
    EXPECT_EQ(terminal.GetWorldPosition(), glm::vec3(-1, 0, 4));
}

} // namespace
} // namespace Tarnwick::Game
