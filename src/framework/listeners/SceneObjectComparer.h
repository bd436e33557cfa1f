#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/listeners/DataComparer.h"

namespace Tarnwick::Framework {

// Compares scene objects by identity.
class SceneObjectComparer final : public DataComparer<Engine::Ref<Engine::SceneObject>> {};

} // namespace Tarnwick::Framework
