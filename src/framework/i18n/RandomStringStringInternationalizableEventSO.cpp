/*
 * Sends one randomly picked text on another channel and then dispatches itself as an event without
 * arguments. Both checks come before anything is sent, so with no channel or no options neither
 * event goes out.
 */
#include "framework/i18n/RandomStringStringInternationalizableEventSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/extensions/ArrayExtensions.h"
#include "framework/progress/RequiredAsset.h"

#include <stdexcept>

namespace Tarnwick::Framework {

void RandomStringStringInternationalizableEventSO::Dispatch()
{
    StringInternationalizableEventSO& channel = RequiredAsset::Get(_event, *this, "_event");
    if (_options.empty()) {
        throw std::logic_error(RequiredAsset::Describe(*this) + ": _options is empty; there is no text to pick");
    }
    channel.Dispatch(ArrayExtensions::GetRandom(_options));
    // The qualified call reaches the base version; a plain Dispatch() would call this override
    // again without end.
    EventSO<>::Dispatch();
}

void RandomStringStringInternationalizableEventSO::Register(Engine::TypeRegistry& registry)
{
    registry
        .RegisterObject<RandomStringStringInternationalizableEventSO, EventSO<>>("RandomStringStringInternationalizableEventSO")
        .Field("_event", &RandomStringStringInternationalizableEventSO::_event)
        .Field("_options", &RandomStringStringInternationalizableEventSO::_options);
}

} // namespace Tarnwick::Framework
