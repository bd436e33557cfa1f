/*
 * Builds pointer scripts from calls or JSON and plays them into pointer samples frame by frame.
 * Load reads and parses a file and hands it to FromJson, which checks each step and adds it
 * through the same methods that code can call directly. Those methods check nothing themselves, so
 * the bounds hold for JSON scripts only. Play applies one frame's steps to the held state, which
 * lasts between calls.
 */
#include "engine/input/PointerScript.h"

#include "engine/util/JsonText.h"
#include "engine/util/RegularFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tarnwick::Engine {

namespace {
// The index counts from 0, so the second step is reported as step 1.
[[noreturn]] void Reject(const std::string& source, std::size_t index, const std::string& what)
{
    throw std::invalid_argument(source + ": step " + std::to_string(index) + ": " + what);
}

bool IsPixelCoordinate(const nlohmann::json& value)
{
    // The type test comes first because get<double>() throws on a value such as a string.
    return value.is_number() && std::abs(value.get<double>()) <= PointerSample::MaxFileCoordinate;
}

glm::vec2 ReadPosition(const nlohmann::json& value, const std::string& source, std::size_t index, const char* key)
{
    // The array test precedes the size test, since an object with two members also has size 2, and
    // both must precede indexing the elements.
    if (!value.is_array() || value.size() != 2 || !IsPixelCoordinate(value[0]) || !IsPixelCoordinate(value[1])) {
        Reject(source, index,
               std::string("\"") + key + "\" needs [x, y] in pixels, each within " +
                   std::to_string(static_cast<int>(PointerSample::MaxFileCoordinate)) + " of 0, found " +
                   JsonText::Excerpt(value));
    }
    return glm::vec2(value[0].get<float>(), value[1].get<float>());
}
glm::vec2 ReadWheel(const nlohmann::json& value, const std::string& source, std::size_t index)
{
    // Both ends are included: -1000 and 1000 pass.
    const auto isSteps = [](const nlohmann::json& steps) {
        return steps.is_number() && std::abs(steps.get<double>()) <= PointerSample::MaxFileWheelSteps;
    };
    if (!value.is_array() || value.size() != 2 || !isSteps(value[0]) || !isSteps(value[1])) {
        Reject(source, index,
               "\"wheel\" needs [x, y] in wheel steps, each within " +
                   std::to_string(static_cast<int>(PointerSample::MaxFileWheelSteps)) + " of 0, found " +
                   JsonText::Excerpt(value));
    }
    return glm::vec2(value[0].get<float>(), value[1].get<float>());
}
} // namespace

void PointerScript::PressAt(int frame, glm::vec2 position)
{
    Add(Step{frame, Action::Press, position});
}

void PointerScript::MoveTo(int frame, glm::vec2 position)
{
    Add(Step{frame, Action::Move, position});
}

void PointerScript::ReleaseAt(int frame)
{
    Add(Step{frame, Action::Release, glm::vec2(0.0f)});
}

void PointerScript::CancelAt(int frame)
{
    Add(Step{frame, Action::Cancel, glm::vec2(0.0f)});
}

void PointerScript::WheelAt(int frame, glm::vec2 steps)
{
    Add(Step{frame, Action::Wheel, steps});
}

void PointerScript::Add(Step step)
{
    // Steps may come in any order: frame 9 followed by frame 3 leaves 9. Play drops steps without
    // lowering this.
    _lastFrame = std::max(_lastFrame, step.frame);
    _steps.push_back(step);
}

