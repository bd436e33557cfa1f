// The pointer script of `tarnwick --script`: any file is either a script whose every frame plays
// to positions within the bounds, or is refused with std::invalid_argument naming the file.

#include "FuzzInput.h"

#include "engine/input/PointerSample.h"
#include "engine/input/PointerScript.h"

#include <cmath>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tarnwick;
    const std::filesystem::path file = Fuzz::FuzzInput::WriteFile("script.json", data, size);
    Engine::PointerScript script;
    try {
        script = Engine::PointerScript::Load(file);
    } catch (const std::invalid_argument& error) {
        if (std::string(error.what()).find(file.string()) == std::string::npos) {
            Fuzz::FuzzInput::Finding(std::string("the error does not name the file: ") + error.what());
        }
        return 0;
    }
    if (script.LastFrame() > Engine::PointerScript::MaxFrame) {
        Fuzz::FuzzInput::Finding("a step past the last frame");
    }
    // The first frames with steps are played, as the game would.
    for (int frame = 1; frame <= std::min(script.LastFrame(), 64); ++frame) {
        Engine::PointerSample sample;
        script.Play(frame, sample);
        if (!(std::abs(sample.position.x) <= Engine::PointerSample::MaxFileCoordinate) ||
            !(std::abs(sample.position.y) <= Engine::PointerSample::MaxFileCoordinate)) {
            Fuzz::FuzzInput::Finding("a position outside the bounds");
        }
    }
    return 0;
}
