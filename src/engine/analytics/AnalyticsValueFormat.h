#pragma once

#include "engine/analytics/AnalyticsValue.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Tarnwick::Engine {

// How analytics values are written: as JSON values in the event log, and as plain text in debug
// texts. A float is written as the shortest decimal that reads back as the same float (0.1, not
// 0.100000001); a float that is not finite becomes JSON null.
class AnalyticsValueFormat {
public:
    static nlohmann::ordered_json Json(const AnalyticsValue& value);
    // Numbers in decimal, texts as they are (no quotes), flags as true or false.
    static std::string Text(const AnalyticsValue& value);
};

} // namespace Tarnwick::Engine
