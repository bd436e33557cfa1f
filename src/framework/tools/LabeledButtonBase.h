#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/tools/ClickListeners.h"
#include "framework/tools/ILabeledButton.h"

#include <string>

namespace Tarnwick::Engine {
class Button;
class TextLabel;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// What both labelled buttons share: a Button `_button`, a text label `_label`, the label's text
// and the click listeners added through the interface.
class LabeledButtonBase : public Engine::Component, public ILabeledButton {
public:
    // The label's text; empty without a label.
    std::string LabelText() const override;
    // Without a label an error is logged and nothing changes.
    void SetLabelText(std::string text) override;

    // Without a button an error is logged and nothing changes. Adding throws std::invalid_argument
    // for an empty listener. Removing takes out every registration of the listener.
    void AddOnCLickListener(ClickListener listener) override;
    void RemoveOnClickListener(const ClickListener& listener) override;
    // Removes every run-time listener of the button, also ones added to it directly.
    void RemoveAllOnClickListeners() override;

    // Registers the abstract "LabeledButtonBase" with the fields "_button" and "_label" and the
    // methods "SetLabelText" and "RemoveAllOnClickListeners".
    static void Register(Engine::TypeRegistry& registry);

protected:
    LabeledButtonBase() = default;

    // Called after RemoveAllOnClickListeners has emptied the button's run-time listeners.
    virtual void OnAllListenersRemoved() {}

    // The button, or nullptr with an error logged that names the operation.
    Engine::Button* RequireButton(const char* operation) const;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::TextLabel> _label;

private:
    ClickListeners _listeners;
};

} // namespace Tarnwick::Framework
