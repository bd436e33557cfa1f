/*
 * Gives tests a terminal that carries a connection type and nothing else of use, enough to act as
 * a match's origin and set the direction of a sweep. It needs no scene object, and its position
 * and connect state are ignored.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/board/ITerminal.h"

#include <memory>
#include <stdexcept>

namespace Tarnwick::Game::Testing::Animation {

// A plain terminal of a given connection type; it pairs with nothing.
class TestTerminal final : public ITerminal {
public:
    explicit TestTerminal(TerminalConnection connection) : _connection(connection) {}

    static Engine::Ref<ITerminal> Make(TerminalConnection connection)
    {
        return Engine::Ref<ITerminal>(std::make_shared<TestTerminal>(connection));
    }

    glm::vec3 GetWorldPosition() const override { return glm::vec3(0.0f); }
    void SetWorldPosition(const glm::vec3&) override {}
    Engine::Transform& GetTransform() const override { throw std::logic_error("a test terminal has no transform"); }
    // The id is the same for all of them, so tests have to tell two terminals apart by reference.
    std::int32_t GetId() const override { return 0; }
    TerminalConnection GetConnectionType() const override { return _connection; }
    void SetConnectionType(TerminalConnection connection) override { _connection = connection; }
    void SetConnectState(bool) override {}
    // False even for a terminal of the same type, so this class cannot be used to test how groups
    // are joined.
    bool IsCompatible(const ITerminal&) const override { return false; }

private:
    TerminalConnection _connection;
};

} // namespace Tarnwick::Game::Testing::Animation
