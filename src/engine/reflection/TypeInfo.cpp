/*
 * Answers questions about a registered type by walking from it along the `_base` pointers up to
 * the root, and collects its members while it is being registered. Member searches look at the
 * nearest type first, so a derived field or method hides one of the same name in a base. The
 * editor hooks run in the opposite order, root first, by way of Lineage. Lookups return pointers
 * into the containers held here, so a result belongs to the TypeInfo that declares it.
 */
#include "engine/reflection/TypeInfo.h"

#include "engine/reflection/CppTypeNames.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace Tarnwick::Engine {

bool TypeInfo::IsA(const TypeInfo& other) const
{
    for (const TypeInfo* type = this; type != nullptr; type = type->_base) {
        // Comparing addresses is enough, because the registry keeps one TypeInfo per C++ type and
        // a TypeInfo cannot be copied.
        if (type == &other) {
            return true;
        }
    }
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const
{
    for (const TypeInfo* type = this; type != nullptr; type = type->_base) {
        for (const FieldInfo& field : type->_fields) {
            if (field.Name() == name) {
                return &field;
            }
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const
{
    for (const TypeInfo* type = this; type != nullptr; type = type->_base) {
        for (const MethodInfo& method : type->_methods) {
            if (method.Name() == name) {
                return &method;
            }
        }
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Lineage() const
{
    std::vector<const TypeInfo*> lineage;
    for (const TypeInfo* type = this; type != nullptr; type = type->_base) {
        lineage.push_back(type);
    }
    // The walk collects the most derived type first, and the hook runners below need the root
    // first.
    std::reverse(lineage.begin(), lineage.end());
    return lineage;
}

void Detail::ThrowUnconvertibleArgument(const std::string& method, const Value& argument)
{
    throw std::invalid_argument("method " + method + " cannot take " + argument.Describe());
}

void TypeInfo::AddField(std::string_view name, const FieldOperations& operations, std::ptrdiff_t offset)
{
    CppTypeNames::Note(*operations.type, operations.typeName);
    // Adding at the end of a deque leaves existing elements in place, so pointers that FindField
    // returned earlier stay valid.
    _fields.emplace_back(std::string(name), this, operations, offset);
}

void TypeInfo::AddMethod(std::string_view name, const MethodSignature& signature, MethodInfo::InvokeFn invoke,
                         const void* target, std::size_t targetSize)
{
    if (signature.hasArgument) {
        CppTypeNames::Note(*signature.argumentType, signature.argumentName);
    }
    CppTypeNames::Note(*signature.resultType, signature.resultName);
    _methods.emplace_back(std::string(name), this, signature, invoke, target, targetSize);
}

bool TypeInfo::TryGetEnumValue(std::string_view name, long long& value) const
{
    // `value` is left untouched when no entry has the name.
    for (const auto& [entryName, entryValue] : _enumValues) {
        if (entryName == name) {
            value = entryValue;
            return true;
        }
    }
    return false;
}

const std::string* TypeInfo::EnumName(long long value) const
{
    // Several names may share a value; the one registered first is returned.
    for (const auto& [entryName, entryValue] : _enumValues) {
        if (entryValue == value) {
            return &entryName;
        }
    }
    return nullptr;
}

void TypeInfo::RunOnEdit(Object& object) const
{
    for (const TypeInfo* type : Lineage()) {
        if (type->_onEdit != nullptr) {
            type->_onEdit(object);
        }
    }
}

void TypeInfo::RunBeforeSave(Object& object) const
{
    for (const TypeInfo* type : Lineage()) {
        if (type->_beforeSave != nullptr) {
            type->_beforeSave(object);
        }
    }
}

} // namespace Tarnwick::Engine
