/*
 * Keeps the single table of registered types, owned by `_types` and indexed by name and by C++
 * type. Each registration goes through Add, which creates an entry or returns the existing one and
 * says which through `added`, so callers fill in an entry only once. A base must be registered
 * before the types that derive from it. OfObject maps a live object to its closest entry and
 * remembers the answer until a new type is added.
 */
#include "engine/reflection/TypeRegistry.h"

#include "engine/core/Object.h"

#include <stdexcept>

namespace Tarnwick::Engine {

TypeRegistry& TypeRegistry::Instance()
{
    // Built on the first call, so registrations that run during static initialisation find it
    // ready whatever their order.
    static TypeRegistry registry;
    return registry;
}

TypeRegistry::TypeRegistry()
{
    // Object is named as its own base, which RegisterObject turns into a null base, so AddObject
    // looks for no parent.
    RegisterObject<Object, Object>("Object");
}

TypeInfo& TypeRegistry::Add(std::string_view name, std::type_index type, TypeKind kind, const TypeInfo* base,
                            bool& added)
{
    auto existing = _byType.find(type);
    if (existing != _byType.end()) {
        if (existing->second->Name() != name) {
            throw std::logic_error("type " + existing->second->Name() + " registered again as " + std::string(name));
        }
        added = false;
        return *existing->second;
    }
    // Both conflicts are checked before anything is stored, so a refused registration leaves the
    // table unchanged.
    if (_byName.find(name) != _byName.end()) {
        throw std::logic_error("two types registered under the name " + std::string(name));
    }
    // The maps and the `_base` links hold raw pointers; separate allocation keeps them valid when
    // the vector grows.
    _types.push_back(std::make_unique<TypeInfo>(std::string(name), type, kind, base));
    TypeInfo* info = _types.back().get();
    _byName.emplace(std::string(name), info);
    _byType.emplace(type, info);
    // The new type may be a closer match for a class already resolved to one of its bases.
    _dynamicCache.clear();
    added = true;
    return *info;
}

TypeInfo& TypeRegistry::AddObject(std::string_view name, std::type_index type, const std::type_info* base,
                                  TypeInfo::Factory factory, TypeInfo::FromObject fromObject,
                                  TypeInfo::IsInstanceFn isInstance, bool& added)
{
    const TypeInfo* baseInfo = base != nullptr ? Find(*base) : nullptr;
    if (base != nullptr && baseInfo == nullptr) {
        throw std::logic_error("register the base of " + std::string(name) + " first");
    }
    TypeInfo& info = Add(name, type, TypeKind::Object, baseInfo, added);
    if (added) {
        info._factory = factory;
        info._fromObject = fromObject;
        info._isInstance = isInstance;
    }
    return info;
}

void TypeRegistry::AddEnum(std::string_view name, std::type_index type,
                           std::initializer_list<std::pair<std::string_view, long long>> values)
{
    bool added = false;
    TypeInfo& info = Add(name, type, TypeKind::Enum, nullptr, added);
    // Repeating the registration keeps the first list of values and ignores the new one.
    if (added) {
        for (const auto& [valueName, value] : values) {
            info._enumValues.emplace_back(std::string(valueName), value);
        }
    }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const
{
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const
{
    auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::OfObject(const Object& object) const
{
    std::type_index dynamicType(typeid(object));
    auto cached = _dynamicCache.find(dynamicType);
    if (cached != _dynamicCache.end()) {
        return *cached->second;
    }
    // The class itself, or else the registered Object type deepest in the lineage that the object
    // is an instance of.
    const TypeInfo* best = Find(dynamicType);
    if (best == nullptr) {
        best = Find<Object>();
        std::size_t bestDepth = 0;
        for (const auto& type : _types) {
            if (type->Kind() != TypeKind::Object || type->_isInstance == nullptr || !type->_isInstance(&object)) {
                continue;
            }
            std::size_t depth = type->Lineage().size();
            // Lineage counts the type itself, so Object has depth 1 and a type directly below it
            // 2, and the deeper one wins. On equal depth the type registered first stays.
            if (depth > bestDepth) {
                best = type.get();
                bestDepth = depth;
            }
        }
    }
    _dynamicCache.emplace(dynamicType, best);
    return *best;
}

std::string TypeRegistry::NameOf(std::type_index type) const
{
    const TypeInfo* info = Find(type);
    return info != nullptr ? info->Name() : std::string(type.name());
}

} // namespace Tarnwick::Engine
