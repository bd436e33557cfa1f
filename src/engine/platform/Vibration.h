#pragma once

#include "engine/scene/Component.h"

namespace Tarnwick::Engine {

class TypeRegistry;

// A short buzz for content to call from bindable callback entries (a placed tile, a pressed
// button), through the running game's platform backend: the browser build vibrates a phone,
// platforms without a vibrator ignore it.
class Vibration final : public Component {
public:
    // Vibrates for `milliseconds` (the field).
    void Vibrate() { VibrateFor(_milliseconds); }
    // Vibrates for 1 to 5000 milliseconds; anything else, or no running game, is reported.
    void VibrateFor(int milliseconds);

    int GetMilliseconds() const { return _milliseconds; }
    void SetMilliseconds(int milliseconds) { _milliseconds = milliseconds; }

    static constexpr int longestMilliseconds = 5000;

    static void Register(TypeRegistry& registry);

private:
    int _milliseconds = 30;
};

} // namespace Tarnwick::Engine
