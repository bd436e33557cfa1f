/*
 * Stores each transform's local position, rotation and scale and derives the world values by
 * walking up the parents. Points go through the cached world matrix, while rotation and lossy
 * scale are multiplied up the chain on each call. World setters convert their input into the
 * current parent's space and store only local values. Each parent link is mirrored by an entry in
 * the parent's child list, so re-parenting has to change both, and it refreshes the object's
 * components when its active state changes.
 */
#include "engine/scene/Transform.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace Tarnwick::Engine {

bool Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == _parent) {
        return true;
    }
    // Accepting the object itself or a descendant as parent would close a loop, and the walks up
    // the parents would never end. A null parent passes and makes the object a root.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this) ||
                              parent->GetSceneObject().GetScene() != GetSceneObject().GetScene())) {
        return false;
    }
    // The world values and the active state have to be read while the old parent is still linked,
    // since they depend on it.
    glm::vec3 position = GetPosition();
    glm::quat rotation = GetRotation();
    glm::vec3 scale = GetLossyScale();
    bool wasActive = GetSceneObject().IsActiveInHierarchy();

    DetachFromParent();
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(this);
    }
    if (worldPositionStays) {
        // SetPosition and SetRotation convert through the parent, which is the new one by now.
        SetPosition(position);
        SetRotation(rotation);
        glm::vec3 parentScale = parent != nullptr ? parent->GetLossyScale() : glm::vec3(1.0f);
        // The scale is divided per axis: a world scale of 2 under a parent scale of 4 gives a
        // local 0.5, and 0.5 * 4 is 2 again. An axis where the parent's scale is 0 has no such
        // quotient and takes the world value as it is.
        _localScale = glm::vec3(parentScale.x != 0.0f ? scale.x / parentScale.x : scale.x,
                                parentScale.y != 0.0f ? scale.y / parentScale.y : scale.y,
                                parentScale.z != 0.0f ? scale.z / parentScale.z : scale.z);
    }
    if (wasActive != GetSceneObject().IsActiveInHierarchy()) {
        // Moving under an inactive parent (or out of one) changes what is active.
        GetSceneObject().RefreshActivation();
    }
    return true;
}

// Removes both halves of the link and keeps the order of the remaining siblings. The local values
// stay as they are, so the world pose changes unless the caller restores it as SetParent does.
void Transform::DetachFromParent()
{
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        _parent = nullptr;
    }
}

std::size_t Transform::GetSiblingIndex() const
{
    // A root reports 0, the same as a first child.
    if (_parent == nullptr) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index)
{
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The limit is taken after the removal, so the index is the final place. For A in [A, B, C],
    // index 5 becomes 2 in [B, C] and gives [B, C, A].
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

Transform* Transform::Find(std::string_view name) const
{
    for (Transform* child : _children) {
        if (child->GetSceneObject().GetName() == name) {
            return child;
        }
    }
    return nullptr;
}

// The search starts at the parent, so a transform is not a child of itself; SetParent tests that
// case separately.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* transform = _parent; transform != nullptr; transform = transform->_parent) {
        if (transform == &ancestor) {
            return true;
        }
    }
    return false;
}

glm::vec3 Transform::GetLocalEulerAngles() const
{
    // GLM works in radians, the callers in degrees. Angles read back may differ from those set and
    // still describe the same rotation.
    return glm::degrees(glm::eulerAngles(_localRotation));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    _localRotation = glm::quat(glm::radians(degrees));
}

glm::mat4 Transform::GetLocalMatrix() const
{
    // Scale applies to a point first, then rotation, then translation, as the rightmost factor
    // acts first.
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), _localPosition);
    matrix *= glm::mat4_cast(_localRotation);
    return glm::scale(matrix, _localScale);
}

