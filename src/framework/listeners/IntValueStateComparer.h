#pragma once

#include "engine/core/Ref.h"
#include "framework/listeners/DataComparer.h"
#include "framework/valuestate/IntValueStateSO.h"

namespace Tarnwick::Framework {

// Compares integer value-state assets by identity (which asset, not the value it holds).
class IntValueStateComparer final : public DataComparer<Engine::Ref<IntValueStateSO>> {};

} // namespace Tarnwick::Framework
