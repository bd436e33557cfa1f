/*
 * Finds the blocking element drawn last at a point, by walking the canvas trees in the same order
 * as the draw list: parent first, then children in order. Canvases are not sorted here; the best
 * hit so far is kept with its canvas's order, and a canvas of lower order is skipped. Nothing is
 * kept between queries.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

namespace Tarnwick::Engine {

// A disabled UiRect blocks nothing, even beside an enabled Button.
bool UiRaycaster::Blocks(const UiRect& rect)
{
    if (!rect.IsEnabled()) {
        return false;
    }
    if (rect.BlocksPointer() || rect.BlocksScreen()) {
        return true;
    }
    const Button* button = rect.GetSceneObject().GetComponent<Button>();
    return button != nullptr && button->IsEnabled();
}

const UiRect* UiRaycaster::TopmostBlockingAt(const SceneManager& scenes, glm::vec2 point)
{
    const UiRect* topmost = nullptr;
    int topmostOrder = 0;
    for (const auto& scene : scenes.Scenes()) {
        if (!scene->IsRunning()) {
            continue;
        }
        for (const auto& object : scene->Objects()) {
            const UiCanvas* canvas = UiCanvas::DrawnOn(*object);
            // A later canvas of the same order draws over an earlier one, so it wins ties.
            if (canvas == nullptr || (topmost != nullptr && canvas->GetSortingOrder() < topmostOrder)) {
                continue;
            }
            const UiRect* hit = nullptr;
            Search(*object, true, point, hit);
            // Only a hit raises the order to beat, so a high canvas with nothing under the point
            // does not hide a lower one that comes later.
            if (hit != nullptr) {
                topmost = hit;
                topmostOrder = canvas->GetSortingOrder();
            }
        }
    }
    return topmost;
}

const UiRect* UiRaycaster::TopmostBlockingAt(glm::vec2 point)
{
    Application* app = Application::Current();
    return app != nullptr ? TopmostBlockingAt(app->Scenes(), point) : nullptr;
}

bool UiRaycaster::TakesPressAt(const SceneObject& owner, glm::vec2 point)
{
    const UiRect* topmost = TopmostBlockingAt(point);
    if (topmost == nullptr) {
        return true;
    }
    // Starts at the hit element itself, so a press on a label inside a button counts as the
    // button's.
    for (const Transform* at = &topmost->GetTransform(); at != nullptr; at = at->GetParent()) {
        if (&at->GetSceneObject() == &owner) {
            return true;
        }
    }
    return false;
}

void UiRaycaster::Search(const SceneObject& object, bool root, glm::vec2 point, const UiRect*& hit)
{
    if (!UiCanvas::DrawsInTree(object, root)) {
        return;
    }
    const UiRect* rect = object.GetComponent<UiRect>();
    // The layout rectangle leaves out the element's own scale, so a button that shrinks while
    // pressed keeps its full touch area. Children are searched even when the point is outside
    // their parent, and a later hit replaces an earlier one.
    if (rect != nullptr && Blocks(*rect) && (rect->BlocksScreen() || rect->GetLayoutRect().Contains(point))) {
        hit = rect;
    }
    for (const Transform* child : object.GetTransform().Children()) {
        Search(child->GetSceneObject(), false, point, hit);
    }
}

} // namespace Tarnwick::Engine
