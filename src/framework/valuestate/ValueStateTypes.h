#pragma once

namespace Tarnwick::Framework {

// Registers the value states, their companions (GuidValue, TransformDataSO, TransformTracker,
// AudioClipSO, DebuggerLogSO) and the engine types they build on. Safe to call more than once.
void RegisterValueStateTypes();

} // namespace Tarnwick::Framework
