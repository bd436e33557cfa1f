/*
 * Resolves a language's code through its reference on each call, so changes to the referenced
 * value show at once, and binds both fields to their content names.
 */
#include "game/settings/SettingsLanguage.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

std::string SettingsLanguage::Code() const
{
    Framework::StringValueSO* code = IsoCode.Get();
    return code != nullptr ? code->GetValue() : std::string();
}

void SettingsLanguage::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<SettingsLanguage>("SettingsLanguage")
        .Field("IsoCode", &SettingsLanguage::IsoCode)
        .Field("Name", &SettingsLanguage::Name);
}

} // namespace Tarnwick::Game
