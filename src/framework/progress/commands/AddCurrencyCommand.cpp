/*
 * Changes a currency by a signed amount through its service, then announces the stored result on a
 * channel.
 */
#include "framework/progress/commands/AddCurrencyCommand.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void AddCurrencyCommand::Execute(std::int32_t value)
{
    CurrencyServiceSO& service = RequiredAsset::Get(currencyService, *this, "currencyService");
    // Looked up before SetCurrent, since a failure after it would leave the currency changed and
    // the channel silent.
    IntEventSO& channel = RequiredAsset::Get(onCurrencyChanged, *this, "onCurrencyChanged");
    service.SetCurrent(service.Current() + value);
    // Runs even when the amount stayed the same: with a value of 0 the service raises no change,
    // but the channel still dispatches.
    channel.Dispatch(service.CurrentValue());
}

void AddCurrencyCommand::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<AddCurrencyCommand, Engine::AssetObject>("AddCurrencyCommand")
        .Field("currencyService", &AddCurrencyCommand::currencyService)
        .Field("onCurrencyChanged", &AddCurrencyCommand::onCurrencyChanged)
        .Method("Execute", &AddCurrencyCommand::Execute);
}

} // namespace Tarnwick::Framework
