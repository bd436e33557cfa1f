/*
 * Checks service lifetimes from two sides: each listed service class has its own name in the type
 * registry and the expected ServiceType in ServiceContainer, and the lifetime values can be looked
 * up by their names. Both tests read the shared registry, so they rely on the suite set-up having
 * filled it first.
 */
#include "framework/FrameworkTypes.h"
#include "framework/progress/LevelService.h"
#include "framework/progress/MultiplierService.h"
#include "framework/progress/ScoreService.h"
#include "framework/services/ServiceContainer.h"
#include "framework/services/ServiceType.h"
#include "framework/services/ServiceTypes.h"

#include "engine/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace Tarnwick::Framework {
namespace {

class ServiceDeclarationsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterFrameworkTypes();
        RegisterServiceTypes();
        // The repeated call puts the tests on a registry that has been through this registration
        // twice, so they also cover calling it again.
        RegisterServiceTypes();
    }
};

TEST_F(ServiceDeclarationsTest, TheFrameworksPlainServicesDeclareTheirLifetimes)
{
    const struct {
        const char* name;
        std::type_index type;
        ServiceType declared;
    } services[] = {
        {"LevelService", typeid(LevelService), ServiceType::SINGLE},
        {"MultiplierService", typeid(MultiplierService), ServiceType::SECTION},
        {"ScoreService", typeid(ScoreService), ServiceType::SECTION},
    };
    for (const auto& service : services) {
        SCOPED_TRACE(service.name);
        EXPECT_EQ(Engine::TypeRegistry::Instance().NameOf(service.type), service.name);
        EXPECT_EQ(ServiceContainer::DeclaredServiceType(service.type), service.declared);
    }
}

TEST_F(ServiceDeclarationsTest, TheLifetimesAreNamedForContent)
{
    const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find("ServiceType");
    ASSERT_NE(type, nullptr);
    const struct {
        const char* name;
        ServiceType value;
    } values[] = {{"SINGLE", ServiceType::SINGLE}, {"INSTANCE", ServiceType::INSTANCE}, {"SECTION", ServiceType::SECTION}};
    for (const auto& value : values) {
        long long read = -1;
        // A missing name ends the test here, so read is compared only after a lookup that
        // succeeded.
        ASSERT_TRUE(type->TryGetEnumValue(value.name, read)) << value.name;
        EXPECT_EQ(read, static_cast<long long>(value.value)) << value.name;
    }
}

} // namespace
} // namespace Tarnwick::Framework
