/*
 * Runs the content checks over a whole content folder and returns their faults in one list. Run
 * loads the files, sorts their objects by type into CheckedContent, and then passes each group to
 * its checker, ending with the levels built number by number. The checkers share one fault vector
 * and only append to it, which lets CheckLevels tell from its size whether a level built cleanly.
 * A temporary key-value store is current throughout, because building levels means setting the
 * current level number on the level services.
 */
#include "game/contentcheck/ContentCheck.h"

#include "engine/assets/ContentBaker.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFile.h"
#include "engine/assets/ContentPath.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflection/ContentError.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/progress/LevelServiceSO.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/contentcheck/AudioContentCheck.h"
#include "game/contentcheck/BoardContentCheck.h"
#include "game/contentcheck/LevelBuildCheck.h"
#include "game/contentcheck/LevelContentCheck.h"
#include "game/gameplay/LevelPlay.h"
#include "game/level/LevelBoardGridDictionarySO.h"
#include "game/level/LevelController.h"
#include "game/levelsource/BoardPrototypeSO.h"
#include "game/levelsource/LevelLoaderServiceSO.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>

namespace Tarnwick::Game {

namespace {

// What the checks look at, gathered from the loaded files.
struct CheckedContent {
    // These are plain pointers into the loaded files and own nothing, so the database that loaded
    // them must outlive this struct.
    std::vector<const BoardPrototypeSO*> boards;
    std::vector<const LevelPrototypeSO*> sources;
    std::vector<const LevelLoaderServiceSO*> loaders;
    std::vector<const Engine::AudioClip*> clips;
    // Not const like the others, because CheckLevels sets the level number on them.
    std::vector<Framework::LevelServiceSO*> levelServices;
    std::vector<const LevelBoardGridDictionarySO*> dictionaries;
    // The dictionaries that level controllers refer to. When there are some, Run uses them in
    // place of the full list above.
    std::vector<const LevelBoardGridDictionarySO*> mountedWith;
};

// Skipping null lets callers pass the result of a failed cast directly. Skipping duplicates
// matters because Run sorts the same file more than once. The linear search keeps the order in
// which items were first met.
template <class T>
void AddOnce(std::vector<T*>& list, T* item)
{
    if (item != nullptr && std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}

void SortContentFile(CheckedContent& content, const Engine::ContentFile& file)
{
    if (Engine::AssetObject* asset = file.asset.get()) {
        // The outer cast adds const so that T is deduced as the const type the list holds; the
        // type test itself is the dynamic_cast, which gives null for other assets.
        AddOnce(content.boards, static_cast<const BoardPrototypeSO*>(dynamic_cast<BoardPrototypeSO*>(asset)));
        AddOnce(content.sources, static_cast<const LevelPrototypeSO*>(dynamic_cast<LevelPrototypeSO*>(asset)));
        AddOnce(content.loaders, static_cast<const LevelLoaderServiceSO*>(dynamic_cast<LevelLoaderServiceSO*>(asset)));
        AddOnce(content.clips, static_cast<const Engine::AudioClip*>(dynamic_cast<Engine::AudioClip*>(asset)));
        AddOnce(content.levelServices, dynamic_cast<Framework::LevelServiceSO*>(asset));
        AddOnce(content.dictionaries,
                static_cast<const LevelBoardGridDictionarySO*>(dynamic_cast<LevelBoardGridDictionarySO*>(asset)));
    }
    for (const Engine::ContentFile::Entry& entry : file.entries) {
        // Level controllers are objects inside a file and not its main asset, so they are looked
        // for among the entries.
        if (const auto* controller = dynamic_cast<const LevelController*>(entry.object)) {
            AddOnce(content.mountedWith, static_cast<const LevelBoardGridDictionarySO*>(
                                             controller->GetLevelBoardDictionary().Get()));
        }
    }
}

void CheckAudio(const std::filesystem::path& root, const CheckedContent& content, std::vector<ContentFault>& faults)
{
    std::set<std::string> checked;
    for (const Engine::AudioClip* clip : content.clips) {
        AudioContentCheck::CheckClip(root, *clip, faults);
        std::string error;
        // The paths are normalised so that different spellings of one file become one set entry.
        // The error text is not read here.
        checked.insert(Engine::ContentPath::Normalise(clip->GetFile(), error));
    }
    AudioContentCheck::CheckWavFiles(root, checked, faults);
}

// Builds every level number of every loader; with `start`, starts the game loader's levels that
// built in the gameplay scene.
void CheckLevels(const std::filesystem::path& root, const CheckedContent& content,
                 const std::vector<const LevelBoardGridDictionarySO*>& dictionaries, bool start,
                 std::vector<ContentFault>& faults)
{
    // Without the scene file no level is started, but the levels are still built.
    const bool hasScene = std::filesystem::exists(root / "scenes" / (std::string(LevelPlay::SceneName) + ".json"));
    // Lives across all loaders and levels, so an error logged while starting one level is not
    // repeated for the next.
    std::set<std::string> logged;
    for (const LevelLoaderServiceSO* loader : content.loaders) {
        const bool startable = start && hasScene && loader->GetAssetPath() == LevelPlay::LoaderPath;
        for (int level = 1; level <= LevelBuildCheck::LastLevel(*loader); ++level) {
            // The number must be set before the build, because a loop source picks its member by
            // it.
            for (Framework::LevelServiceSO* service : content.levelServices) {
                service->SetCurrentLevel(level);
            }
            // Only a level that added no fault of its own is started. Faults from earlier levels
            // do not count, as the size is taken anew for each number.
            const std::size_t before = faults.size();
            LevelBuildCheck::CheckLevel(*loader, level, dictionaries, faults);
            if (startable && faults.size() == before) {
                LevelBuildCheck::CheckMount(root, level, logged, faults);
            }
        }
    }
}

// Two faults are the same when their full text is the same. The set only remembers what was seen;
// the vector keeps the order, so the first of each repeat stays in its place.
std::vector<ContentFault> WithoutRepeats(const std::vector<ContentFault>& faults)
{
    std::vector<ContentFault> kept;
    std::set<std::string> seen;
    for (const ContentFault& fault : faults) {
        if (seen.insert(fault.Text()).second) {
            kept.push_back(fault);
        }
    }
    return kept;
}

// Makes a store of the check's own current for its scope, so that the loops' level number never
// reaches a player's progress.
class CheckStoreScope {
public:
    // SetCurrent hands back the store it replaces. The store member is declared first, so it is
    // already constructed when its address is installed here.
    CheckStoreScope() : _previous(Framework::KeyValueStores::SetCurrent(&_store)) {}
    // Runs before the members are destroyed, so the current store never points at a dead one.
    // Copying is disabled because a second copy would restore the previous store twice.
    ~CheckStoreScope() { Framework::KeyValueStores::SetCurrent(_previous); }
    CheckStoreScope(const CheckStoreScope&) = delete;
    CheckStoreScope& operator=(const CheckStoreScope&) = delete;

private:
    Engine::MemoryKeyValueStore _store;
    Engine::IKeyValueStore* _previous;
};

} // namespace

std::vector<ContentFault> ContentCheck::Run(const std::filesystem::path& contentRoot, bool startLevels)
{
    // Declared before the database, so it is destroyed after it, and the check's store is still
    // current while the loaded content is torn down.
    const CheckStoreScope store;
    Engine::AssetDatabase database(contentRoot);
    CheckedContent content;
    for (const std::string& path : Engine::ContentBaker::ContentFiles(contentRoot)) {
        try {
            // An exception skips just this file, and the loop goes on with the rest.
            SortContentFile(content, database.LoadFile(path));
        } catch (const std::exception&) {
            // A file that does not load is reported by the bake itself.
        }
    }
    // Files load their references too; take every loaded file, not only the ones asked for.
    for (const Engine::ContentFile* file : database.Files()) {
        SortContentFile(content, *file);
    }
    // A controller's dictionaries take precedence, so a dictionary that no controller mounts with
    // raises no faults unless there are no mounted ones at all.
    const std::vector<const LevelBoardGridDictionarySO*>& dictionaries =
        content.mountedWith.empty() ? content.dictionaries : content.mountedWith;

    std::vector<ContentFault> faults;
    // The order of these passes is the order of the report, and it also decides which of two equal
    // faults WithoutRepeats keeps.
    for (const BoardPrototypeSO* board : content.boards) {
        BoardContentCheck::Check(*board, dictionaries, faults);
    }
    for (const LevelPrototypeSO* source : content.sources) {
        LevelContentCheck::CheckSource(*source, faults);
    }
    for (const LevelLoaderServiceSO* loader : content.loaders) {
        LevelContentCheck::CheckLoader(*loader, faults);
    }
    CheckAudio(contentRoot, content, faults);
    CheckLevels(contentRoot, content, dictionaries, startLevels, faults);
    return WithoutRepeats(faults);
}

} // namespace Tarnwick::Game
