/*
 * Sends a translatable text to the typed audiences first and then, as a plain string, to an
 * optional echo channel.
 */
#include "framework/i18n/StringInternationalizableEventSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void StringInternationalizableEventSO::Dispatch(Payload data)
{
    EventSO<Payload, StringInternationalizableBindingEvent>::Dispatch(data);
    // Read only after the typed dispatch, so a handler that sets another echo channel during it
    // decides where this text goes.
    StringEventSO* echo = _echoEvent.Get();
    if (echo == nullptr) {
        return;
    }
    StringInternationalizableValueSO* text = data.Get();
    if (text == nullptr) {
        Engine::DebugLog::LogError(RequiredAsset::Describe(*this) + ": dispatched without a text; nothing to echo");
        return;
    }
    // This read can be the one that finds the translation, in which case the value's copy is
    // written before the echo listeners run.
    echo->Dispatch(text->GetValue());
}

void StringInternationalizableEventSO::Register(Engine::TypeRegistry& registry)
{
    RegisterAs<StringInternationalizableEventSO>(registry, "StringInternationalizableEventSO")
        .Field("_echoEvent", &StringInternationalizableEventSO::_echoEvent)
        .Method("DispatchData",
                static_cast<void (StringInternationalizableEventSO::*)(Payload)>(&StringInternationalizableEventSO::Dispatch));
}

} // namespace Tarnwick::Framework
