#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/callbacks/BindableCallbackList.h"
#include "engine/callbacks/SubscriberList.h"
#include "framework/events/IEvent.h"

namespace Tarnwick::Framework {

// Event channels: asset objects that carry one kind of notification to everyone who holds them.
//
//   EventSO<>      no payload (this file)
//   EventSO<T>     a payload of type T (EventWithTSO.h)
//   EventSO<T, H>  a payload of type T, with a bindable list H taking T (EventWithTDataSO.h)
//
// A channel has two audiences per payload: the bindable callback list that content fills with
// editor-bound entries (and code may add run-time listeners to), and the code subscribers. A
// typed dispatch reaches the typed audience first, then the payload-less one:
//
//   1. onDispatchWithData (EventSO<T, H>)    3. onDispatch
//   2. the typed code subscribers             4. the payload-less code subscribers
//
// Each step reads its list once, when the step begins, and walks what it read: a callback
// subscribed to a list during that list's step is first called by the next dispatch, and one
// unsubscribed then is still called by this one. Nothing is caught: an exception from a callback ends the
// dispatch there and reaches the dispatcher. A subclass reaches its base's steps by a qualified
// call, so an override of the payload-less Dispatch() is never re-entered by a typed dispatch.
// When the asset is unloaded or destroyed it forgets its run-time listeners and subscribers
// (RemoveActions); the editor-bound entries stay.
template <class... Ts>
class EventSO;

template <>
class EventSO<> : public Engine::AssetObject, public IEvent<> {
public:
    using Callback = IEvent<>::Callback;

    // Invokes onDispatch, then the payload-less subscribers.
    void Dispatch() override;
    void Subscribe(const Callback& callback) override;
    // Removes the most recent subscription equal to the callback; nothing when there is none.
    void Unsubscribe(const Callback& callback) override;
    // Forgets every code subscriber and every run-time listener of the bindable lists.
    virtual void RemoveActions();

    // Registers "EventSO" with its field "onDispatch" and the method "Dispatch", so content can
    // raise a channel from a bindable entry (no factory: content makes only concrete channels).
    static void Register(Engine::TypeRegistry& registry);

protected:
    EventSO() = default;

    void OnUnloaded() override;
    void OnDestroyed() override;

    Engine::BindableCallbackList<> onDispatch;

private:
    Engine::SubscriberList<> onDispatchEvent;
};

} // namespace Tarnwick::Framework
