#pragma once

namespace Tarnwick::Engine {

// Registers the UI components with the type registry: UiCanvas, UiRect (with UiPlacement),
// the layouts (HorizontalLayout, ShapeLayout), Image, TextLabel and Button, with their enumerations. Component must be registered before. Safe to
// call more than once.
void RegisterUiTypes();

} // namespace Tarnwick::Engine
