// A touch recording (`--replay`): any file is either a recording a replay can use, which writes
// back to a text that loads as the same recording, or is refused with an error naming the file.

#include "FuzzInput.h"

#include "engine/reflection/ContentError.h"
#include "framework/FrameworkTypes.h"
#include "framework/input/TouchSessionRecording.h"

#include <stdexcept>

namespace {

std::shared_ptr<Tarnwick::Framework::TouchSessionRecording> LoadOrNone(const std::filesystem::path& file)
{
    try {
        return Tarnwick::Framework::TouchSessionRecording::LoadFile(file);
    } catch (const std::exception& error) {
        if (std::string(error.what()).find("recording.json") == std::string::npos) {
            Tarnwick::Fuzz::FuzzInput::Finding(std::string("the error does not name the file: ") + error.what());
        }
        return nullptr;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tarnwick;
    static const bool registered = [] {
        Framework::RegisterFrameworkTypes();
        Fuzz::FuzzInput::QuietLog();
        return true;
    }();
    static_cast<void>(registered);
    const auto recording = LoadOrNone(Fuzz::FuzzInput::WriteFile("recording.json", data, size));
    if (recording == nullptr) {
        return 0;
    }
    const std::string text = recording->ToText();
    const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto reread = LoadOrNone(Fuzz::FuzzInput::WriteFile("recording.json", bytes, text.size()));
    if (reread == nullptr || reread->ToText() != text) {
        Fuzz::FuzzInput::Finding("a recording's own text did not load as the same recording");
    }
    return 0;
}
