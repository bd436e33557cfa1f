#pragma once

#include "framework/valuestate/Guid.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A GUID carried as content text ("_value", the standard hyphenated form) with its parsed value
// cached beside it. The cache is all zero until the first read of the value parses the text.
class GuidValue {
public:
    GuidValue() = default;
    // A value whose text is the GUID's and whose cache is empty: the first read parses the text.
    explicit GuidValue(const Guid& guid);

    const std::string& GetStringValue() const { return _value; }

    // The cached GUID, or, while the cache is empty, the GUID the text names (kept in the cache).
    // An empty text reads as the empty GUID; a text that is not a GUID reads as the empty GUID too,
    // with a warning naming the text.
    Guid GetValue() const;
    // Caches the GUID and makes the text its standard form.
    void SetValue(const Guid& guid);

    operator Guid() const { return GetValue(); }
    operator std::string() const { return _value; }

    // Registers the record "GuidValue" with its field "_value".
    static void Register(Engine::TypeRegistry& registry);

private:
    std::string _value;
    mutable Guid _guid;
};

} // namespace Tarnwick::Framework
