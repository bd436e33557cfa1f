/*
 * Hooks a store's saving to the application's end of frame. SaveChanges filters out frames with
 * nothing new to write, SaveNow bypasses that filter, and both end in Save, which records a
 * failure and its revision for the filter to read. The application must outlive this object,
 * because the destructor unhooks from it.
 */
#include "framework/valuestate/StoreAutosave.h"

#include "engine/callbacks/Delegate.h"
#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/storage/PersistentKeyValueStore.h"

namespace Tarnwick::Framework {

StoreAutosave::StoreAutosave(Engine::Application& application, Engine::PersistentKeyValueStore& store)
    : _application(application), _store(store)
{
    _application.endOfFrame.Add(Engine::Delegate<void()>::Bind<&StoreAutosave::SaveChanges>(this));
}

StoreAutosave::~StoreAutosave()
{
    _application.endOfFrame.Remove(Engine::Delegate<void()>::Bind<&StoreAutosave::SaveChanges>(this));
}

bool StoreAutosave::SaveNow()
{
    return Save(true);
}

void StoreAutosave::SaveChanges()
{
    // After a failure at revision 7, frames are skipped while the revision stays 7; once it is 8,
    // the save is tried again.
    if (!_store.IsDirty() || (_failing && _store.Revision() == _failedRevision)) {
        return;
    }
    Save(false);
}

bool StoreAutosave::Save(bool finalSave)
{
    if (_store.Save()) {
        if (_failing) {
            Engine::DebugLog::Log("progress saved again");
        }
        _failing = false;
        return true;
    }
    _failing = true;
    _failedRevision = _store.Revision();
    if (finalSave) {
        Engine::DebugLog::LogError("progress could not be saved: " + _store.LastSaveError());
    } else {
        Engine::DebugLog::LogWarning("progress could not be saved: " + _store.LastSaveError() +
                                     "; the game goes on and tries again at the next change");
    }
    return false;
}

} // namespace Tarnwick::Framework
