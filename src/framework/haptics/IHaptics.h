#pragma once

#include "framework/haptics/HapticType.h"
#include "framework/services/IService.h"

namespace Tarnwick::Framework {

// What plays vibration feedback: by kind (Trigger) or through the entry of each kind, behind an
// on/off state of its own (SetActive).
class IHaptics : public IService {
public:
    virtual void SetActive(bool status) = 0;
    virtual void Trigger(HapticType hapticType) = 0;
    virtual void Heavy() = 0;
    virtual void Medium() = 0;
    virtual void Light() = 0;
    virtual void Success() = 0;
    virtual void Failure() = 0;

protected:
    IHaptics() = default;
};

} // namespace Tarnwick::Framework
