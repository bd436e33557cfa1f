#pragma once

#include "engine/reflection/FieldOperations.h"

#include <cstddef>
#include <string>
#include <typeindex>

namespace Tarnwick::Engine {

class TypeInfo;

// One serialised field of a registered type: where it lives inside an instance of its owner type
// (a byte offset) and the operations table of its value type. Every accessor takes a pointer to an
// instance of the owner type (TypeInfo::InstanceOf converts an Object to it).
class FieldInfo {
public:
    FieldInfo(std::string name, const TypeInfo* owner, const FieldOperations& operations, std::ptrdiff_t offset)
        : _name(std::move(name)), _owner(owner), _valueType(*operations.type), _operations(&operations), _offset(offset)
    {
    }

    const std::string& Name() const { return _name; }
    const TypeInfo& Owner() const { return *_owner; }
    std::type_index ValueType() const { return _valueType; }

    void Read(void* instance, const nlohmann::json& json, ContentReader& reader) const
    {
        _operations->read(Address(instance), json, reader);
    }
    nlohmann::json Write(const void* instance, ContentWriter& writer) const
    {
        return _operations->write(Address(instance), writer);
    }
    void Copy(void* destination, const void* source, const CloneMap& map) const
    {
        _operations->copy(Address(destination), Address(source), map);
    }
    Value Get(const void* instance) const { return _operations->get(Address(instance)); }
    // Sets the field from a value of a convertible type; false when it cannot be converted.
    bool Set(void* instance, const Value& value) const { return _operations->set(Address(instance), value); }
    // Where the field's value lives inside `instance` (of the type ValueType names), so that a
    // reader going by name can walk into a record field without copying it.
    const void* Address(const void* instance) const { return static_cast<const std::byte*>(instance) + _offset; }
    void* Address(void* instance) const { return static_cast<std::byte*>(instance) + _offset; }

private:
    std::string _name;
    const TypeInfo* _owner;
    std::type_index _valueType;
    const FieldOperations* _operations;
    std::ptrdiff_t _offset;
};

} // namespace Tarnwick::Engine
