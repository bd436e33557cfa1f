#pragma once

#include "engine/core/Ref.h"
#include "framework/progress/recipes/LevelSliceBase.h"

#include <vector>

namespace Tarnwick::Framework {

// The slices of a level, in the order they are placed: the start ground, the required slices,
// the end ground. Each is a slice template.
class ILevelProtype {
public:
    virtual ~ILevelProtype() = default;

    virtual Engine::Ref<LevelSliceBase> StartGround() const = 0;
    virtual const std::vector<Engine::Ref<LevelSliceBase>>& Requireds() const = 0;
    virtual Engine::Ref<LevelSliceBase> EndGround() const = 0;

protected:
    ILevelProtype() = default;
    ILevelProtype(const ILevelProtype&) = default;
    ILevelProtype& operator=(const ILevelProtype&) = default;
};

} // namespace Tarnwick::Framework
