#pragma once

#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"

namespace Tarnwick::Engine {
class AssetObject;
}

namespace Tarnwick::Framework {

// Lets code inside an asset object run resumable routines, which need a frame loop an asset does
// not take part in: the routine runs on CoroutineHelper's shared runner.
class AssetObjectExtensions {
public:
    AssetObjectExtensions() = delete;

    // Hands the routine to CoroutineHelper and returns its handle; the asset itself takes no part
    // (the routine is not stopped when the asset is unloaded). Throws std::logic_error when no
    // application runs.
    static Engine::RoutineHandle StartCoroutine(const Engine::AssetObject& asset, Engine::Routine routine);
};

} // namespace Tarnwick::Framework
