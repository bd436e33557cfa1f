/*
 * Forwards each building call to the SequenceNode behind the handle and returns the handle itself,
 * so calls can be chained. Edit runs first each time and turns the handle into a node; the rules
 * on what may be added, and when, are enforced by the node.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceNode.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

Sequence::Sequence(const std::weak_ptr<SequenceNode>& node) : Tween(std::weak_ptr<TweenNode>(node)) {}

// The operation name goes into the error text. The returned shared pointer keeps the node alive
// for the whole building call.
std::shared_ptr<SequenceNode> Sequence::Edit(const char* operation) const
{
    // A plain tween can only get here by assigning one through a Tween reference.
    std::shared_ptr<SequenceNode> node = std::dynamic_pointer_cast<SequenceNode>(RequireActive(operation));
    if (!node) {
        throw std::logic_error(std::string(operation) + ": the handle holds a tween that is not a sequence");
    }
    return node;
}

Sequence& Sequence::Append(const Tween& tween)
{
    Edit("Sequence::Append")->Append(tween.Lock());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    Edit("Sequence::Join")->Join(tween.Lock());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween)
{
    Edit("Sequence::Insert")->Insert(seconds, tween.Lock());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    Edit("Sequence::AppendInterval")->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    Edit("Sequence::AppendCallback")->AppendCallback(std::move(callback));
    return *this;
}

} // namespace Tarnwick::Engine