void PointerScript::Play(int frame, PointerSample& sample)
{
    // Frames only advance, so the steps of frames before this one can never play again: the
    // leading run of them is forgotten, and a script fed a step each frame (a benchmark's drag,
    // a long scripted session) stays as short as the steps still ahead of it.
    const auto ahead =
        std::find_if(_steps.begin(), _steps.end(), [frame](const Step& step) { return step.frame >= frame; });
    // Only the leading run goes, because the steps are not sorted: with frames 3, 9, 5 played at
    // 6, the 3 is erased and the 5 stays behind the 9, to be passed over by the test below.
    _steps.erase(_steps.begin(), ahead);
    for (const Step& step : _steps) {
        if (step.frame != frame) {
            continue;
        }
        switch (step.action) {
        case Action::Press:
            _down = true;
            _position = step.position;
            sample.Add(PointerTransition::Kind::Press, _position);
            break;
        case Action::Move:
            // A move reports no transition; it shows through the sample's position, and a later
            // release is reported from there.
            _position = step.position;
            break;
        case Action::Wheel:
            // Adds to what the sample already holds, so turns of 1 and 0.5 in one frame give 1.5.
            sample.wheel += step.position;
            break;
        case Action::Release:
        case Action::Cancel:
            // Only a held pointer can end, as with a real finger: a late release after a cancel
            // ends nothing.
            if (_down) {
                _down = false;
                sample.Add(step.action == Action::Release ? PointerTransition::Kind::Release
                                                          : PointerTransition::Kind::Cancel,
                           _position);
            }
            break;
        }
    }
    // Set even when the frame has no steps, so a pointer pressed in frame 3 still reads as down in
    // frame 4.
    sample.down = _down;
    sample.position = _position;
}

PointerScript PointerScript::FromJson(const nlohmann::json& json, const std::string& source)
{
    if (!json.is_array()) {
        throw std::invalid_argument(source + ": a pointer script is an array of steps, found " + std::string(json.type_name()));
    }
    if (json.size() > MaxSteps) {
        throw std::invalid_argument(source + ": a pointer script holds at most " + std::to_string(MaxSteps) +
                                    " steps, found " + std::to_string(json.size()));
    }
    PointerScript script;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const nlohmann::json& step = json[i];
        if (!step.is_object()) {
            Reject(source, i, "expected an object, found " + std::string(step.type_name()));
        }
        const auto frame = step.find("frame");
        // Checked as long long before narrowing, since 4294967297 cut to 32 bits would be 1 and
        // pass. A number written 3.0 is stored as a float and refused.
        if (frame == step.end() || !frame->is_number_integer() || frame->get<long long>() < 1 ||
            frame->get<long long>() > MaxFrame) {
            Reject(source, i, "\"frame\" needs a whole number from 1 to " + std::to_string(MaxFrame));
        }
        const int at = frame->get<int>();
        int actions = 0;
        for (const auto& [key, value] : step.items()) {
            if (key == "frame") {
                continue;
            }
            ++actions;
            if (key == "press") {
                script.PressAt(at, ReadPosition(value, source, i, "press"));
            } else if (key == "move") {
                script.MoveTo(at, ReadPosition(value, source, i, "move"));
            } else if (key == "release") {
                // false and 1 are refused as well, since neither equals the JSON value true.
                if (value != true) {
                    Reject(source, i, "\"release\" takes true");
                }
                script.ReleaseAt(at);
            } else if (key == "wheel") {
                script.WheelAt(at, ReadWheel(value, source, i));
            } else {
                Reject(source, i, "unknown key \"" + key + "\" (expected press, move, release or wheel)");
            }
        }
        // A step with only a frame counts 0, and one with press and move counts 2. Steps already
        // added are lost with the local script when this throws.
        if (actions != 1) {
            Reject(source, i, "needs exactly one of press, move, release or wheel");
        }
    }
    return script;
}

PointerScript PointerScript::Load(const std::filesystem::path& file)
{
    std::string text;
    try {
        text = RegularFile::Read(file);
    } catch (const std::runtime_error& error) {
        // Read and parse failures both become std::invalid_argument, the type FromJson throws for
        // a bad step, so a caller can handle them alike.
        throw std::invalid_argument(std::string("cannot read the pointer script: ") + error.what());
    }
    nlohmann::json json;
    try {
        json = JsonText::Parse<nlohmann::json>(text);
    } catch (const JsonTextError& error) {
        throw std::invalid_argument(file.string() + ": " + (error.JsonPath().empty() ? "/" : error.JsonPath()) +
                                    ": malformed JSON: " + error.what());
    }
    // Kept outside the try blocks: errors about a step already name the file through source.
    return FromJson(json, file.string());
}

} // namespace Tarnwick::Engine
