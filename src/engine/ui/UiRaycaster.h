#pragma once

#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

class SceneManager;
class SceneObject;
class UiRect;

// Finds the UI element that takes a press at a screen point, so that UI stops a touch from
// reaching what lies under it.
//
// An element blocks the pointer when its UiRect is enabled and either marked `blocksPointer` or
// carries an enabled Button (interactable or not: a greyed-out button still covers what is under
// it), or marked `blocksScreen`, which holds every point of the screen (a modal panel). Of the
// blocking elements whose layout rectangle holds the point, the one drawn last wins:
// the canvas of the highest sorting order (of equal orders, the later one in scene order), and in
// a canvas the later one in drawing order (children after their parent, later siblings after
// earlier ones). Only drawn elements count: live, active, on an enabled canvas.
//
// A button takes a press only when it, or an element inside it, is that element; scene input
// (the tile drag) ignores a press that begins on any. One walk over the canvases per query, asked
// only when a press begins; it allocates nothing.
class UiRaycaster {
public:
    // The topmost blocking element of the running scenes under `point` (pixels), or nullptr.
    static const UiRect* TopmostBlockingAt(const SceneManager& scenes, glm::vec2 point);
    // The same in the current application's scenes; nullptr when no application runs.
    static const UiRect* TopmostBlockingAt(glm::vec2 point);
    // Whether a press at `point` is taken by `owner`: the topmost element is `owner`'s own UiRect
    // or one inside it, or there is none at all (an owner outside every canvas).
    static bool TakesPressAt(const SceneObject& owner, glm::vec2 point);

    // Whether `rect` blocks the pointer (see above).
    static bool Blocks(const UiRect& rect);

private:
    static void Search(const SceneObject& object, bool root, glm::vec2 point, const UiRect*& hit);
};

} // namespace Tarnwick::Engine
