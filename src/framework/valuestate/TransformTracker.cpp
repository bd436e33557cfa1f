/*
 * Awake hands this object's transform to the shared asset, and OnDestroy withdraws it if the asset
 * still holds it or holds a dead one.
 */
#include "framework/valuestate/TransformTracker.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "framework/valuestate/TransformDataSO.h"

namespace Tarnwick::Framework {

void TransformTracker::Awake()
{
    if (_transformData.IsNone()) {
        Engine::DebugLog::LogError("TransformTracker on \"" + GetObjectName() + "\": _transformData is not set");
        return;
    }
    // Replaces whatever is tracked, so the last tracker to wake wins.
    _transformData->SetTransform(&GetTransform());
}

void TransformTracker::OnDestroy()
{
    if (_transformData.IsNone()) {
        return;
    }
    // By now the object's transform may already read as destroyed: the asset then tracks none.
    const Engine::Transform* tracked = _transformData->GetTransform().Get();
    // If A wakes and then B, destroying A finds B's live transform and leaves it; destroying B
    // then clears the asset.
    if (tracked == nullptr || tracked == &GetTransform()) {
        _transformData->SetTransform(nullptr);
    }
}

void TransformTracker::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<TransformTracker, Engine::Component>("TransformTracker")
        .Field("_transformData", &TransformTracker::_transformData);
}

} // namespace Tarnwick::Framework
