#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/input/TouchState.h"

#include <string>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A store of touch samples, one per frame, kept in the asset's own fields so that a recording
// travels with the asset (TouchStateRecorder writes and reads it). The cursor is the index of the
// last sample written or read: writing goes on after it, overwriting what is there and appending
// past the end, and reading loops over the samples from the start.
class TouchInputSystemRecorder : public Engine::AssetObject {
public:
    // Empties the samples; the cursor stays where it is.
    void Clear();
    // Writes the sample after the cursor: over the one stored there, or appended at the end.
    void Write(TouchState touchState);
    // Back to before the first sample: the next Write or Read takes the first.
    void Reset();
    // The sample after the cursor, starting over after the last one. With no samples it warns in
    // the debug log and gives UP at (0, 0).
    TouchState Read();
    // The samples live in the asset's fields; there is nothing else to save.
    void Save() {}

    const std::vector<TouchState>& TouchStates() const { return touchStates; }
    int CurrentCursor() const { return currentCursor; }

    // Registers "TouchInputSystemRecorder" with its fields "touchJson", "touchStates" and
    // "currentCursor" and the methods above for scene wiring.
    static void Register(Engine::TypeRegistry& registry);

private:
    // Content may hold any cursor: one below -1 counts as -1, so no index is ever negative.
    void ClampCursorBelow();

    // Kept for content that sets it; nothing reads or writes it.
    std::string touchJson;
    std::vector<TouchState> touchStates;
    int currentCursor = -1;
};

} // namespace Tarnwick::Framework
