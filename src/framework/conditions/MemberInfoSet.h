#pragma once

#include "engine/reflection/Value.h"
#include "framework/conditions/MemberType.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>

namespace Tarnwick::Engine {
class Object;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// Names one member of an asset object, as a designer picks it: its kind and its name. The member
// is reached through the object's registered type (its dynamic type and its bases), so only what
// a type registers can be read:
//   FIELD     a registered field, read by name (FieldPathReader);
//   METHOD    a registered method without a parameter, called;
//   PROPERTY  a registered method without a parameter that returns a value (the registry's form of
//             a property reader), called.
//
//     "_memberInfoSet": {"memberType": "PROPERTY", "memberName": "CurrentLevel"}
//
// Two sets are equal when their member names are, whatever their kinds.
class MemberInfoSet {
public:
    MemberType memberType = MemberType::FIELD;
    std::string memberName;

    // The member's value on `object`: the field's value, or what the method returns (nothing for
    // a method returning nothing). A kind outside the enumeration gives the empty text. A member
    // the object's type does not register throws std::invalid_argument naming it and the type.
    Engine::Value GetValue(Engine::Object& object) const;
    // The text form (ValueText) of GetValue; the empty text when `object` is nullptr.
    std::string GetText(Engine::Object* object) const;
    // The field's type, or the method's result type; void for a kind outside the enumeration.
    // Throws like GetValue for a member the type does not register.
    std::type_index GetReturnType(const Engine::Object& object) const;

    bool Equals(std::string_view other) const { return memberName == other; }
    // Throws std::invalid_argument("other") when `other` is nullptr.
    bool Equals(const char* other) const;
    bool Equals(const MemberInfoSet& other) const { return memberName == other.memberName; }
    // Built from memberName alone, so equal sets hash alike.
    std::size_t GetHashCode() const;

    friend bool operator==(const MemberInfoSet& set, std::string_view text) { return set.Equals(text); }
    friend bool operator!=(const MemberInfoSet& set, std::string_view text) { return !set.Equals(text); }
    friend bool operator==(const MemberInfoSet& set, const MemberInfoSet& other) { return set.Equals(other); }
    friend bool operator!=(const MemberInfoSet& set, const MemberInfoSet& other) { return !set.Equals(other); }

    // Registers the enumeration "MemberType" and the record "MemberInfoSet" with its two fields.
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
