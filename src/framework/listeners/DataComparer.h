#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Tarnwick::Framework {

// Compares values against a stored one: Compare(other) invokes `_onPass` when other equals
// `_comparableData` and `_onFail` otherwise. Equality is the type's own; engine objects compare by
// identity, and every reference that reads as none equals every other one.
//
//     {"$type": "SceneObjectComparer", "_comparableData": {"$ref": "#goal"},
//      "_onPass": {"entries": [...]}, "_onFail": {"entries": [...]}}
template <class TData>
class DataComparer : public Engine::Component {
public:
    const TData& ComparableData() const { return _comparableData; }
    void SetComparableData(TData data) { _comparableData = std::move(data); }

    virtual void Compare(TData other)
    {
        if (other == _comparableData) {
            _onPass.Invoke();
        } else {
            _onFail.Invoke();
        }
    }

    // Registers a concrete comparer under `name` with the fields "_comparableData", "_onPass" and
    // "_onFail" and the method "Compare".
    template <class Concrete>
    static Engine::TypeBuilder<Concrete> RegisterAs(Engine::TypeRegistry& registry, std::string name)
    {
        static_assert(std::is_base_of_v<DataComparer, Concrete>, "the comparer derives from this one");
        Engine::TypeBuilder<Concrete> builder = registry.RegisterObject<Concrete, Engine::Component>(std::move(name));
        builder.Field("_comparableData", static_cast<TData Concrete::*>(&DataComparer::_comparableData))
            .Field("_onPass", static_cast<Engine::BindableCallbackList<> Concrete::*>(&DataComparer::_onPass))
            .Field("_onFail", static_cast<Engine::BindableCallbackList<> Concrete::*>(&DataComparer::_onFail))
            .Method("Compare", &DataComparer::Compare);
        return builder;
    }

protected:
    DataComparer() = default;

    TData _comparableData{};

private:
    Engine::BindableCallbackList<> _onPass;
    Engine::BindableCallbackList<> _onFail;
};

} // namespace Tarnwick::Framework
