#pragma once

#include "engine/callbacks/AtomicSharedPtr.h"
#include "engine/callbacks/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Tarnwick::Engine {

// An ordered list of code subscribers, kept as an immutable sequence of delegates. Add and
// Remove build a new sequence and swap it in by compare-and-swap, retried until it succeeds, so
// changing the list needs no lock; the empty list holds no sequence at all.
//
// Invoke walks the sequence it read when it started: a subscriber added during a dispatch is
// first called by the next dispatch, and one removed during a dispatch is still called by the
// current one. An exception from a subscriber ends the dispatch and reaches the caller of
// Invoke. A dispatch allocates nothing. The list does not own the subscribers' targets.
//
// Duplicates are allowed: adding an equal delegate again makes it called once more per dispatch,
// and each Remove takes out one occurrence. This keeps paired Add/Remove calls balanced when two
// owners subscribe the same function independently.
template <typename... Args>
class SubscriberList {
public:
    using Subscriber = Delegate<void(Args...)>;

    SubscriberList() = default;
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    // Appends the subscriber. Throws std::invalid_argument for an empty delegate.
    void Add(const Subscriber& subscriber)
    {
        if (!subscriber) {
            throw std::invalid_argument("SubscriberList::Add: the delegate is empty");
        }
        SequencePointer current = _sequence.Load();
        while (!_sequence.CompareExchange(current, With(current.get(), subscriber))) {
        }
    }

    // Removes the most recently added occurrence of the subscriber. Returns false, and changes
    // nothing, when there is none.
    bool Remove(const Subscriber& subscriber)
    {
        SequencePointer current = _sequence.Load();
        while (current) {
            const auto last = std::find(current->rbegin(), current->rend(), subscriber);
            if (last == current->rend()) {
                return false;
            }
            const auto index = static_cast<std::size_t>(current->rend() - last) - 1;
            if (_sequence.CompareExchange(current, Without(*current, index))) {
                return true;
            }
        }
        return false;
    }

    void Clear() { _sequence.Store(nullptr); }

    std::size_t Count() const
    {
        const SequencePointer sequence = _sequence.Load();
        return sequence ? sequence->size() : 0;
    }

    void Invoke(Args... args) const
    {
        const SequencePointer sequence = _sequence.Load();
        if (!sequence) {
            return;
        }
        for (const Subscriber& subscriber : *sequence) {
            subscriber(args...);
        }
    }

private:
    using Sequence = std::vector<Subscriber>;
    using SequencePointer = std::shared_ptr<const Sequence>;

    static SequencePointer With(const Sequence* current, const Subscriber& subscriber)
    {
        auto next = std::make_shared<Sequence>();
        next->reserve((current ? current->size() : 0) + 1);
        if (current) {
            next->assign(current->begin(), current->end());
        }
        next->push_back(subscriber);
        return next;
    }

    // The sequence without the element at index; no sequence when nothing would remain.
    static SequencePointer Without(const Sequence& current, std::size_t index)
    {
        if (current.size() == 1) {
            return nullptr;
        }
        auto next = std::make_shared<Sequence>();
        next->reserve(current.size() - 1);
        for (std::size_t i = 0; i < current.size(); ++i) {
            if (i != index) {
                next->push_back(current[i]);
            }
        }
        return next;
    }

    AtomicSharedPtr<const Sequence> _sequence;
};

} // namespace Tarnwick::Engine
