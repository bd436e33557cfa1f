#pragma once

#include "framework/haptics/IHaptics.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The haptics engine that vibrates: each kind plays the haptics library's preset of that kind
// (Engine::HapticFeedback: light, medium and heavy impact, success, failure), and SetActive sets
// the library's program-wide switch. It keeps no state and has no gate of its own.
class PresetHapticsEngine final : public IHaptics {
public:
    void SetActive(bool status) override;
    // A value that is no kind is written to the debug log as an error and plays nothing.
    void Trigger(HapticType hapticType) override;
    void Heavy() override { Trigger(HapticType::HEAVY); }
    void Medium() override { Trigger(HapticType::MEDIUM); }
    void Light() override { Trigger(HapticType::LIGHT); }
    void Success() override { Trigger(HapticType::SUCCESS); }
    void Failure() override { Trigger(HapticType::FAIL); }

    // Registers the record "PresetHapticsEngine" (no fields).
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
