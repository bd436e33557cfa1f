/*
 * Reads and changes a stored currency amount through a helper that Service creates on first use
 * and that holds only the key. SetCurrent compares, stores and then notifies, while Add writes
 * straight to the helper and so bypasses OnChange.
 */
#include "framework/progress/CurrencyServiceSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/CurrencyServiceSO.CurrencyService.h"

namespace Tarnwick::Framework {

// Defined here, where CurrencyService is a complete type, because the unique_ptr needs that to
// delete it.
CurrencyServiceSO::CurrencyServiceSO() = default;
CurrencyServiceSO::~CurrencyServiceSO() = default;

void CurrencyServiceSO::OnLoaded()
{
    Service();
}

CurrencyServiceSO::CurrencyService& CurrencyServiceSO::Service()
{
    if (!currencyService) {
        // The name is copied into the key once, so renaming the asset afterwards does not change
        // where the amount is stored.
        currencyService = std::make_unique<CurrencyService>(GetName());
    }
    return *currencyService;
}

Currency CurrencyServiceSO::Current()
{
    return Currency(Service().Current());
}

void CurrencyServiceSO::SetCurrent(Currency amount)
{
    const Currency old = Current();
    if (amount == old) {
        return;
    }
    // Stored before the event is raised, so a subscriber that calls Current already sees the new
    // amount.
    Service().SetCurrent(amount.Value());
    OnChange.Invoke(CurrencyOperation(amount, old));
}

void CurrencyServiceSO::Add(std::int32_t value)
{
    Service().SetCurrent((Current() + value).Value());
}

void CurrencyServiceSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<CurrencyServiceSO, Engine::AssetObject>("CurrencyServiceSO")
        .Method("CurrentValue", &CurrencyServiceSO::CurrentValue)
        .MethodFn<void, int>("SetCurrent", [](CurrencyServiceSO& service, int amount) { service.SetCurrent(amount); })
        .Method("Add", &CurrencyServiceSO::Add);
}

} // namespace Tarnwick::Framework
