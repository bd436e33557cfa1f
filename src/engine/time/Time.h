#pragma once

namespace Tarnwick::Engine {

// The clock of a running game: advanced once per frame by the frame loop, read by everything else.
//
// The frame loop calls Advance at the start of each frame, before any component runs, so every
// reader in a frame sees the same values. The first frame is frame 1; the frame count is 0 before
// it. Scaled values (delta time, time since start) follow the time scale; unscaled ones (unscaled
// delta, realtime since start) follow the real clock. A time scale set during a frame takes effect
// from the next Advance. Main thread only.
//
// The application owns its Time and makes it current with SetCurrent, so that game code can read it
// through Time::Current(); tests make their own and set it current for their duration.
class Time {
public:
    static constexpr int kUnlimitedFrameRate = -1;

    Time() = default;
    Time(const Time&) = default;
    Time& operator=(const Time&) = default;
    // A Time that is destroyed while current stops being current.
    ~Time();

    // Frames advanced since the last Reset; 0 before the first frame.
    int GetFrameCount() const { return _frameCount; }
    // Seconds the current frame covers, multiplied by the time scale.
    float GetDeltaTime() const { return _deltaTime; }
    // Seconds the current frame covers on the real clock.
    float GetUnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Scaled seconds since the last Reset (the sum of every delta time).
    double GetTimeSinceStart() const { return _timeSinceStart; }
    // Real seconds since the last Reset (the sum of every unscaled delta).
    double GetRealtimeSinceStart() const { return _realtimeSinceStart; }

    // 1 runs at real speed, 0 stops scaled time. Throws std::invalid_argument for a negative scale
    // or one that is not a finite number, and keeps the scale it had.
    float GetTimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    // Frames per second the platform should aim for, or kUnlimitedFrameRate. Throws
    // std::invalid_argument for 0 and for negative values other than kUnlimitedFrameRate.
    int GetTargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

    // Starts the next frame, which covers unscaledDeltaSeconds of real time. Throws
    // std::invalid_argument for a negative or non-finite delta (time never runs backwards) and
    // leaves the clock unchanged.
    void Advance(float unscaledDeltaSeconds);

    // Back to the state before the first frame: frame 0, no time elapsed, scale 1, unlimited frame
    // rate.
    void Reset();

    // The Time the application made current. Throws std::logic_error when there is none.
    static Time& Current();
    static bool HasCurrent() noexcept;
    // Makes `time` current (nullptr: none) and returns the one that was current before.
    static Time* SetCurrent(Time* time) noexcept;

private:
    int _frameCount = 0;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _timeSinceStart = 0.0;
    double _realtimeSinceStart = 0.0;
    float _timeScale = 1.0f;
    int _targetFrameRate = kUnlimitedFrameRate;
};

} // namespace Tarnwick::Engine
