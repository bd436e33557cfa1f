/*
 * Builds the editor label of one character-to-template entry, and describes the entry to the
 * registry.
 */
#include "game/level/LevelBoardGridDictionarySO.Entry.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Utf8.h"

namespace Tarnwick::Game {

void LevelBoardGridDictionarySO::Entry::UpdateTitle()
{
    const Engine::SceneObject* item = value.Get();
    if (item == nullptr) {
        _title = "empty";
        return;
    }
    // Append adds to the string, so the previous label must go first. Key 'g' with a template
    // named Spot gives "g - Spot".
    _title.clear();
    Engine::Utf8::Append(_title, key);
    _title += " - " + item->GetName();
}

void LevelBoardGridDictionarySO::Entry::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<Entry>("LevelBoardGridDictionarySO.Entry")
        .Field("_title", &Entry::_title)
        .Field("key", &Entry::key)
        .Field("value", &Entry::value);
}

} // namespace Tarnwick::Game
