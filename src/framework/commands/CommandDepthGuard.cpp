/*
 * Counts nested runs through a counter the command owns: the constructor counts one in, the
 * destructor counts it out.
 */
#include "framework/commands/CommandDepthGuard.h"

#include "engine/assets/AssetObject.h"
#include "engine/reflection/TypeInfo.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

namespace {
// "GameCommandSO "Loop" (commands/Loop.json)"; without the path for a command made in code.
std::string Describe(const Engine::AssetObject& command)
{
    std::string text = command.GetTypeInfo().Name() + " \"" + command.GetName() + "\"";
    if (!command.GetAssetPath().empty()) {
        text += " (" + command.GetAssetPath() + ")";
    }
    return text;
}
} // namespace

CommandDepthGuard::CommandDepthGuard(int& depth, const Engine::AssetObject& command) : _depth(depth)
{
    // The test comes before the increment because a throwing constructor gets no destructor call,
    // so a refused run must leave the counter untouched. A depth of 31 enters and becomes 32; at
    // 32 it throws.
    if (_depth >= MaxDepth) {
        throw std::runtime_error(Describe(command) + " runs inside itself " + std::to_string(MaxDepth) +
                                 " deep: its bound entries lead back to it");
    }
    ++_depth;
}

CommandDepthGuard::~CommandDepthGuard()
{
    --_depth;
}

} // namespace Tarnwick::Framework
