#include "framework/events/GenericEventSource.h"

#include "framework/events/GenericEventDefinition.h"
#include "framework/events/GenericEventSettingsSO.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace Tarnwick::Framework {

namespace {
std::string AssetLabel(const GenericEventSettingsSO& settings)
{
    return settings.GetAssetPath().empty() ? settings.GetName() : settings.GetAssetPath();
}

std::string EntryLabel(const GenericEventSettingsSO& settings, std::size_t index)
{
    return AssetLabel(settings) + ": _events[" + std::to_string(index) + "]";
}

// "Tarnwick.Game" as "Tarnwick::Game"; throws when a part is not an identifier.
std::string CppNamespace(const GenericEventSettingsSO& settings)
{
    const std::string& dotted = settings.Namespace();
    std::string cpp;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = dotted.find('.', start);
        const std::string part = dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!GenericEventSource::IsIdentifier(part)) {
            throw std::invalid_argument(AssetLabel(settings) + ": _namespace: \"" + dotted +
                                        "\" is not a dotted list of C++ identifiers");
        }
        cpp += (cpp.empty() ? "" : "::") + part;
        if (dot == std::string::npos) {
            return cpp;
        }
        start = dot + 1;
    }
}

// Throws when the definition cannot become a type of its own: its name is not an identifier, or
// an earlier definition has the same name with another id (two types of one name would not
// compile).
void CheckDefinition(const GenericEventSettingsSO& settings, std::size_t index,
                     const std::vector<GenericEventDefinition>& earlier)
{
    const GenericEventDefinition& definition = settings.Events()[index];
    if (!GenericEventSource::IsIdentifier(definition.Name)) {
        throw std::invalid_argument(EntryLabel(settings, index) + ": the name \"" + definition.Name +
                                    "\" is not a C++ identifier (letters, digits and '_', not starting with a digit)");
    }
    const auto sameName = std::find_if(earlier.begin(), earlier.end(),
                                       [&](const GenericEventDefinition& kept) { return kept.Name == definition.Name; });
    if (sameName != earlier.end()) {
        throw std::invalid_argument(EntryLabel(settings, index) + ": the name \"" + definition.Name +
                                    "\" is listed before with another id (" + std::to_string(sameName->Id) + ", here " +
                                    std::to_string(definition.Id) + ")");
    }
}

// The definitions to declare, in order, each name and id once.
std::vector<GenericEventDefinition> UniqueDefinitions(const GenericEventSettingsSO& settings)
{
    std::vector<GenericEventDefinition> unique;
    std::unordered_set<GenericEventDefinition> seen;
    for (std::size_t index = 0; index < settings.Events().size(); ++index) {
        if (seen.insert(settings.Events()[index]).second) {
            CheckDefinition(settings, index, unique);
            unique.push_back(settings.Events()[index]);
        }
    }
    return unique;
}

std::string IdLiteral(std::int32_t id)
{
    // The lowest value has no literal of its own type.
    if (id == std::numeric_limits<std::int32_t>::min()) {
        return "-2147483647 - 1";
    }
    return std::to_string(id);
}

std::string Declaration(const GenericEventDefinition& definition)
{
    return "struct " + definition.Name + "Event final : Framework::IGenericEvent {\n"
           "    std::int32_t Id() const override { return " + IdLiteral(definition.Id) + "; }\n"
           "    std::string_view Name() const override { return \"" + definition.Name + "\"; }\n"
           "    bool Equals(const Framework::EmptyEvent& other) const { return other.Id() == Id(); }\n"
           "};\n";
}
} // namespace

std::string GenericEventSource::Render(const GenericEventSettingsSO& settings)
{
    const std::string cppNamespace = CppNamespace(settings);
    const std::vector<GenericEventDefinition> definitions = UniqueDefinitions(settings);
    std::string text = "// Auto-generated file. Do not edit.\n"
                       "#pragma once\n"
                       "\n"
                       "#include \"framework/events/EmptyEvent.h\"\n"
                       "#include \"framework/events/IGenericEvent.h\"\n"
                       "\n"
                       "#include <cstdint>\n"
                       "#include <string_view>\n"
                       "\n"
                       "namespace " + cppNamespace + " {\n";
    for (const GenericEventDefinition& definition : definitions) {
        text += "\n" + Declaration(definition);
    }
    text += "\n} // namespace " + cppNamespace + "\n";
    return text;
}

bool GenericEventSource::IsIdentifier(const std::string& text)
{
    if (text.empty() || (text.front() >= '0' && text.front() <= '9')) {
        return false;
    }
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_') {
            return false;
        }
    }
    return true;
}

} // namespace Tarnwick::Framework
