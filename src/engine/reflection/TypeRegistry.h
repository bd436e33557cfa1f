#pragma once

#include "engine/core/Object.h"
#include "engine/reflection/CompiledTypeName.h"
#include "engine/reflection/TypeInfo.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tarnwick::Engine {

template <class T>
class TypeBuilder;

// Every serialisable class registers here: its name, base, factory, fields, the methods data may
// call, and its editor hooks. Content loading, bindable callback entries and name-based lookups
// all go through it, so only registered members are reachable by name.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Registers an engine Object type `T` deriving from the registered `Base` (use Object itself
    // for a root). Registering the same type again returns a builder over the existing entry that
    // adds nothing twice.
    template <class T, class Base>
    TypeBuilder<T> RegisterObject(std::string_view name);

    // Registers a plain value type embedded by value.
    template <class T>
    TypeBuilder<T> RegisterRecord(std::string_view name);

    // Registers a plain class that code creates (a service object), so that it has a name and
    // can carry type-level attributes.
    template <class T>
    TypeBuilder<T> RegisterClass(std::string_view name);

    // Registers an enumeration with its named values.
    template <class E>
    void RegisterEnum(std::string_view name, std::initializer_list<std::pair<std::string_view, long long>> values);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const
    {
        return Find(std::type_index(typeid(T)));
    }

    // The registered type of an object's dynamic class, or of its closest registered base.
    const TypeInfo& OfObject(const Object& object) const;

    // The registered name of a C++ type, or its compiler name when it is not registered.
    std::string NameOf(std::type_index type) const;

    bool IsRegistered(std::type_index type) const { return Find(type) != nullptr; }

    // The C++ name of a type with its namespaces ("Tarnwick::Framework::LevelService"), registered
    // or not.
    template <class T>
    static std::string QualifiedName()
    {
        return std::string(CompiledTypeName<T>());
    }

private:
    TypeRegistry();
    TypeInfo& Add(std::string_view name, std::type_index type, TypeKind kind, const TypeInfo* base, bool& added);
    // The shared part of RegisterObject: `base` is null for the root type.
    TypeInfo& AddObject(std::string_view name, std::type_index type, const std::type_info* base,
                        TypeInfo::Factory factory, TypeInfo::FromObject fromObject, TypeInfo::IsInstanceFn isInstance,
                        bool& added);
    void AddEnum(std::string_view name, std::type_index type,
                 std::initializer_list<std::pair<std::string_view, long long>> values);

    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::map<std::string, TypeInfo*, std::less<>> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    mutable std::unordered_map<std::type_index, const TypeInfo*> _dynamicCache;
};

} // namespace Tarnwick::Engine

#include "engine/reflection/TypeBuilder.h"

namespace Tarnwick::Engine {

template <class T, class Base>
TypeBuilder<T> TypeRegistry::RegisterObject(std::string_view name)
{
    static_assert(std::is_base_of_v<Object, T>, "RegisterObject takes engine Object types");
    static_assert(std::is_base_of_v<Base, T>, "the base must be a base of the type");
    TypeInfo::Factory factory = nullptr;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        factory = &Detail::MakeRegisteredObject<T>;
    }
    bool added = false;
    TypeInfo& info = AddObject(name, typeid(T), std::is_same_v<T, Object> ? nullptr : &typeid(Base), factory,
                               &Detail::RegisteredObjectAddress<T>, &Detail::IsRegisteredObject<T>, added);
    return TypeBuilder<T>(info, added);
}

template <class T>
TypeBuilder<T> TypeRegistry::RegisterRecord(std::string_view name)
{
    bool added = false;
    TypeInfo& info = Add(name, typeid(T), TypeKind::Record, nullptr, added);
    return TypeBuilder<T>(info, added);
}

template <class T>
TypeBuilder<T> TypeRegistry::RegisterClass(std::string_view name)
{
    static_assert(std::is_class_v<T> && !std::is_base_of_v<Object, T>, "RegisterClass takes plain classes");
    bool added = false;
    TypeInfo& info = Add(name, typeid(T), TypeKind::Class, nullptr, added);
    return TypeBuilder<T>(info, added);
}

template <class E>
void TypeRegistry::RegisterEnum(std::string_view name, std::initializer_list<std::pair<std::string_view, long long>> values)
{
    static_assert(std::is_enum_v<E>, "RegisterEnum takes enumerations");
    AddEnum(name, typeid(E), values);
}

} // namespace Tarnwick::Engine
