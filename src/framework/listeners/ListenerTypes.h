#pragma once

namespace Tarnwick::Framework {

// Registers the listeners, observers, dispatchers, triggers, comparers and life-cycle event
// components for content, and the payload and parameter types observers can name ("bool", "int",
// "float", "string", "FloatRange", "IntRange", "SceneObject", "Component", "AssetObject").
// Content that uses them also needs the event channels (RegisterFrameworkTypes). Idempotent.
void RegisterListenerTypes();

} // namespace Tarnwick::Framework
