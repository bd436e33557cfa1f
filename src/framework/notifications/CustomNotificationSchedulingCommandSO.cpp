/*
 * Builds a new notification record from the given Id and fire time plus four text assets, then
 * hands it to the service. Everything that can be missing is fetched before the service is asked
 * to schedule.
 */
#include "framework/notifications/CustomNotificationSchedulingCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/notifications/DateTimeShift.h"
#include "framework/progress/RequiredAsset.h"

#include <utility>

namespace Tarnwick::Framework {

std::string CustomNotificationSchedulingCommandSO::Text(const Engine::Ref<StringInternationalizableValueSO>& text,
                                                        const char* field) const
{
    // The field name is passed along so that a failure can tell which of the four assets is not
    // set.
    return RequiredAsset::Get(text, *this, field).GetValue();
}

void CustomNotificationSchedulingCommandSO::Execute(NotificationScheduling data)
{
    MobileNotificationServiceSO& service = RequiredAsset::Get(_mobileNotificationService, *this,
                                                              "_mobileNotificationService");
    std::string title = Text(_titleString, "_titleString");
    std::string body = Text(_bodyString, "_bodyString");
    std::string subtitle = Text(_subtitleString, "_subtitleString");
    std::string category = Text(_categoryString, "_categoryString");
    // The four texts are all strings, so swapping two of them would still compile; the order here
    // is title, body, subtitle, category. The shift is computed before Schedule is entered, so a
    // throw there schedules nothing. A fire time of 12:00:00 with a delay of 90 becomes 12:01:30,
    // and a negative delay moves it earlier.
    service.Schedule(NotificationScheduling(data.Id, std::move(title), std::move(body), std::move(subtitle),
                                            std::move(category),
                                            DateTimeShift::AddSeconds(data.FireTime, _delaySeconds)));
}

void CustomNotificationSchedulingCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<NotificationScheduling>::RegisterAs<CustomNotificationSchedulingCommandSO>(
        registry, "CustomNotificationSchedulingCommandSO")
        .Field("_mobileNotificationService", &CustomNotificationSchedulingCommandSO::_mobileNotificationService)
        .Field("_titleString", &CustomNotificationSchedulingCommandSO::_titleString)
        .Field("_subtitleString", &CustomNotificationSchedulingCommandSO::_subtitleString)
        .Field("_bodyString", &CustomNotificationSchedulingCommandSO::_bodyString)
        .Field("_categoryString", &CustomNotificationSchedulingCommandSO::_categoryString)
        .Field("_delaySeconds", &CustomNotificationSchedulingCommandSO::_delaySeconds);
}

} // namespace Tarnwick::Framework
