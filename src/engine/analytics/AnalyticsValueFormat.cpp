/*
 * Converts an analytics value by asking the variant for each type in turn. Text builds on Json and
 * steps in only where the JSON spelling would differ from plain text.
 */
#include "engine/analytics/AnalyticsValueFormat.h"

#include "engine/reflection/ValueCodec.h"

#include <cmath>

namespace Tarnwick::Engine {

namespace {
nlohmann::ordered_json FloatJson(float value)
{
    // JSON has no spelling for infinities or NaN.
    if (!std::isfinite(value)) {
        return nullptr;
    }
    return Detail::ShortestDecimal(value);
}
} // namespace

nlohmann::ordered_json AnalyticsValueFormat::Json(const AnalyticsValue& value)
{
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return *number;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* decimal = std::get_if<float>(&value)) {
        return FloatJson(*decimal);
    }
    return std::get<bool>(value);
}

std::string AnalyticsValueFormat::Text(const AnalyticsValue& value)
{
    // Returned directly because dump would add quotes and escapes.
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    // Caught before Json, which would turn these into null and lose which of the three it was.
    if (const auto* decimal = std::get_if<float>(&value); decimal != nullptr && !std::isfinite(*decimal)) {
        return std::isnan(*decimal) ? "NaN" : (*decimal > 0 ? "Infinity" : "-Infinity");
    }
    return Json(value).dump();
}

} // namespace Tarnwick::Engine
