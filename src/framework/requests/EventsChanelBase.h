#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/WaitUntil.h"
#include "framework/events/EventSO.h"
#include "framework/requests/PendingRequest.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tarnwick::Framework {

// What every request channel does: it pairs a request channel with a response channel, and a
// request subscribes a PendingRequest to the response before it dispatches the request, so a
// responder that answers during the request's dispatch (channels dispatch synchronously) is
// caught. Every dispatch of the response completes every request pending on it, whoever asked;
// a response dispatched while no request waits reaches nobody. There is no time-out.
//
// The plain form keeps its pending requests here until they are answered, and drops completed
// ones at the next request; when the record goes, its unanswered requests unsubscribe. The routine
// form's request lives in the routine: stopping the routine unsubscribes it, and the routine refers
// to nothing of the record but the shared result slot, so it may outlive the record.
//
// A request whose request or response channel is unset, or whose asset is gone, fails with
// std::logic_error before it subscribes or dispatches anything.
//
// Copying a record (as cloning a template does) copies its channels; the copy has none of the
// original's pending requests and its Result starts at the zero value.
template <class TRequest, class TResponse, class... TResult>
class EventsChanelBase {
    static_assert(std::is_base_of_v<EventSO<>, TRequest>, "the request channel is an event channel");
    static_assert(std::is_base_of_v<EventSO<>, TResponse>, "the response channel is an event channel");

public:
    using Continuation = std::function<void(TResult...)>;

protected:
    using Pending = PendingRequest<TResponse, TResult...>;
    using ResultSlot = std::tuple<TResult...>;

    EventsChanelBase() = default;
    EventsChanelBase(const EventsChanelBase& other)
        : _requestEvent(other._requestEvent), _responseEvent(other._responseEvent)
    {
    }
    EventsChanelBase& operator=(const EventsChanelBase& other)
    {
        _requestEvent = other._requestEvent;
        _responseEvent = other._responseEvent;
        return *this;
    }
    ~EventsChanelBase() = default;

    // The plain form: the request waits for its response, then `send` dispatches the request
    // channel. Returns the request, which has completed when the response came during the send.
    template <class Send>
    std::shared_ptr<const Pending> Ask(Continuation continueWith, Send send)
    {
        std::erase_if(_pending, [](const std::shared_ptr<Pending>& pending) { return pending->IsCompleted(); });
        const Pair channels = Channels(_requestEvent, _responseEvent);
        std::shared_ptr<Pending> pending = Pending::Wait(channels.second, std::move(continueWith));
        _pending.push_back(pending);
        send(*channels.first);
        return pending;
    }

    // The routine form: when the routine runs, the same as Ask, then it waits (checking once per
    // frame) until the response has come, and stores the response in Result.
    template <class Send>
    Engine::Routine AskAndWait(Continuation continueWith, Send send) const
    {
        return Wait(_requestEvent, _responseEvent, std::move(continueWith), _result, std::move(send));
    }

    void StoreResult(const Pending& request) { *_result = request.Result(); }
    const ResultSlot& StoredResult() const { return *_result; }

    Engine::Ref<TRequest> _requestEvent;
    Engine::Ref<TResponse> _responseEvent;

private:
    using Pair = std::pair<std::shared_ptr<TRequest>, std::shared_ptr<TResponse>>;

    static Pair Channels(const Engine::Ref<TRequest>& request, const Engine::Ref<TResponse>& response)
    {
        Pair channels(request.Lock(), response.Lock());
        if (!channels.first) {
            throw std::logic_error("a request channel cannot request: _requestEvent is not set or its asset is gone");
        }
        if (!channels.second) {
            throw std::logic_error("a request channel cannot request: _responseEvent is not set or its asset is gone");
        }
        return channels;
    }

    // Takes everything by value: the routine must not depend on the record that made it.
    template <class Send>
    static Engine::Routine Wait(Engine::Ref<TRequest> requestEvent, Engine::Ref<TResponse> responseEvent,
                                Continuation continueWith, std::shared_ptr<ResultSlot> result, Send send)
    {
        std::shared_ptr<Pending> pending;
        {
            const Pair channels = Channels(requestEvent, responseEvent);
            pending = Pending::Wait(channels.second, std::move(continueWith));
            send(*channels.first);
        }
        co_await Engine::WaitUntil([&pending] { return pending->IsCompleted(); });
        *result = pending->Result();
    }

    std::shared_ptr<ResultSlot> _result = std::make_shared<ResultSlot>();
    std::vector<std::shared_ptr<Pending>> _pending;
};

} // namespace Tarnwick::Framework
