#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace Tarnwick::Engine {

class SequenceNode;

// A handle to a sequence: tweens, pauses and callbacks on one timeline, built before it plays.
//
//     Sequence flight = tweens.CreateSequence();
//     flight.AppendInterval(0.2f);
//     flight.Append(scaleUp);
//     flight.Append(scaleDown).Join(moveHome);   // scaleDown and moveHome run together
//     flight.OnComplete([this] { ... });
//
// Adding takes the tween over: from then on it plays on the sequence's clock and the manager no
// longer runs it on its own. Adding a tween that has stopped, has started playing, is already
// in a sequence or loops endlessly throws std::invalid_argument; adding to a sequence that has
// started playing or is itself inside another sequence throws std::logic_error.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::weak_ptr<SequenceNode>& node);

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // Together with the most recently added tween, interval or callback (at 0 when there is none).
    Sequence& Join(const Tween& tween);
    // At `seconds` from the sequence's start; the sequence grows to hold it.
    Sequence& Insert(float seconds, const Tween& tween);
    // A pause after everything added so far.
    Sequence& AppendInterval(float seconds);
    // A callback run when the sequence reaches what has been added so far.
    Sequence& AppendCallback(std::function<void()> callback);

private:
    std::shared_ptr<SequenceNode> Edit(const char* operation) const;
};

} // namespace Tarnwick::Engine
