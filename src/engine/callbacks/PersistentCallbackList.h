#pragma once

#include "engine/callbacks/CallbackPayload.h"
#include "engine/callbacks/PersistentCallback.h"
#include "engine/reflection/ContentReader.h"
#include "engine/reflection/Value.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace Tarnwick::Engine {

// The editor-bound entries of a bindable callback list, in order, checked against the list's
// payload. The sequence is immutable once published: every change builds a new one, so Invoke
// walks the sequence it read when it started, whatever its callees change, and copies of the list
// share the sequence until one of them changes.
//
// In content the list is {"entries": [<entry>, ...]} (see PersistentCallback for an entry); the
// "entries" member may be left out for a list without entries. Reading replaces every entry.
class PersistentCallbackList {
public:
    std::size_t Count() const { return _entries ? _entries->size() : 0; }
    bool IsEmpty() const { return Count() == 0; }
    // The entry at `index`; throws std::out_of_range past the end.
    const PersistentCallback& operator[](std::size_t index) const;

    // Appends an entry after resolving it against `payload`; throws std::invalid_argument with the
    // reason when it is not sound.
    void Add(PersistentCallback entry, const CallbackPayload& payload);
    void Clear();

    // True when an entry passes the payload (so the caller builds the payload value only then).
    bool NeedsPayload() const { return _needsPayload; }

    // Calls each entry in order; an exception from an entry ends the dispatch and reaches the
    // caller.
    void Invoke(const Value& payload) const;

    void ReadContent(const nlohmann::json& json, ContentReader& reader, const CallbackPayload& payload);
    nlohmann::json WriteContent(ContentWriter& writer) const;
    // Takes the entries of `source`, with targets and object constants that are part of a cloned
    // tree pointed at their copies.
    void CopyContent(const PersistentCallbackList& source, const CloneMap& map, const CallbackPayload& payload);

private:
    using Entries = std::vector<PersistentCallback>;

    void Publish(std::shared_ptr<const Entries> entries);

    std::shared_ptr<const Entries> _entries;
    bool _needsPayload = false;
};

} // namespace Tarnwick::Engine
