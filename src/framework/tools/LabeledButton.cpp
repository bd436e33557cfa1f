/*
 * Relays clicks on the button to the component's own callback list, through a listener that is
 * added on enable and removed on disable. Its handle, _forwarder, is the shared state:
 * StartForwarding sets it, OnDisable clears it, and OnAllListenersRemoved reads it to decide
 * whether the relay must be put back.
 */
#include "framework/tools/LabeledButton.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

namespace Tarnwick::Framework {

bool LabeledButton::IsInteractable() const
{
    return !_button.IsNone() && _button->IsInteractable();
}

void LabeledButton::SetIsInteractable(bool interactable)
{
    if (Engine::Button* button = RequireButton("change whether it is interactable")) {
        button->SetInteractable(interactable);
    }
}

void LabeledButton::FindMissingReferences()
{
    if (_button.IsNone()) {
        _button = Engine::Ref<Engine::Button>(GetSceneObject().GetComponent<Engine::Button>());
    }
    if (_label.IsNone()) {
        _label = Engine::Ref<Engine::TextLabel>(GetSceneObject().GetComponentInChildren<Engine::TextLabel>(true));
    }
}

void LabeledButton::OnEnable()
{
    StartForwarding();
}

void LabeledButton::OnDisable()
{
    if (!_button.IsNone()) {
        _button->onClick.RemoveListener(_forwarder);
    }
    // Clearing the handle marks forwarding as off, so a later RemoveAllOnClickListeners on the
    // disabled component does not add the listener again.
    _forwarder = {};
}

void LabeledButton::OnAllListenersRemoved()
{
    if (_forwarder.IsValid()) {
        StartForwarding();
    }
}

void LabeledButton::StartForwarding()
{
    if (Engine::Button* button = RequireButton("forward its clicks to _onClick")) {
        // The lambda holds a raw this, so the listener must be off the button before the component
        // is destroyed.
        _forwarder = button->onClick.AddListener([this] { _onClick.Invoke(); });
    }
}

void LabeledButton::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LabeledButton, LabeledButtonBase>("LabeledButton")
        .Field("_onClick", &LabeledButton::_onClick)
        .Method("SetIsInteractable", &LabeledButton::SetIsInteractable)
        .Method("IsInteractable", &LabeledButton::IsInteractable)
        .OnEdit([](LabeledButton& button) { button.FindMissingReferences(); });
}

} // namespace Tarnwick::Framework
