#pragma once

#include "engine/callbacks/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/events/IEvent.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Tarnwick::Framework {

// One request waiting for its response: subscribed to the response channel's audience of
// TResult... (the payload-less one when there is no result) from its creation until the first
// dispatch of that channel. Then it unsubscribes itself, keeps the payload as its result, marks
// itself completed and calls the continuation, in that order. Later dispatches do not reach it.
//
// Its subscription is a callback bound to this object, so unsubscribing removes exactly this
// request's subscription. Always owned by a shared_ptr (the owner of the request, or the routine
// that waits for it); when it goes while still waiting, it unsubscribes, so the channel never calls
// a request that is gone.
template <class TResponse, class... TResult>
class PendingRequest final : public std::enable_shared_from_this<PendingRequest<TResponse, TResult...>> {
    static_assert(sizeof...(TResult) <= 1, "a response carries no payload or one");
    static_assert(std::is_base_of_v<IEvent<TResult...>, TResponse>, "the response channel carries TResult");

public:
    using Continuation = std::function<void(TResult...)>;

    // Subscribes to the response channel, which must be live.
    static std::shared_ptr<PendingRequest> Wait(const std::shared_ptr<TResponse>& response, Continuation continueWith)
    {
        auto request = std::shared_ptr<PendingRequest>(new PendingRequest(response, std::move(continueWith)));
        static_cast<IEvent<TResult...>&>(*response).Subscribe(request->Self());
        request->_subscribed = true;
        return request;
    }

    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;
    ~PendingRequest() { StopWaiting(); }

    bool IsCompleted() const { return _completed; }
    // The response's payload once completed; the zero value before.
    const std::tuple<TResult...>& Result() const { return _result; }

private:
    using Callback = Engine::Delegate<void(TResult...)>;

    PendingRequest(const std::shared_ptr<TResponse>& response, Continuation continueWith)
        : _response(response), _continueWith(std::move(continueWith))
    {
    }

    Callback Self() { return Callback::template Bind<&PendingRequest::OnResponse>(this); }

    void OnResponse(TResult... payload)
    {
        // A response dispatched again from inside this dispatch may reach the request twice.
        if (_completed) {
            return;
        }
        const std::shared_ptr<PendingRequest> keepAlive = this->shared_from_this();
        StopWaiting();
        _result = std::tuple<TResult...>(payload...);
        _completed = true;
        if (_continueWith) {
            _continueWith(payload...);
        }
    }

    void StopWaiting()
    {
        if (!_subscribed) {
            return;
        }
        _subscribed = false;
        if (TResponse* response = _response.Get()) {
            static_cast<IEvent<TResult...>&>(*response).Unsubscribe(Self());
        }
    }

    Engine::Ref<TResponse> _response;
    Continuation _continueWith;
    std::tuple<TResult...> _result{};
    bool _subscribed = false;
    bool _completed = false;
};

} // namespace Tarnwick::Framework
