/*
 * Keeps a handler in the shared GenericEvent<> list from Awake until OnDestroy or the destructor,
 * whichever comes first. The flag _listening records whether the handler is in the list, so
 * repeated calls neither add it twice nor remove it twice.
 */
#include "framework/events/legacy/GenericEventListener.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/events/legacy/GenericEvent.h"

namespace Tarnwick::Framework::Legacy {

GenericEventListener::~GenericEventListener()
{
    StopListening();
}

void GenericEventListener::Awake()
{
    if (_listening) {
        return;
    }
    GenericEvent<>::OnDispatch().Add(GenericEvent<>::Callback::Bind<&GenericEventListener::Handle>(this));
    _listening = true;
}

void GenericEventListener::OnDestroy()
{
    StopListening();
}

void GenericEventListener::Handle(Engine::Object&, const std::string& dispatched)
{
    if (dispatched == key) {
        onCatch.Invoke();
    }
}

void GenericEventListener::StopListening()
{
    if (_listening) {
        // The callback is bound anew here, so it must name the same method and object as the one
        // added in Awake.
        GenericEvent<>::OnDispatch().Remove(GenericEvent<>::Callback::Bind<&GenericEventListener::Handle>(this));
        _listening = false;
    }
}

void GenericEventListener::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<GenericEventListener, Engine::Component>("Legacy.GenericEventListener")
        .Field("onCatch", &GenericEventListener::onCatch)
        .Field("key", &GenericEventListener::key);
}

} // namespace Tarnwick::Framework::Legacy
