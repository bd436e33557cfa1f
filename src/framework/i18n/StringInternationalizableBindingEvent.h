#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/core/Ref.h"
#include "framework/i18n/StringInternationalizableValueSO.h"

namespace Tarnwick::Framework {

// The bindable callback list that channels carrying a translatable text invoke.
class StringInternationalizableBindingEvent final
    : public Engine::BindableCallbackList<Engine::Ref<StringInternationalizableValueSO>> {};

} // namespace Tarnwick::Framework
