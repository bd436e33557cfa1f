// One content file loaded through the asset database, with every type of the game registered and
// the game's own content beside it (so that references into it resolve): any file either loads
// and unloads, or fails with a ContentError naming the file and the JSON path. The game's files
// stay loaded between inputs, which makes a run many times faster; a finding is confirmed by
// running its input alone.

#include "FuzzInput.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflection/ContentError.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/GameTypes.h"

#include <stdexcept>

namespace {

const char* const InputPath = "fuzz/input.json";

// The scratch folder as a content folder: the game's content folders linked in, and the input's
// own folder.
const std::filesystem::path& ContentRoot()
{
    static const std::filesystem::path root = [] {
        const std::filesystem::path folder = Tarnwick::Fuzz::FuzzInput::ScratchFolder();
        for (const auto& entry : std::filesystem::directory_iterator(TARNWICK_CONTENT_DIR)) {
            std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
        }
        std::filesystem::create_directories(folder / "fuzz");
        return folder;
    }();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tarnwick;
    static Engine::MemoryKeyValueStore store;
    static const bool ready = [] {
        Game::RegisterGameTypes();
        Framework::KeyValueStores::SetCurrent(&store);
        Fuzz::FuzzInput::QuietLog();
        return true;
    }();
    static_cast<void>(ready);
    // One database for the whole run: the game's files an input refers to are read once and
    // stay loaded, and only the input itself is loaded and unloaded each time.
    static Engine::AssetDatabase database(ContentRoot());
    Fuzz::FuzzInput::WriteFile(InputPath, data, size);
    try {
        database.LoadFile(InputPath);
        database.Unload(InputPath);
    } catch (const Engine::ContentError& error) {
        if (error.File().empty()) {
            Fuzz::FuzzInput::Finding(std::string("a content error without a file: ") + error.what());
        }
    } catch (const std::exception& error) {
        // Every fault of a content file is a ContentError naming the file and the JSON path.
        Fuzz::FuzzInput::Finding(std::string("a load failed without naming the file and path: ") + error.what());
    }
    return 0;
}
