/*
 * Passes a routine started on behalf of an asset to CoroutineHelper's shared runner and leaves the
 * asset itself unused.
 */
#include "framework/tools/AssetObjectExtensions.h"

#include "framework/tools/CoroutineHelper.h"

#include <utility>

namespace Tarnwick::Framework {

Engine::RoutineHandle AssetObjectExtensions::StartCoroutine(const Engine::AssetObject& asset, Engine::Routine routine)
{
    (void)asset;
    return CoroutineHelper::StartCoroutine(std::move(routine));
}

} // namespace Tarnwick::Framework
