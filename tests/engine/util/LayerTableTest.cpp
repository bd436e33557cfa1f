/*
 * Checks the two-way mapping between layer numbers and names, which is held in static state that
 * every test shares.
 */
#include "engine/util/LayerTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tarnwick::Engine {
namespace {

class LayerTableTest : public ::testing::Test {
protected:
    // Names set by one test would otherwise still be there in the next.
    void TearDown() override { LayerTable::Reset(); }
};

TEST_F(LayerTableTest, NamesMapToTheLowestLayerThatHasThem)
{
    EXPECT_EQ(LayerTable::NameToLayer("Default"), 0);
    // Two layers share a name here: lookup answers 9 while both have it, and 31 once layer 9 has
    // lost it.
    LayerTable::SetLayerName(9, "Tiles");
    LayerTable::SetLayerName(31, "Tiles");
    LayerTable::SetLayerName(4, "Water");
    EXPECT_EQ(LayerTable::NameToLayer("Tiles"), 9);
    EXPECT_EQ(LayerTable::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerTable::LayerToName(31), "Tiles");
    EXPECT_EQ(LayerTable::NameToLayer("tiles"), -1);
    EXPECT_EQ(LayerTable::NameToLayer(""), -1); // unnamed layers are not found by the empty name

    LayerTable::SetLayerName(9, "");
    EXPECT_EQ(LayerTable::NameToLayer("Tiles"), 31);
    LayerTable::Reset();
    EXPECT_EQ(LayerTable::NameToLayer("Water"), -1);
    EXPECT_EQ(LayerTable::LayerToName(0), "Default");
}

TEST_F(LayerTableTest, LayersOutsideTheTableFail)
{
    // Valid layers run from 0 to 31, so -1 and 32 are the nearest misses on either side.
    for (std::int32_t layer : {-1, 32, 1000}) {
        EXPECT_THROW(LayerTable::SetLayerName(layer, "x"), std::out_of_range) << layer;
        EXPECT_THROW(LayerTable::LayerToName(layer), std::out_of_range) << layer;
    }
}

} // namespace
} // namespace Tarnwick::Engine
