#pragma once

#include "engine/callbacks/CallbackPayload.h"
#include "engine/callbacks/ListenerHandle.h"
#include "engine/callbacks/PersistentCallback.h"
#include "engine/callbacks/PersistentCallbackList.h"
#include "engine/reflection/ContentReader.h"
#include "engine/reflection/Value.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tarnwick::Engine {

// A callback list that content can bind: BindableCallbackList<> is invoked without a value,
// BindableCallbackList<T> with one payload of type T.
//
// It holds two kinds of entries:
//   - editor-bound entries (PersistentCallback), read from content: a target object, the name of
//     a method its registered type exposes, and the argument: none, the payload, or a constant
//     stored in the entry (bool, int, float, string or an object reference);
//   - run-time listeners, added by code with AddListener and removed with the handle it returned
//     (std::function is not comparable, so a handle is what names a listener).
//
// Invoke calls the editor-bound entries in order, then the listeners in the order they were added.
// It walks the entries and listeners as they were when it started: a listener added during an
// invoke is first called by the next one, and one removed during an invoke is still called by the
// current one. An exception from an entry or a listener ends the dispatch and reaches the caller.
// An entry whose target is none or destroyed is skipped. RemoveAllListeners removes the run-time
// listeners only; the editor-bound entries stay.
//
// As a field of a registered type the list reads and writes its editor-bound entries:
//
//     "onChanged": {"entries": [
//         {"target": {"$ref": "#counter"}, "method": "SetCount", "mode": "payload"},
//         {"target": {"$ref": "#panel"},   "method": "Show",     "mode": "none"},
//         {"target": {"$ref": "#panel"},   "method": "SetActive","mode": "bool",   "value": true},
//         {"target": {"$ref": "#label"},   "method": "SetText",  "mode": "string", "value": "Go"},
//         {"target": {"$ref": "#tile"},    "method": "Follow",   "mode": "object", "value": {"$ref": "#hand"}}
//     ]}
//
// The modes are none, payload, bool, int, float, string and object; "value" is given exactly for
// the constant ones. A method that the target's type does not expose, or whose parameter does not
// take what the entry passes, fails the load with the method and the type named. Cloning a tree
// copies the editor-bound entries with their targets remapped to the copies; run-time listeners
// are not cloned. Copying the list itself copies both kinds, sharing the immutable sequences.
//
// Invoking allocates nothing for payloads that fit a Value without allocation (numbers, bool);
// a payload such as a string or an object reference is boxed once per invoke, and only when an
// editor-bound entry passes it. The list is used on the main thread.
template <class... Args>
class BindableCallbackList {
    static_assert(sizeof...(Args) <= 1, "a bindable callback list has no payload or one");
    static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...), "the payload is a plain value type");

public:
    using Listener = std::function<void(Args...)>;

    // Appends a run-time listener; throws std::invalid_argument for an empty function.
    ListenerHandle AddListener(Listener listener)
    {
        if (!listener) {
            throw std::invalid_argument("BindableCallbackList::AddListener: the listener is empty");
        }
        auto next = std::make_shared<Listeners>();
        next->reserve(ListenerCount() + 1);
        if (_listeners) {
            next->assign(_listeners->begin(), _listeners->end());
        }
        const ListenerHandle handle = ListenerHandle::Create();
        next->push_back(Entry{handle, std::move(listener)});
        _listeners = std::move(next);
        return handle;
    }

    // Removes the listener the handle names; false when this list has no such listener.
    bool RemoveListener(ListenerHandle handle)
    {
        if (!_listeners || !handle.IsValid()) {
            return false;
        }
        auto next = std::make_shared<Listeners>();
        next->reserve(_listeners->size());
        for (const Entry& entry : *_listeners) {
            if (entry.handle != handle) {
                next->push_back(entry);
            }
        }
        if (next->size() == _listeners->size()) {
            return false;
        }
        _listeners = next->empty() ? nullptr : std::move(next);
        return true;
    }

    // Removes every run-time listener and keeps the editor-bound entries.
    void RemoveAllListeners() { _listeners.reset(); }

    std::size_t ListenerCount() const { return _listeners ? _listeners->size() : 0; }

    // The editor-bound entries.
    const PersistentCallbackList& PersistentCallbacks() const { return _persistent; }

    // Binds an entry as content would (editor tools, code that builds lists); throws
    // std::invalid_argument naming the method and type when the entry is not sound.
    void AddPersistentCallback(PersistentCallback entry) { _persistent.Add(std::move(entry), Payload()); }
    void RemoveAllPersistentCallbacks() { _persistent.Clear(); }

    void Invoke(const Args&... args) const
    {
        const std::shared_ptr<const Listeners> listeners = _listeners;
        if (!_persistent.IsEmpty()) {
            _persistent.Invoke(_persistent.NeedsPayload() ? PayloadValue(args...) : Value());
        }
        if (!listeners) {
            return;
        }
        for (const Entry& entry : *listeners) {
            entry.listener(args...);
        }
    }

    void ReadContent(const nlohmann::json& json, ContentReader& reader) { _persistent.ReadContent(json, reader, Payload()); }
    nlohmann::json WriteContent(ContentWriter& writer) const { return _persistent.WriteContent(writer); }
    void CopyContent(const BindableCallbackList& source, const CloneMap& map)
    {
        _persistent.CopyContent(source._persistent, map, Payload());
    }

private:
    struct Entry {
        ListenerHandle handle;
        Listener listener;
    };
    using Listeners = std::vector<Entry>;

    static const CallbackPayload& Payload()
    {
        static const CallbackPayload payload = [] {
            if constexpr (sizeof...(Args) == 0) {
                return CallbackPayload::None();
            } else {
                return CallbackPayload::Of<Args...>();
            }
        }();
        return payload;
    }

    static Value PayloadValue(const Args&... args)
    {
        if constexpr (sizeof...(Args) == 0) {
            return Value();
        } else {
            return Value::Of(args...);
        }
    }

    PersistentCallbackList _persistent;
    std::shared_ptr<const Listeners> _listeners;
};

} // namespace Tarnwick::Engine
