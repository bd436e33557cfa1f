#pragma once

#include "engine/callbacks/ListenerHandle.h"
#include "framework/tools/ILabeledButton.h"

#include <vector>

namespace Tarnwick::Engine {
class Button;
}

namespace Tarnwick::Framework {

// The click listeners a labelled button added to its Button, each with the handle the button's
// callback list gave it, so that a listener can be removed by the delegate it was added as.
class ClickListeners {
public:
    // Throws std::invalid_argument for an empty listener.
    void Add(Engine::Button& button, ILabeledButton::ClickListener listener);
    // Removes every registration of the listener; one never added is ignored.
    void Remove(Engine::Button& button, const ILabeledButton::ClickListener& listener);
    // Forgets every registration (after the button dropped all its run-time listeners).
    void Forget() { _entries.clear(); }

    bool IsEmpty() const { return _entries.empty(); }

private:
    struct Entry {
        ILabeledButton::ClickListener listener;
        Engine::ListenerHandle handle;
    };

    std::vector<Entry> _entries;
};

} // namespace Tarnwick::Framework
