#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "framework/events/IntEventSO.h"
#include "framework/progress/CurrencyServiceSO.h"

#include <cstdint>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Adds to a currency: sets the service's amount to its amount plus the value (the service raises
// its own change when the amount differs), then dispatches the stored amount, read again, on
// `onCurrencyChanged`. Not a command base, but content binds its "Execute" the same way. Throws
// std::logic_error, before anything changes, when the service or the channel is not set.
class AddCurrencyCommand final : public Engine::AssetObject {
public:
    void Execute(std::int32_t value);

    // Registers "AddCurrencyCommand" with its two fields and the method "Execute".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<CurrencyServiceSO> currencyService;
    Engine::Ref<IntEventSO> onCurrencyChanged;
};

} // namespace Tarnwick::Framework
