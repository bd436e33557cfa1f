/*
 * Checks that RegisterConditionTypes puts the enums, records and object types used by conditions
 * into the shared type registry, by looking up each name and comparing its kind and creatability
 * with a table.
 */
#include "framework/conditions/ConditionTypes.h"

#include "engine/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

namespace Tarnwick::Framework {
namespace {

TEST(ConditionTypesTest, RegistersEveryConditionTypeForContentAndCanBeCalledAgain)
{
    RegisterConditionTypes();
    // The second call must neither fail nor spoil what the first one registered, since the lookups
    // below all come after it.
    RegisterConditionTypes();
    struct Case {
        const char* name;
        Engine::TypeKind kind;
        bool creatable;
    };
    // Of the object types only PropertyTextUIBase cannot be created from content; the enums and
    // records are not creatable either.
    const Case cases[] = {
        {"ComparationType", Engine::TypeKind::Enum, false},
        {"MemberType", Engine::TypeKind::Enum, false},
        {"BooleanValueEvaluator.Parameter.InnerType", Engine::TypeKind::Enum, false},
        {"MemberInfoSet", Engine::TypeKind::Record, false},
        {"BooleanValueEvaluator.Parameter", Engine::TypeKind::Record, false},
        {"IntValueEvaluator", Engine::TypeKind::Object, true},
        {"CurrencyCondition", Engine::TypeKind::Object, true},
        {"BooleanValueEvaluator", Engine::TypeKind::Object, true},
        {"DataHolder", Engine::TypeKind::Object, true},
        {"PropertyTextUIBase", Engine::TypeKind::Object, false},
        {"PropertyTextUI", Engine::TypeKind::Object, true},
        {"PropertyTextUILegacy", Engine::TypeKind::Object, true},
    };
    for (const Case& c : cases) {
        const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find(c.name);
        // Fatal, because the two checks below dereference type.
        ASSERT_NE(type, nullptr) << c.name;
        EXPECT_EQ(type->Kind(), c.kind) << c.name;
        EXPECT_EQ(type->CanCreate(), c.creatable) << c.name;
    }
}

} // namespace
} // namespace Tarnwick::Framework
