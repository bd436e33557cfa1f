#pragma once

#include "engine/log/DebugLog.h"
#include "engine/storage/IKeyValueStore.h"
#include "framework/valuestate/DecimalText.h"
#include "framework/valuestate/Guid.h"
#include "framework/valuestate/KeyValueStores.h"
#include "framework/valuestate/ValueState.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Tarnwick::Framework {

// A value state that lives in the key-value store as well, so that its value survives a restart.
//
// The first read of the value in a run, unless a write came first, reads it from the store
// (Unserialize) and keeps it; later reads return what is kept, so the store is read at most once
// per run. Every write keeps the value and writes it to the store (Serialize). The framework
// never asks the store to save; it relies on the store's own saving.
//
// Each concrete state decides its store key (its asset's name, or `_key`) and how the value is
// written. A state whose key is empty, or that finds no current store, keeps its value in memory
// only and logs an error naming itself: an empty key would be shared by every unkeyed state, which
// would overwrite each other's values.
template <class TData>
class ValueStatePersistent : public ValueState<TData> {
public:
    TData GetValue() override
    {
        if (!_initialized) {
            _initialized = true;
            this->data = Unserialize();
        }
        return this->data;
    }

    // A write also counts as the run's read: the value written is the latest, so a later read
    // returns it as written rather than reading the store back (which would lose it when the store
    // could not keep it, and a date's fraction of a second in any case).
    void SetValue(const TData& value) override
    {
        _initialized = true;
        this->data = value;
        Serialize(value);
    }

    // Deletes the stored value and forgets the kept one, so the next read gives the state's
    // default (what a first run reads).
    void Forget()
    {
        _initialized = false;
        const std::string key = StoredKey();
        if (Engine::IKeyValueStore* store = StoreFor(key)) {
            store->DeleteKey(key);
        }
    }

    // Runs when the asset has been loaded; nothing to do: the value is read lazily.
    virtual void OnAfterLoad() {}

    // Runs before the asset is saved (the bake tool): a state without a `_key` gets one of its
    // own, the decimal text of a random 32-bit signed integer (which may begin with a minus
    // sign). A key that is set is never replaced, since stored values are found by it.
    virtual void OnBeforeSave()
    {
        if (_key.empty()) {
            _key = std::to_string(Guid::NewGuid().GetHashCode());
        }
    }

    const std::string& GetKey() const { return _key; }

    // Registers the abstract state under `name` with its field "_key", the method GetKey and the
    // before-save key assignment.
    static Engine::TypeBuilder<ValueStatePersistent> Register(Engine::TypeRegistry& registry, std::string name)
    {
        auto builder = registry.RegisterObject<ValueStatePersistent, ValueState<TData>>(std::move(name));
        builder.Field("_key", &ValueStatePersistent::_key)
            .Method("GetKey", &ValueStatePersistent::GetKey)
            .BeforeSave([](ValueStatePersistent& state) { state.OnBeforeSave(); });
        return builder;
    }

protected:
    ValueStatePersistent() = default;

    void OnLoaded() override { OnAfterLoad(); }

    // The key the value is stored under: the asset's name, unless the state keeps it under `_key`.
    virtual std::string StoredKey() const { return this->GetName(); }
    // Writes `value` to the store.
    virtual void Serialize(const TData& value) = 0;
    // Reads the value from the store, or the state's default when the store has none.
    virtual TData Unserialize() = 0;

    // The current store when the value can be kept under `key`; nullptr, with an error logged,
    // when the key is empty or no store is current.
    Engine::IKeyValueStore* StoreFor(std::string_view key) const
    {
        if (key.empty()) {
            Engine::DebugLog::LogError("value state \"" + this->GetName() +
                                       "\" has no store key (its name, or its _key before a bake); the value is kept in "
                                       "memory only");
            return nullptr;
        }
        if (!KeyValueStores::HasCurrent()) {
            Engine::DebugLog::LogError("value state \"" + this->GetName() +
                                       "\": no key-value store is current; the value is kept in memory only");
            return nullptr;
        }
        return &KeyValueStores::Current();
    }

    // For states kept as decimal text: the number stored under `key`, with `defaultText` standing
    // in for a missing entry. A text that is not such a number (a damaged or hand-edited store)
    // reads as `fallback`, with a warning naming the state, the key and the text.
    TData ReadDecimalText(std::string_view key, const std::string& defaultText, TData fallback) const
        requires std::is_integral_v<TData>
    {
        Engine::IKeyValueStore* store = StoreFor(key);
        if (store == nullptr) {
            return fallback;
        }
        const std::string text = store->GetString(key, defaultText);
        TData number{};
        if (DecimalText::TryParse(text, number)) {
            return number;
        }
        Engine::DebugLog::LogWarning("value state \"" + this->GetName() + "\": the text \"" + text + "\" stored under \"" +
                                     std::string(key) + "\" is not a number of its kind; it reads as " +
                                     std::to_string(fallback));
        return fallback;
    }

    void WriteDecimalText(std::string_view key, TData value) const
        requires std::is_integral_v<TData>
    {
        if (Engine::IKeyValueStore* store = StoreFor(key)) {
            store->SetString(key, std::to_string(value));
        }
    }

    std::string _key;

private:
    bool _initialized = false;
};

} // namespace Tarnwick::Framework
