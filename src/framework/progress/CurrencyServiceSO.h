#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/callbacks/SubscriberList.h"
#include "framework/progress/Currency.h"
#include "framework/progress/CurrencyOperation.h"
#include "framework/services/IService.h"

#include <cstdint>
#include <memory>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// One currency of the player's, kept in the current key-value store as an integer under the
// asset's name (0 when nothing is stored). The key is taken when the asset is loaded, or at the
// first use of an asset made in code. Throws std::logic_error when no store is current.
class CurrencyServiceSO final : public Engine::AssetObject, public IService {
public:
    class CurrencyService;

    CurrencyServiceSO();
    ~CurrencyServiceSO() override;

    Currency Current();
    // Stores a new amount. Setting the amount already stored does nothing; any other amount is
    // stored and then raises OnChange with the new and the old amount.
    void SetCurrent(Currency amount);
    std::int32_t CurrentValue() { return Current().Value(); }
    // Stores the current amount plus `value` and raises nothing.
    void Add(std::int32_t value);

    // Raised by SetCurrent when the amount changes.
    Engine::SubscriberList<CurrencyOperation> OnChange;

    // Registers "CurrencyServiceSO" with the methods "CurrentValue", "SetCurrent" (taking an
    // integer) and "Add".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnLoaded() override;

private:
    CurrencyService& Service();

    std::unique_ptr<CurrencyService> currencyService;
};

} // namespace Tarnwick::Framework
