#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tarnwick::Engine {

// Decoded sound: 16-bit signed samples at a sample rate, mono or stereo. Stereo samples are
// interleaved (left, right), so a frame is one sample per channel.
class AudioBuffer {
public:
    AudioBuffer() = default;
    // Throws std::invalid_argument when the rate is not positive, the channel count is not 1 or 2,
    // or the samples are not a whole number of frames.
    AudioBuffer(int sampleRate, int channels, std::vector<std::int16_t> samples);

    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::size_t FrameCount() const { return _channels > 0 ? _samples.size() / static_cast<std::size_t>(_channels) : 0; }
    bool IsEmpty() const { return _samples.empty(); }
    double DurationSeconds() const;

    // Interleaved samples, frame by frame.
    const std::vector<std::int16_t>& Samples() const { return _samples; }

private:
    int _sampleRate = 0;
    int _channels = 0;
    std::vector<std::int16_t> _samples;
};

} // namespace Tarnwick::Engine
