/*
 * Gives the labelled buttons their text access and listener bookkeeping, and reports a missing
 * reference with an error that names the component type and object. Operations on the button first
 * get it from RequireButton and do nothing when that returns null; single listeners then pass
 * through _listeners, which keeps the handles needed to remove them.
 */
#include "framework/tools/LabeledButtonBase.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include <utility>

namespace Tarnwick::Framework {

std::string LabeledButtonBase::LabelText() const
{
    // Reading without a label is silent, unlike setting, which logs an error.
    return _label.IsNone() ? std::string() : _label->GetText();
}

void LabeledButtonBase::SetLabelText(std::string text)
{
    if (_label.IsNone()) {
        Engine::DebugLog::LogError(GetTypeInfo().Name() + " on \"" + GetObjectName() +
                                   "\" cannot show the text \"" + text + "\": _label is not set");
        return;
    }
    _label->SetText(std::move(text));
}

void LabeledButtonBase::AddOnCLickListener(ClickListener listener)
{
    // The button is checked first, so without one even an empty listener is only logged and does
    // not throw.
    if (Engine::Button* button = RequireButton("add a click listener")) {
        _listeners.Add(*button, std::move(listener));
    }
}

void LabeledButtonBase::RemoveOnClickListener(const ClickListener& listener)
{
    if (Engine::Button* button = RequireButton("remove a click listener")) {
        _listeners.Remove(*button, listener);
    }
}

void LabeledButtonBase::RemoveAllOnClickListeners()
{
    if (Engine::Button* button = RequireButton("remove its click listeners")) {
        button->onClick.RemoveAllListeners();
        // The stored handles name listeners the button has just dropped, so they are forgotten
        // too. The hook runs last so that a listener it adds is not swept away.
        _listeners.Forget();
        OnAllListenersRemoved();
    }
}

Engine::Button* LabeledButtonBase::RequireButton(const char* operation) const
{
    Engine::Button* button = _button.Get();
    if (button == nullptr) {
        Engine::DebugLog::LogError(GetTypeInfo().Name() + " on \"" + GetObjectName() + "\" cannot " + operation +
                                   ": _button is not set");
    }
    return button;
}

void LabeledButtonBase::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LabeledButtonBase, Engine::Component>("LabeledButtonBase")
        .Field("_button", &LabeledButtonBase::_button)
        .Field("_label", &LabeledButtonBase::_label)
        .Method("SetLabelText", &LabeledButtonBase::SetLabelText)
        .Method("RemoveAllOnClickListeners", &LabeledButtonBase::RemoveAllOnClickListeners);
}

} // namespace Tarnwick::Framework
