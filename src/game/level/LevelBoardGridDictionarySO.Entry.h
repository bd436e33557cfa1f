#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/level/LevelBoardGridDictionarySO.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// One character of the board text and the template of the board item it creates. In content the
// key is a text of one character: {"key": "g", "value": {"$ref": "board/Spot.json"}}.
struct LevelBoardGridDictionarySO::Entry {
    // Editor label only; see UpdateTitle.
    std::string _title;
    char16_t key = 0;
    Engine::Ref<Engine::SceneObject> value;

    bool operator==(const Entry&) const = default;

    // The editor label: "<key> - <template name>", or "empty" without a template.
    void UpdateTitle();

    // Registers the record "LevelBoardGridDictionarySO.Entry" with its fields "_title", "key" and
    // "value".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
