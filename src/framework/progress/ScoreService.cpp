/*
 * Tracks the running score in memory and lifts the stored best when the running score passes it.
 */
#include "framework/progress/ScoreService.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/IKeyValueStore.h"
#include "framework/services/ServiceAttribute.h"
#include "framework/valuestate/KeyValueStores.h"

namespace Tarnwick::Framework {

void ScoreService::SetScore(int value)
{
    // Set before the store is asked, so the new score stays even when Best throws.
    score = value;
    // A tie writes nothing: with 50 stored, SetScore(50) leaves the store alone and SetScore(51)
    // stores 51.
    if (Best() < value) {
        KeyValueStores::Current().SetInt(Key, value);
    }
}

int ScoreService::Best() const
{
    return KeyValueStores::Current().GetInt(Key, 0);
}

void ScoreService::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterClass<ScoreService>("ScoreService").Attribute(ServiceAttribute(ServiceType::SECTION));
}

} // namespace Tarnwick::Framework
