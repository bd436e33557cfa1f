#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace Tarnwick::Framework {

// The subscriptions a listener component holds: each one a channel and the callback subscribed to
// it. The component subscribes and unsubscribes through this list, so that whatever it still holds
// when it goes away (a channel it was attached to twice, say) is taken back then: no channel keeps
// a callback into a component that no longer exists. Channels whose asset is gone have dropped
// their subscribers already and are skipped.
//
// Channel is the channel class the callback is subscribed through, Callback the delegate type its
// Subscribe and Unsubscribe take.
template <class Channel, class Callback>
class ChannelSubscriptions {
public:
    ChannelSubscriptions() = default;
    ChannelSubscriptions(const ChannelSubscriptions&) = delete;
    ChannelSubscriptions& operator=(const ChannelSubscriptions&) = delete;
    ~ChannelSubscriptions() { UnsubscribeAll(); }

    void Subscribe(Channel& channel, const Callback& callback)
    {
        channel.Subscribe(callback);
        _held.push_back(Held{Engine::Ref<Channel>(&channel), callback});
    }

    // Takes back the most recent subscription of the callback to the channel; nothing when this
    // list holds none.
    void Unsubscribe(Channel& channel, const Callback& callback)
    {
        const Engine::Ref<Channel> target(&channel);
        for (auto held = _held.rbegin(); held != _held.rend(); ++held) {
            if (held->callback == callback && held->channel == target) {
                _held.erase(std::next(held).base());
                channel.Unsubscribe(callback);
                return;
            }
        }
    }

    // Takes back every subscription still held, the most recent first.
    void UnsubscribeAll()
    {
        std::vector<Held> held = std::move(_held);
        _held.clear();
        for (auto entry = held.rbegin(); entry != held.rend(); ++entry) {
            if (Channel* channel = entry->channel.Get()) {
                channel->Unsubscribe(entry->callback);
            }
        }
    }

    std::size_t Count() const { return _held.size(); }

private:
    struct Held {
        Engine::Ref<Channel> channel;
        Callback callback;
    };

    std::vector<Held> _held;
};

} // namespace Tarnwick::Framework
