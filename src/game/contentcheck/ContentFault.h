#pragma once

#include <string>

namespace Tarnwick::Game {

// One fault the content checks found: the content file, the field (a JSON path inside the file,
// "_goals[1].target"; empty when the fault is the file's as a whole) and what is wrong.
struct ContentFault {
    std::string file;
    std::string field;
    std::string message;

    // "levels/Level03.json: _goals[1].target: 0 is outside 1-255".
    std::string Text() const
    {
        std::string text = file;
        if (!field.empty()) {
            text += (text.empty() ? "" : ": ") + field;
        }
        return text + (text.empty() ? "" : ": ") + message;
    }

    bool operator==(const ContentFault&) const = default;
};

} // namespace Tarnwick::Game
