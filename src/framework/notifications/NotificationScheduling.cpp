/*
 * Builds notification records and converts them to and from JSON. Five fields go through
 * RecordCodec, while FireTime is handled by hand as date text: ReadContent takes it out before the
 * codec reads the rest, and WriteContent adds it after the codec has written. A new member
 * therefore needs either a Field entry in Register or its own handling in both methods.
 */
#include "framework/notifications/NotificationScheduling.h"

#include "engine/reflection/ContentReader.h"
#include "engine/reflection/RecordCodec.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/valuestate/DateTimeFormat.h"

#include <typeinfo>
#include <utility>

namespace Tarnwick::Framework {

namespace {
constexpr const char* kFireTime = "FireTime";
} // namespace

NotificationScheduling::NotificationScheduling(int id) : Id(id) {}

NotificationScheduling::NotificationScheduling(int id, DateTime fireTime) : Id(id), FireTime(fireTime) {}

NotificationScheduling::NotificationScheduling(int id, std::string title, std::string body, std::string subtitle,
                                               std::string category, DateTime fireTime)
    : Id(id), Title(std::move(title)), Body(std::move(body)), Subtitle(std::move(subtitle)),
      Category(std::move(category)), FireTime(fireTime)
{
}

void NotificationScheduling::ReadContent(const nlohmann::json& json, Engine::ContentReader& reader)
{
    if (!json.is_object()) {
        reader.Fail(std::string("expected an object for NotificationScheduling, found ") + json.type_name());
    }
    // Works on a copy because `json` is const and the fire time has to be erased before the codec
    // runs.
    nlohmann::json fields = json;
    if (const auto fireTime = fields.find(kFireTime); fireTime != fields.end()) {
        const Engine::ContentReader::Scope scope(reader, kFireTime);
        // The type test comes first because get<std::string> throws on a value that is not a
        // string. When the key is absent this block is skipped and FireTime keeps the value it
        // had.
        if (!fireTime->is_string() || !DateTimeFormat::TryParse(fireTime->get<std::string>(), FireTime)) {
            reader.Fail("expected a date as \"year|month|day|hour|minute|second\", found " + fireTime->dump());
        }
        // FireTime is not a registered field, so left in place it would count as an unknown member
        // and fail the load.
        fields.erase(fireTime);
    }
    Engine::RecordCodec::Read(typeid(NotificationScheduling), this, fields, reader);
}

nlohmann::json NotificationScheduling::WriteContent(Engine::ContentWriter& writer) const
{
    nlohmann::json json = Engine::RecordCodec::Write(typeid(NotificationScheduling), this, writer);
    json[kFireTime] = DateTimeFormat::Format(FireTime);
    return json;
}

void NotificationScheduling::CopyContent(const NotificationScheduling& source, const Engine::CloneMap&)
{
    *this = source;
}

void NotificationScheduling::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<NotificationScheduling>("NotificationScheduling")
        .Field("Id", &NotificationScheduling::Id)
        .Field("Title", &NotificationScheduling::Title)
        .Field("Body", &NotificationScheduling::Body)
        .Field("Subtitle", &NotificationScheduling::Subtitle)
        .Field("Category", &NotificationScheduling::Category);
}

} // namespace Tarnwick::Framework
