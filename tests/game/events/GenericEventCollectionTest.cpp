/*
 * Pins the name and numeric id of three generated events, and checks that the first does not equal
 * an empty event.
 */
#include "game/events/GenericEventCollection.g.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace Tarnwick::Game {
namespace {

TEST(GenericEventCollectionTest, TheGeneratedEventsCarryTheFixedIdsOfTheirNames)
{
    struct Case {
        // A reference, so the events must be declared before the table and outlive it, as the
        // test's locals do.
        const Framework::IGenericEvent& event;
        std::string_view name;
        std::int32_t id;
    };
    const OnGrabTile1Event first;
    const OnGrabTile2Event second;
    const OnGrabTile3Event third;
    const Case cases[] = {
        {first, "OnGrabTile1", 1211395608},
        {second, "OnGrabTile2", 1211395609},
        {third, "OnGrabTile3", 1211395610},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.event.Name(), c.name);
        EXPECT_EQ(c.event.Id(), c.id) << c.name;
    }
    EXPECT_FALSE(first.Equals(Framework::EmptyEvent()));
}

} // namespace
} // namespace Tarnwick::Game
