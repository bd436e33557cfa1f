#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::Framework {

// The bindable callback list that channels and event fields carrying a scene object invoke.
class SceneObjectBindingEvent final : public Engine::BindableCallbackList<Engine::Ref<Engine::SceneObject>> {};

} // namespace Tarnwick::Framework
