#pragma once

#include "framework/events/GameEventSO.h"
#include "framework/events/StringEventSO.h"
#include "framework/requests/EventsChanel.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Asks on a text channel (dispatched without a payload) and goes on when a payload-less channel
// answers.
//
//     {"_requestEvent": {"$ref": "events/Ask.json"}, "_responseEvent": {"$ref": "events/Answered.json"}}
class StringEventChanel final : public EventsChanel<StringEventSO, GameEventSO> {
public:
    // Registers the record "StringEventChanel".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
