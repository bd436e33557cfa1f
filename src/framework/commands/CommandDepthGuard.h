#pragma once

namespace Tarnwick::Engine {
class AssetObject;
}

namespace Tarnwick::Framework {

// Bounds how deep one command may run inside itself. Commands run depth first on one call stack,
// so bindings that lead back to the command that raised them (a command bound to its own list, or
// two commands bound to each other's) would recurse until the stack overflows. A command holds a
// depth counter and opens a guard around its work: the guard counts one run in, and throws
// std::runtime_error naming the command when it already runs MaxDepth deep, so the loop ends as an
// error the invoker sees instead of a crash. Leaving the scope counts the run out, on an exception
// too.
class CommandDepthGuard {
public:
    // Far more nesting than any sound wiring of one command needs, and far less than fills a stack.
    static constexpr int MaxDepth = 32;

    CommandDepthGuard(int& depth, const Engine::AssetObject& command);
    ~CommandDepthGuard();

    CommandDepthGuard(const CommandDepthGuard&) = delete;
    CommandDepthGuard& operator=(const CommandDepthGuard&) = delete;

private:
    int& _depth;
};

} // namespace Tarnwick::Framework
