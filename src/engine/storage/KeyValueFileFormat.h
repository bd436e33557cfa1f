#pragma once

#include "engine/storage/KeyValue.h"

#include <string>
#include <string_view>

namespace Tarnwick::Engine {

// The JSON text of a file key-value store. Each value names its kind, so that a float that
// happens to be whole stays a float and a file edited by hand cannot change kinds unseen:
//
//   {
//     "values": {
//       "LEVEL": { "int": 3 },
//       "name": { "string": "Ann" },
//       "volume": { "float": 0.75 }
//     },
//     "version": 1
//   }
//
// Floats are written in the shortest form that reads back to the same 32-bit float; NaN and the
// infinities, which JSON numbers cannot hold, are written as the texts "NaN", "Infinity" and
// "-Infinity".
class KeyValueFileFormat {
public:
    static constexpr int kVersion = 1;

    // Encodes the values as the file's text. Fails, with the reason in `error` and `text`
    // cleared, only when a key or a text is not valid UTF-8.
    static bool Write(const KeyValueMap& values, std::string& text, std::string& error);

    // Decodes a file's text. Anything that is not exactly the layout above (malformed or
    // truncated JSON, an unknown field, a value of the wrong kind or out of range) fails with
    // `values` cleared and `error` naming the JSON pointer of the fault and what is wrong there.
    static bool Read(std::string_view text, KeyValueMap& values, std::string& error);
};

} // namespace Tarnwick::Engine
