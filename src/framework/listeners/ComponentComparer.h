#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/listeners/DataComparer.h"

namespace Tarnwick::Framework {

// Compares components by identity.
class ComponentComparer final : public DataComparer<Engine::Ref<Engine::Component>> {};

} // namespace Tarnwick::Framework
