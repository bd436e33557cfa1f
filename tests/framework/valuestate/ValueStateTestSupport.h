#pragma once

#include "engine/core/Object.h"
#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/Value.h"
#include "engine/storage/IKeyValueStore.h"
#include "framework/valuestate/KeyValueStores.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace Tarnwick::Framework {

// Makes a store current for its scope and puts the previous one back.
class CurrentStore {
public:
    explicit CurrentStore(Engine::IKeyValueStore* store) : _previous(KeyValueStores::SetCurrent(store)) {}
    ~CurrentStore() { KeyValueStores::SetCurrent(_previous); }
    CurrentStore(const CurrentStore&) = delete;
    CurrentStore& operator=(const CurrentStore&) = delete;

private:
    Engine::IKeyValueStore* _previous;
};

// An asset made in code with the name content would give it (its file's stem).
template <class T>
std::shared_ptr<T> MakeAsset(std::string name)
{
    auto asset = std::make_shared<T>();
    asset->SetName(std::move(name));
    return asset;
}

// Sets a registered field by name, as content would.
template <class V>
void SetField(Engine::Object& object, std::string_view name, V value)
{
    const Engine::FieldInfo* field = object.GetTypeInfo().FindField(name);
    ASSERT_NE(field, nullptr) << "no field " << name;
    ASSERT_TRUE(field->Set(field->Owner().InstanceOf(object), Engine::Value::Of(std::move(value))));
}

} // namespace Tarnwick::Framework
