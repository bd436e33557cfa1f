#pragma once

namespace Tarnwick::Framework {

// What became of an ad request.
enum class AdsResultStatus {
    Open = 0,
    Success = 1,
    Complete = 2,
    Fail = 3,
    Close = 4,
    Unavailable = 5,
};

} // namespace Tarnwick::Framework
