#pragma once

#include <string>

namespace Tarnwick::Engine {

// One sound the headless output started: the clip (its content path, or its name when made in
// code) and the volume and pitch it was asked to play at.
struct PlayedSound {
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;

    friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

} // namespace Tarnwick::Engine
