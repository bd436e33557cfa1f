/*
 * Registers the review types for content, with the engine types going in ahead of the service
 * asset.
 */
#include "framework/review/ReviewTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/review/RequestReviewServiceSO.h"

namespace Tarnwick::Framework {

void RegisterReviewTypes()
{
    Engine::RegisterEngineTypes();
    RequestReviewServiceSO::Register(Engine::TypeRegistry::Instance());
}

} // namespace Tarnwick::Framework
