/*
 * Sends string keys from a component through one list shared by the whole process, leaving it to
 * each subscriber to pick out the keys it wants.
 */
#include "framework/events/legacy/GenericEvent.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework::Legacy {

void GenericEvent<>::Dispatch(const std::string& key)
{
    OnDispatch().Invoke(*this, key);
}

Engine::SubscriberList<Engine::Object&, const std::string&>& GenericEvent<>::OnDispatch()
{
    // Built on the first call, whoever makes it, so subscribers and dispatchers need no set-up
    // order.
    static Engine::SubscriberList<Engine::Object&, const std::string&> list;
    return list;
}

void GenericEvent<>::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<GenericEvent<>, Engine::Component>("Legacy.GenericEvent")
        .Method("Dispatch", &GenericEvent::Dispatch);
}

} // namespace Tarnwick::Framework::Legacy
