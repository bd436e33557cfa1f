/*
 * Resolves a member kind and name against an object's registered type, then reads the member,
 * gives its text or reports its type. Fields are read through FieldPathReader, while methods and
 * properties share one lookup that differs only in whether a result is required. GetText builds on
 * GetValue, so both reach the member in the same way.
 */
#include "framework/conditions/MemberInfoSet.h"

#include "engine/core/Object.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/conditions/ValueText.h"
#include "framework/listeners/FieldPathReader.h"
#include "framework/listeners/MethodLookup.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace Tarnwick::Framework {

namespace {

// The parameterless method that `kind` names on `type`; throws when the type registers none.
const Engine::MethodInfo& RequireMethod(const Engine::TypeInfo& type, const std::string& name, MemberType kind)
{
    // A registered method without parameter or result is therefore accepted as METHOD but refused
    // as PROPERTY.
    const bool needsResult = kind == MemberType::PROPERTY;
    const auto fits = [needsResult](const Engine::MethodInfo& candidate) {
        return !candidate.HasArgument() && (!needsResult || candidate.ReturnsValue());
    };
    const Engine::MethodInfo* method = MethodLookup::Find(type, name, fits);
    if (method == nullptr) {
        throw std::invalid_argument(type.Name() + " has no registered method \"" + name + "\" without a parameter" +
                                    (needsResult ? " that returns a value" : ""));
    }
    return *method;
}

const Engine::FieldInfo& RequireField(const Engine::TypeInfo& type, const std::string& name)
{
    const Engine::FieldInfo* field = type.FindField(name);
    if (field == nullptr) {
        throw std::invalid_argument(type.Name() + " has no registered field \"" + name + "\"");
    }
    return *field;
}

} // namespace

Engine::Value MemberInfoSet::GetValue(Engine::Object& object) const
{
    switch (memberType) {
    case MemberType::FIELD: {
        // The reader starts from a value, so the object is wrapped in a reference of the general
        // Object type, and the same type is stated in the start point below.
        const Engine::Value start = Engine::Value::Of(Engine::Ref<Engine::Object>(&object));
        // The whole name is one path step: nothing here splits it at dots, so "a.b" would be
        // looked up as a single name.
        const std::vector<std::string> path{memberName};
        return FieldPathReader::Read({start, nullptr, typeid(Engine::Ref<Engine::Object>)}, path, 0);
    }
    case MemberType::METHOD:
    case MemberType::PROPERTY: {
        const Engine::MethodInfo& method = RequireMethod(object.GetTypeInfo(), memberName, memberType);
        // The method may be registered on a base type, so the call goes through the instance its
        // owning type provides rather than through `object` directly.
        return method.Invoke(method.Owner().InstanceOf(object));
    }
    }
    // Reached only when memberType holds a number outside the three enumerators, since each case
    // above returns or throws.
    return Engine::Value::Of(std::string());
}

std::string MemberInfoSet::GetText(Engine::Object* object) const
{
    // A value without a text form makes ValueText throw, so this can fail even when the member
    // exists.
    return object == nullptr ? std::string() : ValueText::Of(GetValue(*object));
}

// Only looks the member up and never calls it, so asking for the type does not run the method.
std::type_index MemberInfoSet::GetReturnType(const Engine::Object& object) const
{
    switch (memberType) {
    case MemberType::FIELD:
        return RequireField(object.GetTypeInfo(), memberName).ValueType();
    case MemberType::METHOD:
    case MemberType::PROPERTY:
        return RequireMethod(object.GetTypeInfo(), memberName, memberType).ResultType();
    }
    return typeid(void);
}

bool MemberInfoSet::Equals(const char* other) const
{
    // Must come before the string_view is built, because building one from a null pointer is
    // undefined behaviour.
    if (other == nullptr) {
        throw std::invalid_argument("other");
    }
    return Equals(std::string_view(other));
}

std::size_t MemberInfoSet::GetHashCode() const
{
    return std::hash<std::string>()(memberName);
}

void MemberInfoSet::Register(Engine::TypeRegistry& registry)
{
    // The enumeration goes first because the record's memberType field is of that type.
    registry.RegisterEnum<MemberType>("MemberType", {{"FIELD", 0}, {"METHOD", 1}, {"PROPERTY", 2}});
    registry.RegisterRecord<MemberInfoSet>("MemberInfoSet")
        .Field("memberType", &MemberInfoSet::memberType)
        .Field("memberName", &MemberInfoSet::memberName);
}

} // namespace Tarnwick::Framework
