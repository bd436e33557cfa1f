/*
 * Holds a reference to one scene transform and answers questions about its position, rotation and
 * axes. SetTransform replaces the reference and tells subscribers, while the getters go through
 * Tracked, which checks on each call that the transform still exists.
 */
#include "framework/valuestate/TransformDataSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Transform.h"

#include <stdexcept>

namespace Tarnwick::Framework {

void TransformDataSO::SetTransform(const Engine::Ref<Engine::Transform>& transform)
{
    // A transform that was destroyed reads as none, yet replacing it with none is a change that
    // followers should hear of.
    if (transform == _transform && transform.WasAssigned() == _transform.WasAssigned()) {
        // Setting the same live transform twice raises nothing. A destroyed transform and none
        // compare equal but differ in WasAssigned, so that pair goes on to the event.
        return;
    }
    _transform = transform;
    // Raised after the assignment, so a follower that asks for the position in its callback reads
    // the new transform.
    _onChangeTransform.Invoke();
}

glm::vec3 TransformDataSO::GetPosition() const
{
    return Tracked().GetPosition();
}

glm::vec3 TransformDataSO::GetLocalPosition() const
{
    return Tracked().GetLocalPosition();
}

glm::quat TransformDataSO::GetRotation() const
{
    return Tracked().GetRotation();
}

glm::quat TransformDataSO::GetLocalRotation() const
{
    return Tracked().GetLocalRotation();
}

glm::vec3 TransformDataSO::Forward() const
{
    return Tracked().Forward();
}

glm::vec3 TransformDataSO::Up() const
{
    return Tracked().Up();
}

glm::vec3 TransformDataSO::Right() const
{
    return Tracked().Right();
}

void TransformDataSO::OnDestroyed()
{
    _onChangeTransform.Clear();
}

const Engine::Transform& TransformDataSO::Tracked() const
{
    const Engine::Transform* transform = _transform.Get();
    if (transform == nullptr) {
        throw std::logic_error("TransformDataSO \"" + GetName() + "\" tracks no transform");
    }
    // The reference is good only while the transform lives, so the getters use it at once and do
    // not keep it.
    return *transform;
}

void TransformDataSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<TransformDataSO, Engine::AssetObject>("TransformDataSO")
        .MethodFn<Engine::Ref<Engine::Transform>>("GetTransform", [](TransformDataSO& self) { return self.GetTransform(); })
        .MethodFn<glm::vec3>("GetPosition", [](TransformDataSO& self) { return self.GetPosition(); })
        .MethodFn<glm::vec3>("GetLocalPosition", [](TransformDataSO& self) { return self.GetLocalPosition(); });
}

} // namespace Tarnwick::Framework
