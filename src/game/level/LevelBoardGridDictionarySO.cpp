/*
 * Looks up board item templates by character in a plain list of entries, and keeps the entries'
 * labels current through a hook that runs before saving.
 */
#include "game/level/LevelBoardGridDictionarySO.h"

#include "engine/reflection/TypeRegistry.h"

#include <utility>

namespace Tarnwick::Game {

// Defined here, where Entry is complete, because the vector member needs the full type to destroy
// its elements.
LevelBoardGridDictionarySO::LevelBoardGridDictionarySO() = default;

LevelBoardGridDictionarySO::~LevelBoardGridDictionarySO() = default;

bool LevelBoardGridDictionarySO::TryGetValue(char16_t key, Engine::Ref<Engine::SceneObject>& value) const
{
    // Scans in list order, so a later entry with the same key is never reached.
    for (const Entry& entry : _entries) {
        if (entry.key == key) {
            // The first entry with the key decides, also when it has no template.
            value = entry.value;
            return !value.IsNone();
        }
    }
    // Clears what the caller's reference held, so a miss leaves no template from an earlier
    // lookup.
    value.Reset();
    return false;
}

void LevelBoardGridDictionarySO::SetEntries(std::vector<Entry> entries)
{
    _entries = std::move(entries);
}

void LevelBoardGridDictionarySO::UpdateTitles()
{
    for (Entry& entry : _entries) {
        entry.UpdateTitle();
    }
}

void LevelBoardGridDictionarySO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LevelBoardGridDictionarySO, Engine::AssetObject>("LevelBoardGridDictionarySO")
        .Field("_entries", &LevelBoardGridDictionarySO::_entries)
        .BeforeSave([](LevelBoardGridDictionarySO& self) { self.UpdateTitles(); });
}

} // namespace Tarnwick::Game
