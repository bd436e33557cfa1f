/*
 * Checks that the tool types can be found by their content names after registration, and which of
 * them content may create.
 */
#include "framework/tools/ToolTypes.h"

#include "engine/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

namespace Tarnwick::Framework {
namespace {

TEST(ToolTypesTest, RegistersEveryToolTypeForContentAndCanBeCalledAgain)
{
    RegisterToolTypes();
    // The second call must be harmless, since each test suite that needs the types registers them
    // itself.
    RegisterToolTypes();
    struct Case {
        const char* name;
        bool creatable;
    };
    // Types marked false are registered and can be looked up by name, but cannot be created
    // themselves.
    const Case cases[] = {
        {"SpawnerPoolConfigSO", false},  {"SpawnerPoolConfigSO.AutoRecycler", true},
        {"Spawner", true},               {"CoroutineHelper.Helper", true},
        {"SetFramerateTarget", true},    {"LabeledButtonBase", false},
        {"LabeledButton", true},         {"LabeledRichTextButton", true},
        {"MeshCombiner", true},
    };
    for (const Case& c : cases) {
        const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find(c.name);
        // Stops the test here, since the next line uses the pointer.
        ASSERT_NE(type, nullptr) << c.name;
        EXPECT_EQ(type->CanCreate(), c.creatable) << c.name;
    }
}

} // namespace
} // namespace Tarnwick::Framework
