#pragma once

#include "engine/core/Ref.h"
#include "framework/events/StringBindingEvent.h"
#include "framework/events/StringEventSO.h"
#include "framework/listeners/EventTriggerWithData.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Sends a text on `eventToFire`. Without the channel (or with its asset gone) Send throws
// std::logic_error naming the trigger.
//
//     {"$type": "StringEventTrigger", "eventToFire": {"$ref": "events/Say.json"}}
class StringEventTrigger final : public EventTriggerWithData<std::string, StringBindingEvent, StringEventSO> {
public:
    void Send(std::string data) override;

    // Registers "StringEventTrigger" with "eventToFire" and the method "Send".
    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<StringEventSO> eventToFire;
};

} // namespace Tarnwick::Framework
