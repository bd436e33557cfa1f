#pragma once

#include "engine/assets/AssetObject.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// An asset that callback lists in content can send debug texts to (its method "Log"). Like
// DebuggerLog it writes nothing in this program.
class DebuggerLogSO final : public Engine::AssetObject {
public:
    void Log(const std::string& text);

    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
