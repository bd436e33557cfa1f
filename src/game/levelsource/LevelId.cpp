/*
 * Converts between a level number and its short id, in both directions. The way back first
 * compares the id with the file names of the loader's listed sources, then reads it as an endless
 * id and confirms the number by turning it into an id again. The lookup by content folder wraps
 * this in a temporary key-value store and asset database, both gone when it returns.
 */
#include "game/levelsource/LevelId.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/levelsource/EndlessLevelPrototypeSO.h"
#include "game/levelsource/LevelLoaderServiceSO.h"

#include <charconv>
#include <cstddef>
#include <filesystem>
#include <stdexcept>

namespace Tarnwick::Game {

namespace {

std::string StemOf(const LevelPrototypeSO& source)
{
    return std::filesystem::path(source.GetAssetPath()).stem().string();
}

// N of "E<N>-<rest>", or 0 when `id` is not written so.
int EndlessNumberOf(std::string_view id)
{
    const std::size_t dash = id.find('-');
    // The shortest id that passes has four characters, such as "E1-2"; a dash at the very end is
    // refused because nothing follows it.
    if (id.size() < 4 || id.front() != 'E' || dash == std::string_view::npos || dash + 1 == id.size()) {
        return 0;
    }
    int number = 0;
    const char* end = id.data() + dash;
    const auto [stop, error] = std::from_chars(id.data() + 1, end, number);
    // Parsing must stop exactly at the dash, so "E14x-3" gives 0, as do "E0-1" and a number too
    // large for int.
    return error == std::errc() && stop == end && number > 0 ? number : 0;
}

} // namespace

std::string LevelId::Of(const LevelLoaderServiceSO& loader, int level)
{
    const Engine::Ref<LevelPrototypeSO> source = loader.Load(level);
    if (source.IsNone()) {
        // The empty id stands for no source; NumberOf words it as "no level" in its error.
        return {};
    }
    if (const auto* endless = dynamic_cast<const EndlessLevelPrototypeSO*>(source.Get())) {
        return endless->GetLevelId(level);
    }
    return StemOf(*source);
}

int LevelId::NumberOf(const LevelLoaderServiceSO& loader, std::string_view id)
{
    // Listed names are tried before the endless form, and the first match wins, so a source listed
    // twice yields its lower number.
    const std::vector<Engine::Ref<LevelPrototypeSO>>& levels = loader.GetLevels();
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (!levels[index].IsNone() && dynamic_cast<const EndlessLevelPrototypeSO*>(levels[index].Get()) == nullptr &&
            StemOf(*levels[index]) == id) {
            return static_cast<int>(index) + 1;
        }
    }
    const int number = EndlessNumberOf(id);
    if (number == 0) {
        throw std::invalid_argument("\"" + std::string(id) +
                                    "\" is no level id: give a level's name (\"Level07\") or E<N>-<k> (\"E142-3\")");
    }
    // The number alone is not enough: if "E142-3" is asked for but level 142 is served as
    // "E142-5", the lookup fails.
    const std::string served = Of(loader, number);
    if (served != id) {
        throw std::invalid_argument("level " + std::to_string(number) + " is " +
                                    (served.empty() ? std::string("no level") : "\"" + served + "\"") + ", not \"" +
                                    std::string(id) + "\"");
    }
    return number;
}

LevelId::Found LevelId::Find(const std::filesystem::path& contentRoot, std::string_view id)
{
    // Assets that keep values (the settings the content references) see a store of their own,
    // never the player's, and only while the id is looked up.
    Engine::MemoryKeyValueStore store;
    Engine::IKeyValueStore* const previous = Framework::KeyValueStores::SetCurrent(&store);
    // Declared after the store and before the database, so on return or exception the database
    // goes first, then the previous store is put back, and only then is the temporary one
    // destroyed.
    struct Restore {
        Engine::IKeyValueStore* previous;
        ~Restore() { Framework::KeyValueStores::SetCurrent(previous); }
    } restore{previous};
    Engine::AssetDatabase database(contentRoot);
    const Engine::Ref<LevelLoaderServiceSO> loader = database.Load<LevelLoaderServiceSO>(LoaderPath);
    if (loader.IsNone()) {
        throw std::invalid_argument(std::string("the content lists no levels (") + LoaderPath + ")");
    }
    const int level = NumberOf(*loader, id);
    return Found{level, loader->Load(level)->GetAssetPath()};
}

} // namespace Tarnwick::Game
