#pragma once

#include "engine/audio/AudioBuffer.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Tarnwick::Engine {

// Reads WAV files of 16-bit PCM, mono or stereo: a RIFF "WAVE" file with a "fmt " chunk (format 1,
// or the extensible format with the PCM sub-format) before its "data" chunk; other chunks are
// skipped. Anything else, and every file that is cut short or contradicts itself, is refused with
// std::runtime_error naming the file and what is wrong ("sounds/Pop.wav: the data chunk declares
// 4000 bytes but only 1200 follow"). Nothing is read past the bytes given.
class WavReader {
public:
    static AudioBuffer Load(const std::filesystem::path& file);
    // `source` names the bytes in errors (a file name).
    static AudioBuffer Decode(std::span<const std::uint8_t> bytes, const std::string& source);

    // The sample rates a file may declare, in Hz.
    static constexpr std::uint32_t lowestSampleRate = 1000;
    static constexpr std::uint32_t highestSampleRate = 384000;
    // The largest file Load reads: over three minutes of 48 kHz stereo.
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{32} << 20;
};

} // namespace Tarnwick::Engine
