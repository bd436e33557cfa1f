#pragma once

#include <cstdint>

namespace Tarnwick::Engine {
class Application;
class PersistentKeyValueStore;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// Saves a persistent store (the player's level, settings, language and best results) at the end
// of every frame of an application in which anything stored changed (Application::endOfFrame,
// after the frame's updates and before it is drawn): at most one write per frame, so a change
// reaches disk (or the page's local storage) by the end of the frame that made it, before the
// frame shows anything of it, and a kill after that loses nothing. Writing a value itself stays
// a change in memory, so nothing on a hot path waits for a disk.
//
// A save that fails is logged with its reason and the game goes on; it is tried again at the next
// change (not every frame). While it has failed the store's LastSaveError() says why, which
// SaveFailureNotice shows the player. SaveNow saves at once whatever is pending, as on quit.
class StoreAutosave {
public:
    StoreAutosave(Engine::Application& application, Engine::PersistentKeyValueStore& store);
    ~StoreAutosave();
    StoreAutosave(const StoreAutosave&) = delete;
    StoreAutosave& operator=(const StoreAutosave&) = delete;

    // Saves what is pending, changes whose save failed before included. True when nothing is left
    // unsaved; a failure is logged as an error.
    bool SaveNow();

private:
    void SaveChanges();
    bool Save(bool finalSave);

    Engine::Application& _application;
    Engine::PersistentKeyValueStore& _store;
    // The store's revision whose save failed last: its changes wait for the next change.
    std::uint64_t _failedRevision = 0;
    bool _failing = false;
};

} // namespace Tarnwick::Framework
