#pragma once

#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

// Routines under test take a token by value so that a test can see when their frame is destroyed:
// the token's copy lives in the frame.
using RoutineToken = std::shared_ptr<int>;

// The frame routines under test read, as game code does, through the current Time.
inline int CurrentFrame()
{
    return Time::Current().GetFrameCount();
}

// A frame loop in miniature for routine tests: its Time is current for the test, each Frame moves
// the clock on and ticks the runner, and the runner's failures are collected.
class RoutineTestFixture : public ::testing::Test {
protected:
    static constexpr float kFrameSeconds = 0.25f;

    RoutineTestFixture() : previousTime(Time::SetCurrent(&time))
    {
        runner.SetFailureHandler([this](const RoutineRunner::Failure& failure) { failures.push_back(failure); });
    }
    ~RoutineTestFixture() override { Time::SetCurrent(previousTime); }

    void Frame()
    {
        time.Advance(kFrameSeconds);
        runner.Tick();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    // Whether the frame holding the token's copy has been destroyed.
    static bool Destroyed(const std::weak_ptr<int>& token) { return token.expired(); }

    // Declared before the runner, which uses them until it has destroyed the frames it owns.
    Time time;
    Time* previousTime;
    std::vector<RoutineRunner::Failure> failures;
    std::vector<std::string> log;
    RoutineRunner runner{time};
};

} // namespace Tarnwick::Engine
