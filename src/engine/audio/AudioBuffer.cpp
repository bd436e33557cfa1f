/*
 * Checks decoded sound as it is built, so that frame arithmetic elsewhere can rely on whole frames
 * of one or two channels.
 */
#include "engine/audio/AudioBuffer.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Tarnwick::Engine {

AudioBuffer::AudioBuffer(int sampleRate, int channels, std::vector<std::int16_t> samples)
    : _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples))
{
    if (sampleRate <= 0) {
        throw std::invalid_argument("a sound's sample rate must be positive, not " + std::to_string(sampleRate));
    }
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("a sound has 1 or 2 channels, not " + std::to_string(channels));
    }
    // Needs the channel check above, since 0 channels would divide by zero. Five stereo samples
    // leave 1 over and are refused.
    if (_samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument(std::to_string(_samples.size()) + " samples are not whole frames of " +
                                    std::to_string(channels) + " channels");
    }
}

// A default-made buffer has rate 0 and lasts 0 seconds.
double AudioBuffer::DurationSeconds() const
{
    return _sampleRate > 0 ? static_cast<double>(FrameCount()) / _sampleRate : 0.0;
}

} // namespace Tarnwick::Engine
