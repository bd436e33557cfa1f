#include "framework/progress/ScoreService.h"

#include "engine/storage/IKeyValueStore.h"
#include "framework/valuestate/KeyValueStores.h"

namespace Tarnwick::Framework {

void ScoreService::SetScore(int value)
{
    score = value;
    if (Best() < value) {
        KeyValueStores::Current().SetInt(Key, value);
    }
}

int ScoreService::Best() const
{
    return KeyValueStores::Current().GetInt(Key, 0);
}

} // namespace Tarnwick::Framework
