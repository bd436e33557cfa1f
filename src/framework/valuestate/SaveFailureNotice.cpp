/*
 * Polls the current store's last save error each frame and switches a message object only when the
 * failing state changes.
 */
#include "framework/valuestate/SaveFailureNotice.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/IKeyValueStore.h"
#include "framework/valuestate/KeyValueStores.h"

namespace Tarnwick::Framework {

void SaveFailureNotice::Awake()
{
    if (_message.IsNone()) {
        Engine::DebugLog::LogError("SaveFailureNotice on \"" + GetObjectName() + "\": _message is not set");
    }
    // Hides a message the scene may have left active, so that it agrees with _shown from the
    // start.
    Show(false);
}

void SaveFailureNotice::Update()
{
    // HasCurrent comes first because Current throws when there is no store.
    const bool failing = KeyValueStores::HasCurrent() && !KeyValueStores::Current().LastSaveError().empty();
    if (failing != _shown) {
        Show(failing);
    }
}

void SaveFailureNotice::Show(bool shown)
{
    // Recorded even without a message, so Update does not call Show again every frame.
    _shown = shown;
    if (Engine::SceneObject* message = _message.Get()) {
        message->SetActive(shown);
    }
}

void SaveFailureNotice::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<SaveFailureNotice, Engine::Component>("SaveFailureNotice")
        .Field("_message", &SaveFailureNotice::_message);
}

} // namespace Tarnwick::Framework
