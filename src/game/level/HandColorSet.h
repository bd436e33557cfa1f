#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/board/ColorPrototypeSO.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// The look of one block of a hand tile: its colour and, optionally, a template of an object the
// block carries (in practice a collectable).
struct HandColorSet {
    // Editor label only; see UpdateTitle.
    std::string _title;
    Engine::Ref<ColorPrototypeSO> Color;
    Engine::Ref<Engine::SceneObject> Drop;

    bool operator==(const HandColorSet&) const = default;

    // The editor label: the colour's name (empty without a colour), " - ", then the drop
    // template's name or "No Drop". Owning assets call this before they are saved.
    void UpdateTitle();

    // Registers the record "HandColorSet" with its fields "_title", "Color" and "Drop".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
