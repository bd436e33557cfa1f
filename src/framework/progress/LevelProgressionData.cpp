/*
 * Describes level progressions to the registry, adding the enumeration before the record because
 * two of the record's fields have that type. The field names are given as text that matches the
 * members' spelling exactly, including "CurrenLevel" and "CurrenStage".
 */
#include "framework/progress/LevelProgressionData.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void LevelProgressionData::Register(Engine::TypeRegistry& registry)
{
    // The name and number pairs are listed by hand, so a new enumerator needs an entry here as
    // well.
    registry.RegisterEnum<ProgressionType>("ProgressionType",
                                           {{"None", 0}, {"Started", 1}, {"Completed", 2}, {"Failed", 3}});
    registry.RegisterRecord<LevelProgressionData>("LevelProgressionData")
        .Field("LevelProgressionType", &LevelProgressionData::LevelProgressionType)
        .Field("StageProgressionType", &LevelProgressionData::StageProgressionType)
        .Field("CurrenLevel", &LevelProgressionData::CurrenLevel)
        .Field("CurrenStage", &LevelProgressionData::CurrenStage)
        .Field("OldLevel", &LevelProgressionData::OldLevel)
        .Field("OldStage", &LevelProgressionData::OldStage);
}

} // namespace Tarnwick::Framework
