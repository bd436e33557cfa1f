/*
 * Saves and loads a date as text under _key; the asset's name serves only to identify it in the
 * warning. When StoreFor returns no store, writing does nothing and reading gives the zero date.
 */
#include "framework/valuestate/DateValuePersistentStateSO.h"

#include "framework/valuestate/DateTimeFormat.h"

namespace Tarnwick::Framework {

void DateValuePersistentStateSO::Serialize(const DateTime& value)
{
    if (Engine::IKeyValueStore* store = StoreFor(_key)) {
        store->SetString(_key, DateTimeFormat::Format(value));
    }
}

DateTime DateValuePersistentStateSO::Unserialize()
{
    Engine::IKeyValueStore* store = StoreFor(_key);
    if (store == nullptr) {
        return DateTime();
    }
    // The empty default lets a missing key and a stored empty text take the same path, without a
    // warning.
    const std::string text = store->GetString(_key, "");
    DateTime date;
    // A failed TryParse leaves the zero date in `date`, so no partly read date is returned.
    if (!text.empty() && !DateTimeFormat::TryParse(text, date)) {
        Engine::DebugLog::LogWarning("value state \"" + GetName() + "\": the text \"" + text + "\" stored under \"" + _key +
                                     "\" is not a date; it reads as the zero date");
    }
    return date;
}

void DateValuePersistentStateSO::Register(Engine::TypeRegistry& registry)
{
    auto builder = registry.RegisterObject<DateValuePersistentStateSO, ValueStatePersistent<DateTime>>(
        "DateValuePersistentStateSO");
    DateFields::AddFields(builder);
}

} // namespace Tarnwick::Framework
