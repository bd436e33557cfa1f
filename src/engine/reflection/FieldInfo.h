#pragma once

#include "engine/reflection/ContentReader.h"
#include "engine/reflection/Value.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <typeindex>

namespace Tarnwick::Engine {

class TypeInfo;

// One serialised field of a registered type. Every accessor takes a pointer to an instance of the
// field's owner type (TypeInfo::InstanceOf converts an Object to it).
class FieldInfo {
public:
    using ReadFn = std::function<void(void* instance, const nlohmann::json& json, ContentReader& reader)>;
    using WriteFn = std::function<nlohmann::json(const void* instance, ContentWriter& writer)>;
    using CopyFn = std::function<void(void* destination, const void* source, const CloneMap& map)>;
    using GetFn = std::function<Value(const void* instance)>;
    using SetFn = std::function<bool(void* instance, const Value& value)>;
    using AddressFn = std::function<const void*(const void* instance)>;

    FieldInfo(std::string name, const TypeInfo* owner, std::type_index valueType, ReadFn read, WriteFn write,
              CopyFn copy, GetFn get, SetFn set, AddressFn address = nullptr)
        : _name(std::move(name)), _owner(owner), _valueType(valueType), _read(std::move(read)),
          _write(std::move(write)), _copy(std::move(copy)), _get(std::move(get)), _set(std::move(set)),
          _address(std::move(address))
    {
    }

    const std::string& Name() const { return _name; }
    const TypeInfo& Owner() const { return *_owner; }
    std::type_index ValueType() const { return _valueType; }

    void Read(void* instance, const nlohmann::json& json, ContentReader& reader) const { _read(instance, json, reader); }
    nlohmann::json Write(const void* instance, ContentWriter& writer) const { return _write(instance, writer); }
    void Copy(void* destination, const void* source, const CloneMap& map) const { _copy(destination, source, map); }
    Value Get(const void* instance) const { return _get(instance); }
    // Sets the field from a value of a convertible type; false when it cannot be converted.
    bool Set(void* instance, const Value& value) const { return _set(instance, value); }
    // Where the field's value lives inside `instance` (of the type ValueType names), so that a
    // reader going by name can walk into a record field without copying it; nullptr when the
    // field was made without an address accessor.
    const void* Address(const void* instance) const { return _address ? _address(instance) : nullptr; }

private:
    std::string _name;
    const TypeInfo* _owner;
    std::type_index _valueType;
    ReadFn _read;
    WriteFn _write;
    CopyFn _copy;
    GetFn _get;
    SetFn _set;
    AddressFn _address;
};

} // namespace Tarnwick::Engine
