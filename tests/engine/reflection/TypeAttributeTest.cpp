/*
 * Checks how attributes are looked up along a type's bases, and what the registry says about a
 * plain class. The tests share the one TypeRegistry instance and call RegisterTestTypes first, so
 * the same registrations run again with each test and must change nothing on a repeat. Lookups
 * then go by registered name or by C++ type, and a null result stands for an attribute that
 * neither the type nor a base carries.
 */
#include "engine/reflection/TypeRegistry.h"

#include "engine/EngineTypes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Tarnwick::Engine::TypeAttributeTesting {

struct Lifetime {
    int value;
};
struct Label {
    std::string text;
};

class Declared : public Object {};
class Inheriting : public Declared {};
class Overriding : public Declared {};
class Bare : public Object {};
class Plain {};
class Unregistered {};

void RegisterTestTypes()
{
    RegisterEngineTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.RegisterObject<Declared, Object>("AttributeTestDeclared")
        .Attribute(Lifetime{1})
        .Attribute(Label{"declared"})
        .Attribute(Lifetime{2}); // replaces the first
    // With no attributes of its own, this type must answer with Declared's: lifetime 2 and label
    // "declared".
    registry.RegisterObject<Inheriting, Declared>("AttributeTestInheriting");
    // Lookup goes by attribute type: the lifetime found is 3, while the label still comes from
    // Declared.
    registry.RegisterObject<Overriding, Declared>("AttributeTestOverriding").Attribute(Lifetime{3});
    registry.RegisterObject<Bare, Object>("AttributeTestBare");
    registry.RegisterClass<Plain>("AttributeTestPlain").Attribute(Lifetime{4});
    // Registering again declares nothing new.
    registry.RegisterObject<Declared, Object>("AttributeTestDeclared").Attribute(Lifetime{9});
    // Plain had no Label before, and the table below expects none, so a repeat may not add an
    // attribute of a new type either.
    registry.RegisterClass<Plain>("AttributeTestPlain").Attribute(Label{"late"});
}

struct AttributeCase {
    const char* type;
    // Empty means that FindAttribute must return null.
    std::optional<int> lifetime;
    std::optional<std::string> label;
};

TEST(TypeAttributeTest, ATypeCarriesItsOwnAttributesElseItsNearestBasesOnes)
{
    RegisterTestTypes();
    const AttributeCase cases[] = {
        {"AttributeTestDeclared", 2, "declared"},
        {"AttributeTestInheriting", 2, "declared"},
        {"AttributeTestOverriding", 3, "declared"},
        {"AttributeTestBare", std::nullopt, std::nullopt},
        {"AttributeTestPlain", 4, std::nullopt},
    };
    for (const AttributeCase& expected : cases) {
        SCOPED_TRACE(expected.type);
        const TypeInfo* type = TypeRegistry::Instance().Find(expected.type);
        ASSERT_NE(type, nullptr);
        const Lifetime* lifetime = type->FindAttribute<Lifetime>();
        const Label* label = type->FindAttribute<Label>();
        EXPECT_EQ(lifetime != nullptr ? std::optional<int>(lifetime->value) : std::nullopt, expected.lifetime);
        EXPECT_EQ(label != nullptr ? std::optional<std::string>(label->text) : std::nullopt, expected.label);
    }
}

TEST(TypeAttributeTest, APlainClassIsKnownByNameButCannotBeCreated)
{
    RegisterTestTypes();
    const TypeInfo* plain = TypeRegistry::Instance().Find<Plain>();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Kind(), TypeKind::Class);
    EXPECT_EQ(plain->Name(), "AttributeTestPlain");
    EXPECT_FALSE(plain->CanCreate());
}

TEST(TypeAttributeTest, QualifiedNamesSpellTheNamespaces)
{
    RegisterTestTypes();
    // Registered or not, the C++ name is given, not the registered one.
    EXPECT_EQ(TypeRegistry::QualifiedName<Plain>(), "Tarnwick::Engine::TypeAttributeTesting::Plain");
    EXPECT_EQ(TypeRegistry::QualifiedName<Unregistered>(), "Tarnwick::Engine::TypeAttributeTesting::Unregistered");
}

} // namespace Tarnwick::Engine::TypeAttributeTesting
