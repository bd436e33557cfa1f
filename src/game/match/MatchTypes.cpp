#include "game/match/MatchTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/match/MatchEventData.h"
#include "game/match/MatchEventField.h"
#include "game/match/MatchEventSO.h"

namespace Tarnwick::Game {

void RegisterMatchTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // A match exists at run time only: the record is registered so that methods bound in content
    // can take it, and has no serialised fields.
    registry.RegisterRecord<MatchEventData>("MatchEventData");
    MatchEventSO::RegisterAs<MatchEventSO>(registry, "MatchEventSO");
    MatchEventField::RegisterAs<MatchEventField>(registry, "MatchEventField");
}

} // namespace Tarnwick::Game
