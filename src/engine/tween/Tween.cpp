/*
 * Forwards handle calls to a TweenNode that the handle does not own. Each call first goes through
 * Lock, which turns the weak pointer into an owning one and filters out stopped nodes. Set-up
 * calls add RequireActive on top and throw for a stopped tween, while control calls and queries
 * quietly do nothing or return a neutral value.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenNode.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

// An expired pointer and a node that is still owned somewhere but has stopped give the same null
// result, so callers need one check.
std::shared_ptr<TweenNode> Tween::Lock() const
{
    std::shared_ptr<TweenNode> node = _node.lock();
    if (node && node->IsActive()) {
        return node;
    }
    return nullptr;
}

std::shared_ptr<TweenNode> Tween::RequireActive(const char* operation) const
{
    std::shared_ptr<TweenNode> node = Lock();
    if (!node) {
        throw std::logic_error(std::string(operation) + ": the tween is none or has already stopped");
    }
    return node;
}

Tween& Tween::SetEase(Easing easing)
{
    RequireActive("Tween::SetEase")->SetEasing(std::move(easing));
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    RequireActive("Tween::SetDelay")->SetDelay(seconds);
    return *this;
}

Tween& Tween::SetLoops(int count)
{
    RequireActive("Tween::SetLoops")->SetLoops(count);
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore)
{
    RequireActive("Tween::SetIgnoreTimeScale")->SetIgnoreTimeScale(ignore);
    return *this;
}

Tween& Tween::SetLink(Ref<Object> target)
{
    RequireActive("Tween::SetLink")->SetLink(std::move(target));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    RequireActive("Tween::OnUpdate")->SetOnUpdate(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    RequireActive("Tween::OnComplete")->SetOnComplete(std::move(callback));
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    RequireActive("Tween::OnKill")->SetOnKill(std::move(callback));
    return *this;
}

void Tween::Kill(bool complete)
{
    // `node` shares ownership until Kill returns, so a callback that drops the other owners cannot
    // destroy the node in the middle of the call.
    if (std::shared_ptr<TweenNode> node = Lock()) {
        node->Kill(complete);
    }
}

void Tween::Pause()
{
    if (std::shared_ptr<TweenNode> node = Lock()) {
        node->SetPaused(true);
    }
}

void Tween::Play()
{
    if (std::shared_ptr<TweenNode> node = Lock()) {
        node->SetPaused(false);
    }
}

bool Tween::IsActive() const
{
    return Lock() != nullptr;
}

// This reads the pause flag alone, so a tween still waiting out its delay counts as playing.
bool Tween::IsPlaying() const
{
    std::shared_ptr<TweenNode> node = Lock();
    return node && !node->IsPaused();
}

float Tween::GetDuration() const
{
    std::shared_ptr<TweenNode> node = Lock();
    return node ? static_cast<float>(node->CycleDuration()) : 0.0f;
}

// An endless tween's infinite double stays infinite as a float; 0 can mean either a stopped tween
// or one of no length.
float Tween::GetTotalDuration() const
{
    std::shared_ptr<TweenNode> node = Lock();
    return node ? static_cast<float>(node->TotalDuration()) : 0.0f;
}

float Tween::GetElapsed() const
{
    std::shared_ptr<TweenNode> node = Lock();
    return node ? static_cast<float>(node->Elapsed()) : 0.0f;
}

} // namespace Tarnwick::Engine
