#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/callbacks/ListenerHandle.h"
#include "framework/tools/LabeledButtonBase.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A labelled button with a plain text label that, while enabled, also invokes its own callback
// list `_onClick` on every click, so a scene can wire clicks without code.
//
// Enabling adds one button listener that invokes `_onClick`; disabling removes that listener
// only, so listeners others added stay on the button. RemoveAllOnClickListeners drops every
// run-time listener of the button but keeps `_onClick` wired while the component is enabled.
class LabeledButton final : public LabeledButtonBase {
public:
    // Whether the button accepts clicks; false without a button.
    bool IsInteractable() const;
    // Without a button an error is logged and nothing changes.
    void SetIsInteractable(bool interactable);

    Engine::BindableCallbackList<>& OnClick() { return _onClick; }

    // The editor's refresh: a missing `_button` is taken from the same scene object, a missing
    // `_label` from the object or its children (inactive ones too).
    void FindMissingReferences();

    // Registers "LabeledButton" with the field "_onClick", the methods "SetIsInteractable" and
    // "IsInteractable", and the refresh on edit.
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAllListenersRemoved() override;

private:
    void StartForwarding();

    Engine::BindableCallbackList<> _onClick;
    // The button listener that invokes `_onClick`; valid while the component is enabled.
    Engine::ListenerHandle _forwarder;
};

} // namespace Tarnwick::Framework
