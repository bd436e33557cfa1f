#pragma once

#include "engine/core/Ref.h"
#include "framework/events/EventWithTDataSO.h"
#include "framework/events/StringEventSO.h"
#include "framework/i18n/StringInternationalizableBindingEvent.h"
#include "framework/i18n/StringInternationalizableValueSO.h"

#include <utility>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A channel carrying a translatable text. After the typed dispatch (every audience, as any typed
// channel), `_echoEvent`, when set, is dispatched with the text's value, translated where a
// translation is found, so plain text listeners can show it. A dispatch without a text reaches
// the audiences with none and echoes nothing; the debug log says so.
class StringInternationalizableEventSO final
    : public EventSO<Engine::Ref<StringInternationalizableValueSO>, StringInternationalizableBindingEvent> {
public:
    using Payload = Engine::Ref<StringInternationalizableValueSO>;
    using EventSO<Payload, StringInternationalizableBindingEvent>::Dispatch;

    void Dispatch(Payload data) override;

    const Engine::Ref<StringEventSO>& EchoEvent() const { return _echoEvent; }
    void SetEchoEvent(Engine::Ref<StringEventSO> echoEvent) { _echoEvent = std::move(echoEvent); }

    // Registers "StringInternationalizableEventSO" with "onDispatchWithData", "_echoEvent" and the
    // method "DispatchData" (the typed dispatch; "Dispatch" is the payload-less one).
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<StringEventSO> _echoEvent;
};

} // namespace Tarnwick::Framework
