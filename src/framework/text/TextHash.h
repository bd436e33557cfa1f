#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick::Framework {

// The 32-bit text hash that content ids and level seeds are made from. It walks the text's
// UTF-16 code units with two 33-times-XOR accumulators started at 5381, one over the even
// positions and one over the odd, stopping at the end or at the first zero unit, and returns
// (h1 + h2 * 1566083941) mod 2^32 as a signed 32-bit integer. The same text always gives the same
// value on every platform, so ids generated into source code and seeds stored in content stay
// valid.
class TextHash {
public:
    // `text` is UTF-8; malformed sequences count as U+FFFD.
    static std::int32_t Of(std::string_view text);
};

} // namespace Tarnwick::Framework
