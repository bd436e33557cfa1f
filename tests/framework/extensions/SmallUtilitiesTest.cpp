/*
 * Runs small stateless helpers against tables of inputs and results: ordinal text, layer bit
 * masks, edits of one vector component and a closed range test. Most of them need no setup.
 * Looking up a layer by name is the exception, because it reads the engine's shared LayerTable, so
 * those tests use a fixture that names a layer beforehand and resets the table afterwards.
 */
#include "framework/extensions/IntExtensions.h"
#include "framework/extensions/LayerMaskExtensions.h"
#include "framework/extensions/Utils.h"
#include "framework/extensions/VectorExtensions.h"
#include "framework/extensions/VectorIntExtensions.h"

#include "engine/util/LayerTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {
namespace {

TEST(IntExtensionsTest, ToOrdinalStringAddsTheEnglishSuffixFromOneUp)
{
    struct Case {
        std::int32_t number;
        const char* text;
    };
    // The last two digits decide before the last one does: 101 ends in 01 and takes "st", while
    // 111 and 1013 end in 11 and 13 and take "th". Zero and negative numbers stay bare. The
    // smallest 32-bit value is included because its positive counterpart does not fit in the type.
    const Case cases[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {10, "10th"},   {11, "11th"},
        {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},   {101, "101st"},
        {111, "111th"}, {112, "112th"}, {1013, "1013th"}, {0, "0"},     {-5, "-5"},     {-21, "-21"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"}, {2147483647, "2147483647th"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntExtensions::ToOrdinalString(c.number), c.text);
    }
}

TEST(LayerMaskExtensionsTest, MasksSetTheBitOfTheLayerModulo32)
{
    struct Case {
        std::int32_t layer;
        std::uint32_t mask;
    };
    // Layer 37 leaves 5 and gives 1 << 5 = 32, while -1 counts as layer 31 and -32 as layer 0. The
    // reduction has to come before the shift, since C++ does not define shifting a 32-bit value by
    // a negative amount or by 32 and more.
    const Case cases[] = {{0, 1U}, {5, 32U}, {31, 0x80000000U}, {32, 1U}, {37, 32U}, {-1, 0x80000000U}, {-32, 1U}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMaskExtensions::GetMask(c.layer), c.mask) << c.layer;
        EXPECT_TRUE(LayerMaskExtensions::HasLayer(c.mask, c.layer)) << c.layer;
        // The complement has all the other 31 bits set, so this fails if HasLayer merely tests the
        // mask for being non-zero.
        EXPECT_FALSE(LayerMaskExtensions::HasLayer(~c.mask, c.layer)) << c.layer;
    }
}

class LayerNameTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::LayerTable::SetLayerName(8, "Board"); }
    // The table outlives the test, so without the reset the name "Board" would still be there for
    // later tests in the same process.
    void TearDown() override { Engine::LayerTable::Reset(); }
};

TEST_F(LayerNameTest, HasLayerByNameUsesTheEnginesLayerTable)
{
    const std::uint32_t mask = LayerMaskExtensions::GetMask(8) | LayerMaskExtensions::GetMask(0);
    EXPECT_TRUE(LayerMaskExtensions::HasLayer(mask, "Board"));
    // The fixture does not set this name; the table itself supplies "Default" for layer 0.
    EXPECT_TRUE(LayerMaskExtensions::HasLayer(mask, "Default"));
    EXPECT_FALSE(LayerMaskExtensions::HasLayer(LayerMaskExtensions::GetMask(0), "Board"));
}

TEST_F(LayerNameTest, HasLayerByAnUnknownNameFailsNamingIt)
{
    try {
        // With all 32 bits set no layer can be missing from the mask, so a failure here can only
        // come from the name lookup.
        LayerMaskExtensions::HasLayer(0xFFFFFFFFU, "Water");
        ADD_FAILURE() << "an unknown layer name was accepted";
    } catch (const std::invalid_argument& error) {
        // The message must contain the name in quotation marks, so that the log shows which lookup
        // went wrong.
        EXPECT_NE(std::string(error.what()).find("\"Water\""), std::string::npos) << error.what();
    }
    EXPECT_THROW(LayerMaskExtensions::HasLayer(0xFFFFFFFFU, ""), std::invalid_argument);
}

