#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Tarnwick::Engine {

class SceneObject;
class TypeRegistry;

// While enabled, the renderers of its scene object and of everything under it are drawn after
// the screen UI, over it (RenderLayer::AboveUi), instead of with the rest of the scene: a piece
// carried by the finger stays visible over the UI it passes.
class DrawAboveUi final : public Component {
public:
    // Whether `object`, or one of its ancestors, has an enabled DrawAboveUi.
    static bool Applies(const SceneObject& object);
    // Turns it on or off for `object`, adding the component the first time it is turned on.
    static void Set(SceneObject& object, bool above);

    static void Register(TypeRegistry& registry);

protected:
    // Lists itself in its scene while enabled, so that Applies finds the marks without a search.
    void OnEnable() override;
    void OnDisable() override;

private:
    static const std::vector<Component*>& NoMarks();
};

} // namespace Tarnwick::Engine
