#pragma once

#include "engine/reflection/ContentError.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

class Object;
class TypeInfo;

// What a field's codec needs while it reads content: where it is (file and JSON path, for errors)
// and a way to resolve references once every object of the load exists.
class ContentReader {
public:
    explicit ContentReader(std::string file) : _file(std::move(file)) {}
    virtual ~ContentReader() = default;

    const std::string& File() const { return _file; }

    // The JSON path of the value being read, e.g. "/objects/0/components/1/_blocks/2".
    std::string Path() const;

    // Fails the load at the current path.
    [[noreturn]] void Fail(const std::string& message) const;

    // Reads `json`, a reference ({"$ref": "path/to/asset.json"}, {"$ref": "#localId"},
    // {"$ref": "path/to/template.json#localId"} or null), and calls `assign` with the target once
    // it is known. `assign` returns false when the target is not of the expected kind; the load
    // then fails naming `expectedTypeName`. A null reference assigns nothing.
    virtual void ReadReference(const nlohmann::json& json, const std::string& expectedTypeName,
                               std::function<bool(const std::shared_ptr<Object>&)> assign) = 0;

    // Runs `check` after every reference of the load is resolved (for validation that needs the
    // targets, such as a callback entry's method name). Errors it raises keep the path of now.
    virtual void AfterResolve(std::function<void()> check) = 0;

    // Path scoping: each key or index entered while reading nested values.
    class Scope {
    public:
        Scope(ContentReader& reader, std::string_view key) : _reader(reader) { _reader._path.emplace_back("/" + std::string(key)); }
        Scope(ContentReader& reader, std::size_t index) : _reader(reader) { _reader._path.emplace_back("/" + std::to_string(index)); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { _reader._path.pop_back(); }

    private:
        ContentReader& _reader;
    };

protected:
    // Runs `action` with the reader's path set to `path` (for deferred work).
    void WithPath(const std::vector<std::string>& path, const std::function<void()>& action);
    const std::vector<std::string>& PathParts() const { return _path; }

private:
    std::string _file;
    std::vector<std::string> _path;
};

// What a field's codec needs while it writes content back (the bake tool).
class ContentWriter {
public:
    virtual ~ContentWriter() = default;
    // The JSON form of a reference to `target` (null for none).
    virtual nlohmann::json WriteReference(const Object* target) = 0;
};

// Maps the objects of a cloned tree to their copies while Instantiate copies fields.
class CloneMap {
public:
    virtual ~CloneMap() = default;
    // The copy of `original` when it is part of the cloned tree, otherwise nullptr.
    virtual std::shared_ptr<Object> CopyOf(const Object* original) const = 0;
};

} // namespace Tarnwick::Engine
