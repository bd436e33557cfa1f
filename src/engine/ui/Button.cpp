/*
 * Turns primary-pointer input into clicks and a held-down look. Update carries a press across
 * frames in _tracking, and ShowPressed applies the look and remembers what to restore.
 * SetInteractable(false) and OnDisable cancel a press midway, so no click follows it and the
 * resting look returns.
 */
#include "engine/ui/Button.h"

#include "engine/input/Pointer.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRect.h"

namespace Tarnwick::Engine {

void Button::SetInteractable(bool interactable)
{
    _interactable = interactable;
    if (!interactable) {
        _tracking = false;
        ShowPressed(false);
    }
}

void Button::Update()
{
    const UiRect* ui = GetSceneObject().GetComponent<UiRect>();
    if (ui == nullptr || !_interactable) {
        return;
    }
    const Pointer& pointer = Pointer::Primary();
    // Hit-tested before the pressed shrink, so that the edge does not flicker under the finger.
    const bool over = ui->GetLayoutRect().Contains(pointer.Position());
    // Only a press that no UI drawn over the button takes; asked only when a press begins on it.
    if (pointer.WasPressedThisFrame() && over && UiRaycaster::TakesPressAt(GetSceneObject(), pointer.Position())) {
        _tracking = true;
    }
    // Tested after the press is taken, so that a press and release arriving in one frame still
    // click.
    if (_tracking && pointer.WasReleasedThisFrame()) {
        _tracking = false;
        // The look goes back before onClick runs, so listeners find the button at rest.
        ShowPressed(false);
        if (over) {
            onClick.Invoke();
        }
        return;
    }
    // Catches a release that passed while Update returned early, as it does without a UiRect.
    if (!pointer.IsPressed()) {
        _tracking = false;
    }
    ShowPressed(_tracking && over);
}

void Button::OnDisable()
{
    _tracking = false;
    ShowPressed(false);
}

// Acts only on a change: a second call with true would save the shrunk scale as the rest scale and
// shrink again, from 0.94 to about 0.88 of the size.
void Button::ShowPressed(bool pressed)
{
    if (pressed == _showingPressed) {
        return;
    }
    _showingPressed = pressed;
    Image* image = GetSceneObject().GetComponent<Image>();
    Transform& transform = GetTransform();
    if (pressed) {
        _restScale = transform.GetLocalScale();
        transform.SetLocalScale(_restScale * _pressedScale);
        if (image != nullptr) {
            _restColor = image->GetColor();
            image->SetColor(_restColor * _pressedTint);
        }
    } else {
        transform.SetLocalScale(_restScale);
        if (image != nullptr) {
            image->SetColor(_restColor);
        }
    }
}

void Button::Register(TypeRegistry& registry)
{
    registry.RegisterObject<Button, Component>("Button")
        .Field("interactable", &Button::_interactable)
        .Field("pressedTint", &Button::_pressedTint)
        .Field("pressedScale", &Button::_pressedScale)
        .Field("onClick", &Button::onClick)
        .Method("SetInteractable", &Button::SetInteractable);
}

} // namespace Tarnwick::Engine
