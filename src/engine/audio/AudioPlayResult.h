#pragma once

namespace Tarnwick::Engine {

// What became of a request to play a sound.
enum class AudioPlayResult {
    Started,       // a voice plays it
    Muted,         // the output is muted: nothing plays
    NoFreeVoice,   // every voice is busy: the sound is dropped, the playing ones go on
    InvalidClip,   // the clip holds no sound (its file could not be read, or none is set)
    InvalidVolume, // the volume is negative or not a number
    InvalidPitch,  // the pitch is outside the range a voice plays
    NotReady,      // the platform cannot play yet (a browser before the player's first touch or click)
};

// A short English name of a result ("started", "no free voice", ...), for logs and test output.
constexpr const char* AudioPlayResultName(AudioPlayResult result)
{
    switch (result) {
    case AudioPlayResult::Started:
        return "started";
    case AudioPlayResult::Muted:
        return "muted";
    case AudioPlayResult::NoFreeVoice:
        return "no free voice";
    case AudioPlayResult::InvalidClip:
        return "the clip holds no sound";
    case AudioPlayResult::InvalidVolume:
        return "the volume is not a number from 0 up";
    case AudioPlayResult::InvalidPitch:
        return "the pitch is outside the playable range";
    case AudioPlayResult::NotReady:
        return "sound is not available yet";
    }
    return "unknown";
}

} // namespace Tarnwick::Engine