TEST(VectorExtensionsTest, EachEditChangesOnlyItsComponent)
{
    // The three components differ, so an edit that lands on the wrong axis or swaps two of them is
    // noticed. These small whole numbers are exact in floating point, which makes comparing with
    // == reliable here.
    const glm::vec3 v(2.0F, 3.0F, 4.0F);
    EXPECT_EQ(VectorExtensions::ScaleX(v, 2.0F), glm::vec3(4.0F, 3.0F, 4.0F));
    EXPECT_EQ(VectorExtensions::ScaleY(v, 2.0F), glm::vec3(2.0F, 6.0F, 4.0F));
    EXPECT_EQ(VectorExtensions::ScaleZ(v, 2.0F), glm::vec3(2.0F, 3.0F, 8.0F));
    EXPECT_EQ(VectorExtensions::AddX(v, 1.0F), glm::vec3(3.0F, 3.0F, 4.0F));
    EXPECT_EQ(VectorExtensions::AddY(v, 1.0F), glm::vec3(2.0F, 4.0F, 4.0F));
    EXPECT_EQ(VectorExtensions::AddZ(v, 1.0F), glm::vec3(2.0F, 3.0F, 5.0F));
    EXPECT_EQ(VectorExtensions::WithX(v, 9.0F), glm::vec3(9.0F, 3.0F, 4.0F));
    EXPECT_EQ(VectorExtensions::WithY(v, 9.0F), glm::vec3(2.0F, 9.0F, 4.0F));
    EXPECT_EQ(VectorExtensions::WithZ(v, 9.0F), glm::vec3(2.0F, 3.0F, 9.0F));

    // The two-component overloads are separate functions and need their own checks; there is no Z
    // edit for them.
    const glm::vec2 w(2.0F, 3.0F);
    EXPECT_EQ(VectorExtensions::ScaleX(w, 3.0F), glm::vec2(6.0F, 3.0F));
    EXPECT_EQ(VectorExtensions::ScaleY(w, 3.0F), glm::vec2(2.0F, 9.0F));
    EXPECT_EQ(VectorExtensions::AddX(w, -1.0F), glm::vec2(1.0F, 3.0F));
    EXPECT_EQ(VectorExtensions::AddY(w, -1.0F), glm::vec2(2.0F, 2.0F));
    EXPECT_EQ(VectorExtensions::WithX(w, 0.0F), glm::vec2(0.0F, 3.0F));
    EXPECT_EQ(VectorExtensions::WithY(w, 0.0F), glm::vec2(2.0F, 0.0F));
}

TEST(VectorExtensionsTest, IntegerEditsChangeOnlyTheirComponent)
{
    // A negative factor flips the sign of the chosen component only, as in 3 * -2 = -6 for Y, and
    // setting a component to 0 must not be mistaken for leaving it alone.
    const glm::ivec3 v(2, 3, 4);
    EXPECT_EQ(VectorIntExtensions::ScaleX(v, -2), glm::ivec3(-4, 3, 4));
    EXPECT_EQ(VectorIntExtensions::ScaleY(v, -2), glm::ivec3(2, -6, 4));
    EXPECT_EQ(VectorIntExtensions::ScaleZ(v, -2), glm::ivec3(2, 3, -8));
    EXPECT_EQ(VectorIntExtensions::AddX(v, 5), glm::ivec3(7, 3, 4));
    EXPECT_EQ(VectorIntExtensions::AddY(v, 5), glm::ivec3(2, 8, 4));
    EXPECT_EQ(VectorIntExtensions::AddZ(v, 5), glm::ivec3(2, 3, 9));
    EXPECT_EQ(VectorIntExtensions::WithX(v, 0), glm::ivec3(0, 3, 4));
    EXPECT_EQ(VectorIntExtensions::WithY(v, 0), glm::ivec3(2, 0, 4));
    EXPECT_EQ(VectorIntExtensions::WithZ(v, 0), glm::ivec3(2, 3, 0));

    const glm::ivec2 w(2, 3);
    EXPECT_EQ(VectorIntExtensions::ScaleX(w, 4), glm::ivec2(8, 3));
    EXPECT_EQ(VectorIntExtensions::ScaleY(w, 4), glm::ivec2(2, 12));
    EXPECT_EQ(VectorIntExtensions::AddX(w, 1), glm::ivec2(3, 3));
    EXPECT_EQ(VectorIntExtensions::AddY(w, 1), glm::ivec2(2, 4));
    EXPECT_EQ(VectorIntExtensions::WithX(w, 7), glm::ivec2(7, 3));
    EXPECT_EQ(VectorIntExtensions::WithY(w, 7), glm::ivec2(2, 7));
}

TEST(UtilsTest, IsBetweenIncludesBothEnds)
{
    EXPECT_TRUE(Utils::IsBetween(1.0F, 1.0F, 2.0F));
    EXPECT_TRUE(Utils::IsBetween(2.0F, 1.0F, 2.0F));
    EXPECT_FALSE(Utils::IsBetween(0.99F, 1.0F, 2.0F));
    EXPECT_FALSE(Utils::IsBetween(2.01F, 1.0F, 2.0F));
    // Reversed bounds are not swapped: 1.5 is below the lower bound of 2, so the answer is false
    // although it lies between the two numbers.
    EXPECT_FALSE(Utils::IsBetween(1.5F, 2.0F, 1.0F));
}

} // namespace
} // namespace Tarnwick::Framework
