#include "framework/text/TextHash.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Framework {
namespace {

TEST(TextHashTest, GivesTheFixedValuesOverUtf16Units)
{
    struct Case {
        std::string text;
        std::int32_t hash;
    };
    const Case cases[] = {
        {"OnGrabTile1", 1211395608},
        {"OnGrabTile2", 1211395609},
        {"OnGrabTile3", 1211395610},
        {"", 371857150},
        {"a", 372029373},
        {"Level 7", -331763075},
        {"h\xC3\xA9llo", 1546290286},         // é is one UTF-16 unit
        {"tile\xF0\x9F\x98\x80", 1043262669}, // an emoji is a surrogate pair
        {std::string("ab\0cd", 5), 1093630535}, // the walk stops at the first zero unit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextHash::Of(c.text), c.hash) << c.text;
    }
    EXPECT_EQ(TextHash::Of("ab"), 1093630535);
}

TEST(TextHashTest, MalformedUtf8CountsAsReplacementCharacters)
{
    EXPECT_EQ(TextHash::Of("\xFF"), TextHash::Of("\xEF\xBF\xBD"));
    EXPECT_EQ(TextHash::Of("a\xC3"), TextHash::Of("a\xEF\xBF\xBD"));
}

} // namespace
} // namespace Tarnwick::Framework
