// Auto-generated file. Do not edit.
#pragma once

#include "framework/events/EmptyEvent.h"
#include "framework/events/IGenericEvent.h"

#include <cstdint>
#include <string_view>

namespace Tarnwick::Game {

struct OnGrabTile1Event final : Framework::IGenericEvent {
    std::int32_t Id() const override { return 1211395608; }
    std::string_view Name() const override { return "OnGrabTile1"; }
    bool Equals(const Framework::EmptyEvent& other) const { return other.Id() == Id(); }
};

struct OnGrabTile2Event final : Framework::IGenericEvent {
    std::int32_t Id() const override { return 1211395609; }
    std::string_view Name() const override { return "OnGrabTile2"; }
    bool Equals(const Framework::EmptyEvent& other) const { return other.Id() == Id(); }
};

struct OnGrabTile3Event final : Framework::IGenericEvent {
    std::int32_t Id() const override { return 1211395610; }
    std::string_view Name() const override { return "OnGrabTile3"; }
    bool Equals(const Framework::EmptyEvent& other) const { return other.Id() == Id(); }
};

} // namespace Tarnwick::Game
