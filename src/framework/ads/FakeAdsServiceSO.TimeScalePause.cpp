/*
 * Counts overlapping holds so that only the first Begin and the last End touch the clock.
 */
#include "framework/ads/FakeAdsServiceSO.TimeScalePause.h"

#include "engine/time/Time.h"

namespace Tarnwick::Framework {

void FakeAdsServiceSO::TimeScalePause::Begin(Engine::Time* time)
{
    // A nested Begin must not read the scale: it would remember the 0 set by the first and restore
    // that.
    if (_holds++ > 0) {
        return;
    }
    _time = time;
    if (_time != nullptr) {
        _scaleBefore = _time->GetTimeScale();
        _time->SetTimeScale(0.0f);
    }
}

void FakeAdsServiceSO::TimeScalePause::End()
{
    // An End without a hold is ignored, which keeps the count from going negative.
    if (_holds == 0 || --_holds > 0) {
        return;
    }
    if (_time != nullptr) {
        _time->SetTimeScale(_scaleBefore);
        _time = nullptr;
    }
}

} // namespace Tarnwick::Framework
