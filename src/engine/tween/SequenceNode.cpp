/*
 * Holds child tweens sorted by start time and plays them by turning the sequence's cycle time into
 * each child's own time. The building calls first check that the sequence can still change and
 * that the new part is valid, then record it, mostly through Place. _duration is where the next
 * appended part starts and _lastStart is where a joined one does.
 */
#include "engine/tween/SequenceNode.h"

#include "engine/tween/DelayedCallNode.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

SequenceNode::~SequenceNode()
{
    // Children are shared and may outlive the sequence they were attached to, so they are told
    // before it goes.
    for (Entry& entry : _entries) {
        entry.node->Orphan();
    }
}

void SequenceNode::Append(const std::shared_ptr<TweenNode>& child)
{
    RequireEditable("Sequence::Append");
    RequireAdoptable(child, "Sequence::Append");
    Place(_duration, child);
}

void SequenceNode::Join(const std::shared_ptr<TweenNode>& child)
{
    RequireEditable("Sequence::Join");
    RequireAdoptable(child, "Sequence::Join");
    // After appending tweens of 2 s and 1 s, _lastStart is 2 and _duration 3; joining one of 4 s
    // runs it from 2 to 6.
    Place(_lastStart, child);
}

void SequenceNode::Insert(float seconds, const std::shared_ptr<TweenNode>& child)
{
    RequireEditable("Sequence::Insert");
    const double start = ValidSeconds(seconds, "Sequence::Insert: the time");
    RequireAdoptable(child, "Sequence::Insert");
    Place(start, child);
}

void SequenceNode::AppendInterval(float seconds)
{
    RequireEditable("Sequence::AppendInterval");
    const double length = ValidSeconds(seconds, "Sequence::AppendInterval: the interval");
    // A pause has no entry of its own, only its start and length, so a following Join runs
    // alongside the pause.
    _lastStart = _duration;
    _duration += length;
}

void SequenceNode::AppendCallback(std::function<void()> callback)
{
    RequireEditable("Sequence::AppendCallback");
    // The callback has no length, so the next Append starts at the same time but sits after it in
    // the list.
    Place(_duration, std::make_shared<DelayedCallNode>(0.0f, std::move(callback), "Sequence::AppendCallback"));
}

void SequenceNode::RequireEditable(const char* operation) const
{
    if (!IsActive()) {
        throw std::logic_error(std::string(operation) + ": the sequence has stopped");
    }
    if (Parent() != nullptr) {
        throw std::logic_error(std::string(operation) +
                               ": the sequence is already part of another sequence; build it before adding it");
    }
    if (HasStarted()) {
        throw std::logic_error(std::string(operation) + ": the sequence has already started playing; build it first");
    }
}

void SequenceNode::RequireAdoptable(const std::shared_ptr<TweenNode>& child, const char* operation) const
{
    const std::string prefix = std::string(operation) + ": ";
    if (!child || !child->IsActive()) {
        throw std::invalid_argument(prefix + "the tween to add is none or has stopped");
    }
    if (child.get() == this) {
        throw std::invalid_argument(prefix + "a sequence cannot contain itself");
    }
    if (child->Parent() != nullptr) {
        throw std::invalid_argument(prefix + "the tween is already part of a sequence");
    }
    if (child->HasStarted()) {
        throw std::invalid_argument(prefix + "the tween has already started playing");
    }
    // An endless child would make its end, and with it _duration, infinite.
    if (!std::isfinite(child->TotalDuration())) {
        throw std::invalid_argument(prefix + "a tween that loops endlessly cannot be part of a sequence");
    }
}

void SequenceNode::Place(double start, std::shared_ptr<TweenNode> child)
{
    const double end = start + child->TotalDuration();
    // Inserting after entries with an equal start keeps parts that begin together in the order
    // they were added.
    const auto place = std::upper_bound(_entries.begin(), _entries.end(), start,
                                        [](double time, const Entry& entry) { return time < entry.start; });
    const auto placed = _entries.insert(place, Entry{start, end, std::move(child)});
    placed->node->AttachTo(*this);
    _lastStart = start;
    // A part inserted early may end before the others, and must not shorten the sequence.
    _duration = std::max(_duration, end);
}

void SequenceNode::Render(double cycleTime)
{
    for (const Entry& entry : _entries) {
        // Entries are sorted by start, so no later one has been reached either.
        if (cycleTime < entry.start) {
            break;
        }
        // A child whose end is passed goes exactly to its end, so rounding in the sums of
        // start times never leaves it a hair short of completing.
        entry.node->MoveTo(cycleTime >= entry.end ? entry.node->TotalDuration() : cycleTime - entry.start);
        // Moving a child can run user callbacks, and one of them may stop this sequence; the
        // remaining children must then stay where they are.
        if (Stopped()) {
            return;
        }
    }
}

void SequenceNode::RestartCycle()
{
    // Rewinds children that were never reached as well, so the whole timeline is ready for the
    // next cycle.
    for (Entry& entry : _entries) {
        entry.node->Rewind();
    }
}

void SequenceNode::FinishChildren()
{
    for (Entry& entry : _entries) {
        entry.node->Finish();
    }
}

} // namespace Tarnwick::Engine
