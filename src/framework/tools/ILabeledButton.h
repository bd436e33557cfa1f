#pragma once

#include "engine/callbacks/Delegate.h"

#include <string>

namespace Tarnwick::Framework {

// A clickable button with a text on it. A click listener is a callback without arguments; it is
// named by the delegate itself, so the code that added one can remove it again.
class ILabeledButton {
public:
    using ClickListener = Engine::Delegate<void()>;

    virtual ~ILabeledButton() = default;

    virtual std::string LabelText() const = 0;
    virtual void SetLabelText(std::string text) = 0;
    virtual void AddOnCLickListener(ClickListener listener) = 0;
    virtual void RemoveOnClickListener(const ClickListener& listener) = 0;
    virtual void RemoveAllOnClickListeners() = 0;
};

} // namespace Tarnwick::Framework