bool Transform::WorldMatrixIsCurrent() const
{
    // The parent's version is meaningful only once its own matrix is up to date, which
    // GetLocalToWorldMatrix sees to before asking. A root compares against 0, a version no
    // computed matrix has, so losing a parent is noticed too.
    const std::uint64_t parentVersion = _parent != nullptr ? _parent->_world.version : 0;
    return _world.version != 0 && _world.parentVersion == parentVersion &&
           std::memcmp(&_world.position, &_localPosition, sizeof(_localPosition)) == 0 &&
           std::memcmp(&_world.rotation, &_localRotation, sizeof(_localRotation)) == 0 &&
           std::memcmp(&_world.scale, &_localScale, sizeof(_localScale)) == 0;
}

const glm::mat4& Transform::GetLocalToWorldMatrix() const
{
    static std::atomic<std::uint64_t> versions{0};
    if (_parent != nullptr) {
        _parent->GetLocalToWorldMatrix(); // brings the parent's version up to date first
    }
    if (!WorldMatrixIsCurrent()) {
        const glm::mat4 local = GetLocalMatrix();
        // The parent's matrix stands on the left, so the local one acts first. Under an unrotated
        // parent at x = 10 with scale 2, a child at local x = 3 lands at 10 + 2 * 3 = 16.
        _world.localToWorld = _parent != nullptr ? _parent->_world.localToWorld * local : local;
        _world.position = _localPosition;
        _world.rotation = _localRotation;
        _world.scale = _localScale;
        _world.parentVersion = _parent != nullptr ? _parent->_world.version : 0;
        // fetch_add returns the old count, so the added 1 makes the first version 1 and keeps 0
        // free. Relaxed order is enough, as the counter only has to hand out distinct numbers.
        _world.version = versions.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    return _world.localToWorld;
}

glm::mat4 Transform::GetWorldToLocalMatrix() const
{
    return glm::inverse(GetLocalToWorldMatrix());
}

glm::vec3 Transform::GetPosition() const
{
    return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& position)
{
    _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::GetRotation() const
{
    return _parent != nullptr ? _parent->GetRotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation)
{
    // Undoing the parent's rotation first makes GetRotation return the requested one, since parent
    // * inverse(parent) cancels. Normalising keeps rounding errors from building up.
    _localRotation = glm::normalize(_parent != nullptr ? glm::inverse(_parent->GetRotation()) * rotation : rotation);
}

glm::vec3 Transform::GetEulerAngles() const
{
    return glm::degrees(glm::eulerAngles(GetRotation()));
}

void Transform::SetEulerAngles(const glm::vec3& degrees)
{
    SetRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::GetLossyScale() const
{
    // Multiplies axis by axis without regard to rotation, which is why SetParent can undo it with
    // plain divisions.
    return _parent != nullptr ? _parent->GetLossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const
{
    return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const
{
    return glm::vec3(GetWorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const
{
    // Only rotation applies, so a direction keeps its length whatever the scale or position.
    return GetRotation() * local;
}

glm::vec3 Transform::Forward() const
{
    return TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f));
}

glm::vec3 Transform::Up() const
{
    return TransformDirection(glm::vec3(0.0f, 1.0f, 0.0f));
}

glm::vec3 Transform::Right() const
{
    return TransformDirection(glm::vec3(1.0f, 0.0f, 0.0f));
}

void Transform::Register(TypeRegistry& registry)
{
    // The fields are bound to the members themselves, so a write through them does not pass the
    // setters.
    registry.RegisterObject<Transform, Component>("Transform")
        .Field("localPosition", &Transform::_localPosition)
        .Field("localRotation", &Transform::_localRotation)
        .Field("localScale", &Transform::_localScale)
        .Method("SetLocalPosition", &Transform::SetLocalPosition)
        .Method("SetPosition", &Transform::SetPosition)
        .Method("SetLocalScale", &Transform::SetLocalScale)
        .Method("GetPosition", &Transform::GetPosition)
        .Method("GetLocalPosition", &Transform::GetLocalPosition);
}

} // namespace Tarnwick::Engine
