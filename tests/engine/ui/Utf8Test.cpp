/*
 * Feeds valid and malformed byte strings to the decoder and checks that every byte of a bad
 * sequence becomes one replacement character, with decoding resuming at the very next byte.
 */
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

TEST(Utf8Test, ReadsCharactersAndReplacesMalformedSequences)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> expected;
    };
    const char32_t bad = Utf8::replacement;
    // Literals such as "\x80" "a" are split in two because a hex escape takes in every hex digit
    // that follows, so "\x80a" would be one escape.
    const Case cases[] = {
        {"ascii", "Ab", {U'A', U'b'}},
        {"two bytes", "\xc3\xa9", {U'\u00e9'}},
        {"three bytes", "\xe2\x82\xac", {U'\u20ac'}},
        {"four bytes", "\xf0\x9f\x98\x80", {U'\U0001F600'}},
        {"stray continuation", "\x80" "a", {bad, U'a'}},
        {"cut short", "a\xe2\x82", {U'a', bad, bad}},
        {"broken continuation", "\xc3" "a", {bad, U'a'}},
        {"overlong", "\xc0\xaf", {bad, bad}},
        {"surrogate", "\xed\xa0\x80", {bad, bad, bad}},
        {"beyond unicode", "\xf4\x90\x80\x80", {bad, bad, bad, bad}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> read;
        // The loop header has no step: Next must move at forward itself, or the loop would not
        // end.
        for (std::size_t at = 0; at < c.text.size();) {
            read.push_back(Utf8::Next(c.text, at));
        }
        EXPECT_EQ(read, c.expected) << c.name;
    }
}

} // namespace
} // namespace Tarnwick::Engine
