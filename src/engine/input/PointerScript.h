#pragma once

#include "engine/input/PointerSample.h"

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

// A scripted primary pointer: presses, moves and releases by frame, in pixels with the origin at
// the bottom left. The headless backend plays one in tests; the native game plays one from a file
// (`--script`) instead of the mouse.
//
// As JSON, an array of steps in any order; steps of one frame apply in the order written:
//     [{"frame": 3, "press": [x, y]}, {"frame": 5, "move": [x, y]}, {"frame": 9, "release": true},
//      {"frame": 12, "wheel": [0, -1.5]}]
// A wheel step turns the mouse wheel by [x, y] steps (see PointerSample) in that frame.
class PointerScript {
public:
    // Bounds of a script read from JSON: pixel coordinates within PointerSample::MaxFileCoordinate
    // of 0, frames from 1 to MaxFrame (about 4.6 hours at 60 frames a second), at most MaxSteps
    // steps.
    static constexpr long long MaxFrame = 1000000;
    static constexpr std::size_t MaxSteps = 100000;

    void PressAt(int frame, glm::vec2 position);
    void MoveTo(int frame, glm::vec2 position);
    void ReleaseAt(int frame);
    // The platform takes the touch away in `frame` (see PointerTransition); tests only, the JSON
    // form has no such step.
    void CancelAt(int frame);
    // Turns the wheel by `steps` in `frame`; the turns of one frame add up.
    void WheelAt(int frame, glm::vec2 steps);

    bool IsEmpty() const { return _steps.empty(); }
    // The last frame with a step (0 when there is none).
    int LastFrame() const { return _lastFrame; }

    // Applies the steps of `frame` to the held state and reports them in `sample` (its down flag
    // and position are the state after the frame's steps). Frames are played in increasing order:
    // steps of frames before `frame` are dropped, unplayed.
    void Play(int frame, PointerSample& sample);

    // Throws std::invalid_argument naming `source`, the step's index and what is wrong.
    static PointerScript FromJson(const nlohmann::json& json, const std::string& source);
    // Reads a JSON script file; throws std::invalid_argument for a missing or malformed file.
    static PointerScript Load(const std::filesystem::path& file);

private:
    enum class Action { Press, Move, Release, Cancel, Wheel };
    struct Step {
        int frame;
        Action action;
        glm::vec2 position; // the wheel's steps for Wheel
    };

    void Add(Step step);

    std::vector<Step> _steps;
    int _lastFrame = 0;
    bool _down = false;
    glm::vec2 _position{0.0f, 0.0f};
};

} // namespace Tarnwick::Engine
