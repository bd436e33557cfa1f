#pragma once

#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/MethodInfo.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Tarnwick::Engine {

class Object;

enum class TypeKind {
    Enum,   // an enumeration stored as an integer, named values
    Record, // a plain value type embedded by value (event fields, level records)
    Object, // an engine Object: component, asset object, scene object
};

// Everything the registry knows of one C++ type.
class TypeInfo {
public:
    using Hook = std::function<void(Object&)>;

    TypeInfo(std::string name, std::type_index cppType, TypeKind kind, const TypeInfo* base)
        : _name(std::move(name)), _cppType(cppType), _kind(kind), _base(base)
    {
    }
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& Name() const { return _name; }
    std::type_index CppType() const { return _cppType; }
    TypeKind Kind() const { return _kind; }
    const TypeInfo* Base() const { return _base; }

    // True when this type is `other` or derives from it.
    bool IsA(const TypeInfo& other) const;

    // Object types: a new instance, or nullptr for an abstract type.
    bool CanCreate() const { return static_cast<bool>(_factory); }
    std::shared_ptr<Object> Create() const { return _factory ? _factory() : nullptr; }

    // Object types: the address of `object` seen as this type (for field and method access).
    void* InstanceOf(Object& object) const { return _fromObject(&object); }
    const void* InstanceOf(const Object& object) const { return _fromObject(const_cast<Object*>(&object)); }

    // Fields and methods, found in this type or its bases (the most derived declaration wins).
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const std::deque<FieldInfo>& OwnFields() const { return _fields; }
    const std::deque<MethodInfo>& OwnMethods() const { return _methods; }
    // This type and its bases, the root first.
    std::vector<const TypeInfo*> Lineage() const;

    // Enumerations.
    const std::vector<std::pair<std::string, long long>>& EnumValues() const { return _enumValues; }
    bool TryGetEnumValue(std::string_view name, long long& value) const;
    const std::string* EnumName(long long value) const;

    // Editor hooks, run by the bake tool: refresh after an edit, and just before saving. The hooks
    // of the whole lineage run, the root's first.
    void RunOnEdit(Object& object) const;
    void RunBeforeSave(Object& object) const;

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;

    std::string _name;
    std::type_index _cppType;
    TypeKind _kind;
    const TypeInfo* _base;
    std::function<std::shared_ptr<Object>()> _factory;
    std::function<void*(Object*)> _fromObject;
    std::function<bool(const Object*)> _isInstance;
    std::deque<FieldInfo> _fields;
    std::deque<MethodInfo> _methods;
    std::vector<std::pair<std::string, long long>> _enumValues;
    Hook _onEdit;
    Hook _beforeSave;
};

} // namespace Tarnwick::Engine
