#pragma once

#include <string>

namespace Tarnwick::Framework {

class GenericEventSettingsSO;

// The C++ header declaring one event type per generic event of a settings asset. Every name that
// reaches the text is checked first: a definition's name must be a C++ identifier and the
// namespace a dotted list of them, so content can never put code of its own into the header.
class GenericEventSource {
public:
    // The header text. Definitions with the same name and id appear once, the first kept, in
    // their order. Throws std::invalid_argument naming the asset and the faulty entry: a name
    // that is not an identifier, or one listed again with another id.
    static std::string Render(const GenericEventSettingsSO& settings);

    // Letters, digits and '_', not starting with a digit (ASCII only).
    static bool IsIdentifier(const std::string& text);
};

} // namespace Tarnwick::Framework
