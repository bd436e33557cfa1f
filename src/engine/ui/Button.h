#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Tarnwick::Engine {

class TypeRegistry;

// Makes its UiRect pressable with the primary pointer: a press that starts on it and is released
// on it clicks (a tap inside one frame too). While held down with the pointer over it, the button
// shows it: the Image on the same object is tinted by `pressedTint` and the object is scaled by
// `pressedScale`; both go back when the pointer is released or leaves. A button that is not
// interactable ignores the pointer. A press that begins where UI drawn over the button blocks the
// pointer (UiRaycaster) is not the button's.
class Button final : public Component {
public:
    BindableCallbackList<> onClick;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    const glm::vec4& GetPressedTint() const { return _pressedTint; }
    void SetPressedTint(const glm::vec4& tint) { _pressedTint = tint; }
    float GetPressedScale() const { return _pressedScale; }
    void SetPressedScale(float scale) { _pressedScale = scale; }

    // Held down, with the pointer over it.
    bool IsPressed() const { return _showingPressed; }

    static void Register(TypeRegistry& registry);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);

    bool _interactable = true;
    glm::vec4 _pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    float _pressedScale = 0.94f;

    bool _tracking = false; // the press began on the button and is still down
    bool _showingPressed = false;
    glm::vec4 _restColor{1.0f};
    glm::vec3 _restScale{1.0f};
};

} // namespace Tarnwick::Engine
