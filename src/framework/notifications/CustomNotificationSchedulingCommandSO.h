#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandWithTSO.h"
#include "framework/notifications/MobileNotificationServiceSO.h"
#include "framework/notifications/NotificationScheduling.h"
#include "framework/i18n/StringInternationalizableValueSO.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Schedules a notification whose texts are translatable text assets, each read in the player's
// language (its source text until a translation is found): the Id of the record it is given, the
// values of `_titleString`, `_bodyString`, `_subtitleString` and
// `_categoryString` (read in this order), and a fire time `_delaySeconds` after the record's.
// The record's own texts are not used. Throws std::logic_error when the service or a text asset
// is not set, and std::out_of_range when the moved fire time leaves the calendar; nothing is
// scheduled then.
class CustomNotificationSchedulingCommandSO final : public CommandSO<NotificationScheduling> {
public:
    void Execute(NotificationScheduling data) override;

    // Registers "CustomNotificationSchedulingCommandSO" with "_mobileNotificationService",
    // "_titleString", "_subtitleString", "_bodyString", "_categoryString" and "_delaySeconds".
    static void Register(Engine::TypeRegistry& registry);

private:
    std::string Text(const Engine::Ref<StringInternationalizableValueSO>& text, const char* field) const;

    Engine::Ref<MobileNotificationServiceSO> _mobileNotificationService;
    Engine::Ref<StringInternationalizableValueSO> _titleString;
    Engine::Ref<StringInternationalizableValueSO> _subtitleString;
    Engine::Ref<StringInternationalizableValueSO> _bodyString;
    Engine::Ref<StringInternationalizableValueSO> _categoryString;
    float _delaySeconds = 0.0f;
};

} // namespace Tarnwick::Framework
