#include "framework/input/TouchInputSystemRecorder.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Tarnwick::Framework {

void TouchInputSystemRecorder::Clear()
{
    touchStates.clear();
}

void TouchInputSystemRecorder::Reset()
{
    currentCursor = -1;
}

void TouchInputSystemRecorder::ClampCursorBelow()
{
    currentCursor = std::max(currentCursor, -1);
}

void TouchInputSystemRecorder::Write(TouchState touchState)
{
    ClampCursorBelow();
    const int count = static_cast<int>(touchStates.size());
    // A cursor at the largest int is past the end: the sample is appended there as at any
    // other cursor past the end, without the cursor overflowing.
    if (currentCursor == std::numeric_limits<int>::max()) {
        currentCursor = count - 1;
    }
    ++currentCursor;
    if (currentCursor < count) {
        touchStates[static_cast<std::size_t>(currentCursor)] = touchState;
    } else {
        touchStates.push_back(touchState);
    }
}

TouchState TouchInputSystemRecorder::Read()
{
    if (touchStates.empty()) {
        Engine::DebugLog::LogWarning("Theres is no inputs recorded");
        return TouchState();
    }
    ClampCursorBelow();
    const int count = static_cast<int>(touchStates.size());
    // A replay that runs for ever wraps the cursor before it would overflow; the sample read
    // next is the same either way.
    if (currentCursor == std::numeric_limits<int>::max()) {
        currentCursor %= count;
    }
    ++currentCursor;
    return touchStates[static_cast<std::size_t>(currentCursor % count)];
}

void TouchInputSystemRecorder::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<TouchInputSystemRecorder, Engine::AssetObject>("TouchInputSystemRecorder")
        .Field("touchJson", &TouchInputSystemRecorder::touchJson)
        .Field("touchStates", &TouchInputSystemRecorder::touchStates)
        .Field("currentCursor", &TouchInputSystemRecorder::currentCursor)
        .Method("Clear", &TouchInputSystemRecorder::Clear)
        .Method("Reset", &TouchInputSystemRecorder::Reset)
        .Method("Save", &TouchInputSystemRecorder::Save);
}

} // namespace Tarnwick::Framework
