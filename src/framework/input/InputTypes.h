#pragma once

namespace Tarnwick::Framework {

// Registers the touch input types with the engine's type registry: the records "TouchState" and
// "TouchState.Point2D" with the enumeration "TouchState.State", the asset "TouchInputSystemSO"
// and the component "TouchInputManager"; for recording and replay the assets
// "TouchInputSystemRecorder" and "TouchSessionRecording" (with the record "ScreenSizeChange"), and
// the component "TouchStateRecorder" with the enumeration "TouchStateRecorder.Mode". Safe to call
// more than once.
void RegisterInputTypes();

} // namespace Tarnwick::Framework
