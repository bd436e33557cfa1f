#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <string_view>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// The map from the characters of a level's board text to the templates of the board items they
// stand for (a spot, a terminal, a board block, a board collectable). Level data decides which
// character names what.
class LevelBoardGridDictionarySO final : public Engine::AssetObject {
public:
    struct Entry;

    // What the board text writes for a cell part that holds nothing. It has no entry, so it
    // creates nothing.
    static constexpr std::string_view EMPTY_SPACE = "-";

    LevelBoardGridDictionarySO();
    ~LevelBoardGridDictionarySO() override;

    // The template of the first entry whose key is the character: true and the template; false
    // and none when no entry has that key, or when that first entry has no template (or its
    // template is gone).
    bool TryGetValue(char16_t key, Engine::Ref<Engine::SceneObject>& value) const;

    const std::vector<Entry>& GetEntries() const { return _entries; }
    void SetEntries(std::vector<Entry> entries);

    // Sets every entry's editor label; runs before the asset is saved.
    void UpdateTitles();

    // Registers "LevelBoardGridDictionarySO" with its field "_entries" and the before-save hook.
    static void Register(Engine::TypeRegistry& registry);

private:
    std::vector<Entry> _entries;
};

} // namespace Tarnwick::Game

#include "game/level/LevelBoardGridDictionarySO.Entry.h"
