/*
 * Escapes an object key for use in a JSON Pointer path: a/b~c becomes a~1b~0c, so its slash
 * separates nothing.
 */
#include "engine/util/JsonText.h"

namespace Tarnwick::Engine {

std::string JsonText::PointerToken(std::string_view key)
{
    std::string token;
    token.reserve(key.size());
    for (const char c : key) {
        if (c == '~') {
            token += "~0";
        } else if (c == '/') {
            token += "~1";
        } else {
            token += c;
        }
    }
    return token;
}

} // namespace Tarnwick::Engine
