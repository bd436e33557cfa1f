/*
 * Builds, swaps, runs and serialises a sequence of callback entries. Add, ReadContent and
 * CopyContent each fill a fresh vector and hand it to Publish as their last step, so an exception
 * on the way leaves the previous entries in place. Publish alone sets the sequence and the payload
 * flag, which keeps the two in step.
 */
#include "engine/callbacks/PersistentCallbackList.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

const PersistentCallback& PersistentCallbackList::operator[](std::size_t index) const
{
    if (index >= Count()) {
        throw std::out_of_range("PersistentCallbackList: no entry " + std::to_string(index) + " in a list of " +
                                std::to_string(Count()));
    }
    return (*_entries)[index];
}

void PersistentCallbackList::Add(PersistentCallback entry, const CallbackPayload& payload)
{
    // Resolve works on the by-value parameter, so the method it finds is stored in the very entry
    // that is moved into the list below.
    const std::string error = entry.Resolve(payload);
    if (!error.empty()) {
        throw std::invalid_argument("cannot bind the callback entry: " + error);
    }
    auto next = std::make_shared<Entries>();
    next->reserve(Count() + 1);
    if (_entries) {
        next->assign(_entries->begin(), _entries->end());
    }
    next->push_back(std::move(entry));
    Publish(std::move(next));
}

void PersistentCallbackList::Clear()
{
    Publish(nullptr);
}

void PersistentCallbackList::Invoke(const Value& payload) const
{
    // The local pointer shares ownership: when a callee calls Clear or Add on this list, _entries
    // changes but the vector under the loop stays alive until the dispatch ends.
    const std::shared_ptr<const Entries> entries = _entries;
    if (!entries) {
        return;
    }
    for (const PersistentCallback& entry : *entries) {
        entry.Invoke(payload);
    }
}

void PersistentCallbackList::ReadContent(const nlohmann::json& json, ContentReader& reader, const CallbackPayload& payload)
{
    if (!json.is_object()) {
        reader.Fail(std::string("expected a callback list {\"entries\": [...]}, found ") + json.type_name());
    }
    for (const auto& item : json.items()) {
        if (item.key() != "entries") {
            ContentReader::Scope scope(reader, item.key());
            reader.Fail("unknown member \"" + item.key() + "\" of a callback list (entries)");
        }
    }
    auto found = json.find("entries");
    if (found == json.end()) {
        Publish(nullptr);
        return;
    }
    ContentReader::Scope scope(reader, "entries");
    if (!found->is_array()) {
        reader.Fail(std::string("expected an array of callback entries, found ") + found->type_name());
    }
    // Sized once: each entry stays at its address until the load has resolved it.
    auto entries = std::make_shared<Entries>(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        // Passing the vector itself as the owner keeps its entries alive until references are
        // resolved, even if this list publishes another sequence before then.
        ContentReader::Scope item(reader, i);
        (*entries)[i].ReadContent((*found)[i], reader, payload, entries);
    }
    Publish(std::move(entries));
}

nlohmann::json PersistentCallbackList::WriteContent(ContentWriter& writer) const
{
    nlohmann::json entries = nlohmann::json::array();
    if (_entries) {
        for (const PersistentCallback& entry : *_entries) {
            entries.push_back(entry.WriteContent(writer));
        }
    }
    nlohmann::json list = nlohmann::json::object();
    list["entries"] = std::move(entries);
    return list;
}

void PersistentCallbackList::CopyContent(const PersistentCallbackList& source, const CloneMap& map,
                                         const CallbackPayload& payload)
{
    if (!source._entries) {
        Publish(nullptr);
        return;
    }
    // Works on its own copy of the vector, since Remap and Resolve change entries and the source's
    // sequence may be shared with other lists.
    auto entries = std::make_shared<Entries>(*source._entries);
    for (PersistentCallback& entry : *entries) {
        entry.Remap(map);
        const std::string error = entry.Resolve(payload);
        if (!error.empty()) {
            throw std::logic_error("cannot copy the callback entry: " + error);
        }
    }
    Publish(std::move(entries));
}

void PersistentCallbackList::Publish(std::shared_ptr<const Entries> entries)
{
    // The flag is computed before the move below empties the parameter. An empty vector is stored
    // as null, so a list read from {"entries": []} holds no sequence, just as after Clear.
    _needsPayload = entries && std::any_of(entries->begin(), entries->end(), [](const PersistentCallback& entry) {
                        return entry.Mode() == CallbackArgumentMode::Payload;
                    });
    _entries = entries && !entries->empty() ? std::move(entries) : nullptr;
}

} // namespace Tarnwick::Engine
