#pragma once

#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/MethodInfo.h"

#include <any>
#include <cstddef>
#include <deque>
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
    Class,  // a plain class made in code (a service object), known by name for its declarations
};

// Everything the registry knows of one C++ type.
class TypeInfo {
public:
    // Plain functions, one per registered type: no closure objects (and no closure type names).
    using Hook = void (*)(Object&);
    using Factory = std::shared_ptr<Object> (*)();
    using FromObject = void* (*)(Object*);
    using IsInstanceFn = bool (*)(const Object*);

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
    bool CanCreate() const { return _factory != nullptr; }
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

    // Type-level declarations (such as a service's lifetime): the attribute of type A declared on
    // this type, else on its closest base that declares one, or nullptr.
    template <class A>
    const A* FindAttribute() const;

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

    // Registration, out of line so that each registered member costs its registration one call.
    void AddField(std::string_view name, const FieldOperations& operations, std::ptrdiff_t offset);
    void AddMethod(std::string_view name, const MethodSignature& signature, MethodInfo::InvokeFn invoke,
                   const void* target, std::size_t targetSize);

    std::string _name;
    std::type_index _cppType;
    TypeKind _kind;
    const TypeInfo* _base;
    Factory _factory = nullptr;
    FromObject _fromObject = nullptr;
    IsInstanceFn _isInstance = nullptr;
    std::deque<FieldInfo> _fields;
    std::deque<MethodInfo> _methods;
    std::vector<std::pair<std::string, long long>> _enumValues;
    std::vector<std::any> _attributes; // at most one of each attribute type
    Hook _onEdit = nullptr;
    Hook _beforeSave = nullptr;
};

template <class A>
const A* TypeInfo::FindAttribute() const
{
    for (const TypeInfo* type = this; type != nullptr; type = type->_base) {
        for (const std::any& attribute : type->_attributes) {
            if (const A* found = std::any_cast<A>(&attribute)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace Tarnwick::Engine
