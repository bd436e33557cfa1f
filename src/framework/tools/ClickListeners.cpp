/*
 * Pairs each delegate added to a button with the handle that the button's callback list returned,
 * so callers can remove by delegate while the button is told by handle. Entries do not record
 * their button, so one instance must serve one button.
 */
#include "framework/tools/ClickListeners.h"

#include "engine/ui/Button.h"

#include <algorithm>
#include <stdexcept>

namespace Tarnwick::Framework {

void ClickListeners::Add(Engine::Button& button, ILabeledButton::ClickListener listener)
{
    if (!listener) {
        throw std::invalid_argument("a click listener cannot be empty");
    }
    // The lambda captures its own copy, so moving the listener into the entry afterwards does not
    // empty the registered callback.
    const Engine::ListenerHandle handle = button.onClick.AddListener([listener] { listener(); });
    _entries.push_back(Entry{std::move(listener), handle});
}

void ClickListeners::Remove(Engine::Button& button, const ILabeledButton::ClickListener& listener)
{
    for (const Entry& entry : _entries) {
        if (entry.listener == listener) {
            button.onClick.RemoveListener(entry.handle);
        }
    }
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [&](const Entry& entry) { return entry.listener == listener; }),
                   _entries.end());
}

} // namespace Tarnwick::Framework
