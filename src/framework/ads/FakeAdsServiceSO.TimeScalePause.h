#pragma once

#include "framework/ads/FakeAdsServiceSO.h"

namespace Tarnwick::Engine {
class Time;
}

namespace Tarnwick::Framework {

// Holds a clock's time scale at 0 while simulated ads cover the game: the first Begin remembers
// the scale and stops the clock, each End gives one hold back, and the last End restores the scale
// remembered. A hold begun without a clock counts, but there is nothing to stop or restore.
class FakeAdsServiceSO::TimeScalePause {
public:
    void Begin(Engine::Time* time);
    void End();

    bool IsHolding() const { return _holds > 0; }

private:
    Engine::Time* _time = nullptr;
    float _scaleBefore = 1.0f;
    int _holds = 0;
};

} // namespace Tarnwick::Framework
