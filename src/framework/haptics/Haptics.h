#pragma once

#include "framework/haptics/IHaptics.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A stand-in haptics engine that vibrates nothing: each entry writes its kind to the debug log
// ("Light", "Medium", "Haeavy", "Success", "Failure"), and Trigger calls the entry of its kind
// while active. For builds and editors without a vibrator.
class Haptics final : public IHaptics {
public:
    void SetActive(bool status) override { _active = status; }
    bool IsActive() const { return _active; }

    // Nothing while inactive; otherwise the entry of that kind. A value that is no kind is written
    // to the debug log as an error.
    void Trigger(HapticType hapticType) override;
    void Heavy() override;
    void Medium() override;
    void Light() override;
    void Success() override;
    void Failure() override;

    // Registers the record "Haptics" with its field "_active".
    static void Register(Engine::TypeRegistry& registry);

private:
    bool _active = true;
};

} // namespace Tarnwick::Framework
