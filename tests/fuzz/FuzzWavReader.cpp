// The WAV reader: any bytes decode into a buffer of whole frames at an accepted sample rate, or
// are refused with std::runtime_error; nothing is read past the bytes given.

#include "FuzzInput.h"

#include "engine/audio/WavReader.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tarnwick;
    try {
        const Engine::AudioBuffer buffer = Engine::WavReader::Decode(std::span<const std::uint8_t>(data, size), "fuzz.wav");
        if (buffer.SampleRate() < static_cast<int>(Engine::WavReader::lowestSampleRate) ||
            buffer.SampleRate() > static_cast<int>(Engine::WavReader::highestSampleRate) || buffer.FrameCount() < 1) {
            Fuzz::FuzzInput::Finding("a decoded sound outside the reader's bounds");
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
