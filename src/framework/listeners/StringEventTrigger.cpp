/*
 * Forwards a text to the channel it refers to, and registers both the channel field and the Send
 * method by name.
 */
#include "framework/listeners/StringEventTrigger.h"

#include "engine/reflection/TypeRegistry.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Tarnwick::Framework {

void StringEventTrigger::Send(std::string data)
{
    // The local shared pointer keeps the channel alive until Dispatch returns, even if a listener
    // releases the last other reference to it.
    const std::shared_ptr<StringEventSO> channel = eventToFire.Lock();
    if (!channel) {
        throw std::logic_error("StringEventTrigger on \"" + GetObjectName() +
                               "\" has no channel: eventToFire is not set or its asset is gone");
    }
    channel->Dispatch(std::move(data));
}

void StringEventTrigger::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<StringEventTrigger, Engine::Component>("StringEventTrigger")
        .Field("eventToFire", &StringEventTrigger::eventToFire)
        .Method("Send", &StringEventTrigger::Send);
}

} // namespace Tarnwick::Framework
