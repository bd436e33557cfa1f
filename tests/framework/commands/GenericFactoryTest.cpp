/*
 * Checks that a factory derived from GenericFactory is constructed once, on first use, and that
 * the static Create and Build through Instance() work on that one object.
 */
#include "framework/commands/GenericFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Framework {
namespace {

int g_factoriesMade = 0;

class LabelFactory final : public GenericFactory<std::string, int, LabelFactory> {
public:
    LabelFactory() { ++g_factoriesMade; }

    std::string Build(int payload) override { return "label " + std::to_string(payload) + " of " + std::to_string(++_built); }

private:
    // Numbers the built labels; the test sees 1, 2 and 3 in turn only because one object serves
    // all three calls.
    int _built = 0;
};

TEST(GenericFactoryTest, MakesOneInstanceOnFirstUseAndBuildsThroughIt)
{
    EXPECT_EQ(g_factoriesMade, 0);

    IFactory<std::string, int>& instance = LabelFactory::Instance();
    EXPECT_EQ(g_factoriesMade, 1);
    EXPECT_EQ(&LabelFactory::Instance(), &instance);

    EXPECT_EQ(LabelFactory::Create(7), "label 7 of 1");
    EXPECT_EQ(instance.Build(8), "label 8 of 2");
    EXPECT_EQ(LabelFactory::Create(9), "label 9 of 3");
    EXPECT_EQ(g_factoriesMade, 1);
}

} // namespace
} // namespace Tarnwick::Framework
