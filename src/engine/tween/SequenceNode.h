#pragma once

#include "engine/tween/TweenNode.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tarnwick::Engine {

// A tween that plays other tweens on one timeline. It owns its children; each has a start time,
// and the sequence lasts until the latest child ends (or the last interval). When the sequence
// moves, its children are moved in order of their start times (the order they were added for
// equal starts), so callbacks at one time run in the order they were added.
//
// A sequence is built before it plays: once it has started, or once it is itself inside another
// sequence, adding throws std::logic_error. A child keeps the sequence's clock (its own
// time-scale setting and pause no longer matter); its ease, callbacks and link still apply. A
// child that is killed on its own, or whose link is lost, is skipped from then on.
class SequenceNode final : public TweenNode {
public:
    SequenceNode() = default;
    ~SequenceNode() override;

    // Adds `child` after everything so far.
    void Append(const std::shared_ptr<TweenNode>& child);
    // Adds `child` at the start of the most recently added item (0 in an empty sequence).
    void Join(const std::shared_ptr<TweenNode>& child);
    // Adds `child` at `seconds` from the start.
    void Insert(float seconds, const std::shared_ptr<TweenNode>& child);
    // Extends the sequence by a pause.
    void AppendInterval(float seconds);
    // Adds a callback run when the sequence reaches its current end.
    void AppendCallback(std::function<void()> callback);

    double CycleDuration() const override { return _duration; }

protected:
    void Render(double cycleTime) override;
    void RestartCycle() override;
    void FinishChildren() override;

private:
    struct Entry {
        double start;
        double end;
        std::shared_ptr<TweenNode> node;
    };

    // Checks that `child` may join this sequence (throws std::invalid_argument otherwise).
    void RequireAdoptable(const std::shared_ptr<TweenNode>& child, const char* operation) const;
    // Throws std::logic_error once the sequence may no longer change.
    void RequireEditable(const char* operation) const;
    void Place(double start, std::shared_ptr<TweenNode> child);

    std::vector<Entry> _entries;
    double _duration = 0.0;
    double _lastStart = 0.0;
};

} // namespace Tarnwick::Engine
