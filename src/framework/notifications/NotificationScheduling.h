#pragma once

#include "framework/valuestate/DateTime.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Tarnwick::Engine {
class CloneMap;
class ContentReader;
class ContentWriter;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// A local notification to show, or to take back (by its Id), passed by value to notification
// services, commands and channels.
//
// In content it is an object of its six members, the fire time in the text form date states are
// stored in (whole seconds):
//     {"Id": 7, "Title": "Come back", "Body": "Your puzzle waits", "Subtitle": "", "Category": "daily",
//      "FireTime": "2024|3|5|9|0|0"}
// Members left out keep their defaults; an unknown member or a fire time that names no date fails
// the load.
struct NotificationScheduling {
    int Id = 0;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    std::string Category;
    DateTime FireTime;

    NotificationScheduling() = default;
    // Only the id: empty texts and the zero date.
    explicit NotificationScheduling(int id);
    NotificationScheduling(int id, DateTime fireTime);
    NotificationScheduling(int id, std::string title, std::string body, std::string subtitle, std::string category,
                           DateTime fireTime);

    bool operator==(const NotificationScheduling&) const = default;

    void ReadContent(const nlohmann::json& json, Engine::ContentReader& reader);
    nlohmann::json WriteContent(Engine::ContentWriter& writer) const;
    void CopyContent(const NotificationScheduling& source, const Engine::CloneMap& map);

    // Registers the record "NotificationScheduling" with the fields "Id", "Title", "Body",
    // "Subtitle" and "Category" (the fire time is read and written with the record as a whole).
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
