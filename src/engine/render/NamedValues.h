#pragma once

#include "engine/reflection/ValueCodec.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

// A small table of values by name, such as a material's colour or float properties. Kept as a
// vector: tables hold a handful of entries, so a linear search is as fast as a map, and looking
// up or changing an existing entry allocates nothing.
//
// In content it is a JSON object of name to value ({"_BaseColor": [1, 0, 0, 1]}). Reading sets
// the entries it names and keeps the others, so defaults survive content that does not list them.
template <class V>
class NamedValues {
public:
    struct Entry {
        std::string name;
        V value;
    };

    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    const V* Find(std::string_view name) const
    {
        for (const Entry& entry : _entries) {
            if (entry.name == name) {
                return &entry.value;
            }
        }
        return nullptr;
    }

    // Changes the entry with this name, or adds it.
    void Set(std::string_view name, const V& value)
    {
        for (Entry& entry : _entries) {
            if (entry.name == name) {
                entry.value = value;
                return;
            }
        }
        _entries.push_back(Entry{std::string(name), value});
    }

    const std::vector<Entry>& Entries() const { return _entries; }

    void ReadContent(const nlohmann::json& json, ContentReader& reader)
    {
        if (!json.is_object()) {
            reader.Fail(std::string("expected an object of named values, found ") + json.type_name());
        }
        for (const auto& [name, item] : json.items()) {
            ContentReader::Scope scope(reader, name);
            V value{};
            ValueCodec<V>::Read(value, item, reader);
            Set(name, value);
        }
    }

    nlohmann::json WriteContent(ContentWriter& writer) const
    {
        nlohmann::json object = nlohmann::json::object();
        for (const Entry& entry : _entries) {
            object[entry.name] = ValueCodec<V>::Write(entry.value, writer);
        }
        return object;
    }

    void CopyContent(const NamedValues& source, const CloneMap&) { _entries = source._entries; }

private:
    std::vector<Entry> _entries;
};

} // namespace Tarnwick::Engine
