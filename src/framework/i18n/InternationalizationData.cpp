/*
 * Builds the language code record from a string, which is moved into place, and describes it to
 * the type registry under its one field.
 */
#include "framework/i18n/InternationalizationData.h"

#include "engine/reflection/TypeRegistry.h"

#include <utility>

namespace Tarnwick::Framework {

InternationalizationData::InternationalizationData(std::string isoCode) : IsoCode(std::move(isoCode)) {}

void InternationalizationData::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<InternationalizationData>("InternationalizationData")
        .Field("IsoCode", &InternationalizationData::IsoCode);
}

} // namespace Tarnwick::Framework
