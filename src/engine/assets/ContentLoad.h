#pragma once

#include "engine/assets/ContentFile.h"
#include "engine/reflection/ContentReader.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

class AssetDatabase;
class SceneObject;
class Transform;

// One all-or-nothing load: a content file and every file it references that is not loaded yet.
// Each file is parsed and its objects built, then every reference is resolved, then the checks
// that need resolved targets run. Any fault throws a ContentError naming the file and the JSON
// path; the caller then drops the load and nothing of it is kept.
class ContentLoad {
public:
    explicit ContentLoad(const AssetDatabase& database);
    ContentLoad(const ContentLoad&) = delete;
    ContentLoad& operator=(const ContentLoad&) = delete;
    ~ContentLoad();

    // Loads `path` (canonical) and what it needs; throws ContentError.
    void Run(const std::string& path);

    // The files this load read, dependencies before the files that reference them.
    std::vector<std::unique_ptr<ContentFile>> TakeFiles();

private:
    class FileReader;
    struct Request;
    struct Check;

    // The file at `path`, loaded or queued by this load; throws std::runtime_error when there is
    // no such file.
    void Require(const std::string& path);
    const ContentFile* FindFile(const std::string& path) const;

    void Build(ContentFile& file, FileReader& reader);
    void BuildAsset(ContentFile& file, FileReader& reader);
    void BuildObject(ContentFile& file, FileReader& reader, const nlohmann::json& json, Transform* parent);
    void BuildComponent(ContentFile& file, FileReader& reader, SceneObject& object, const nlohmann::json& json);
    void RegisterId(ContentFile& file, FileReader& reader, const nlohmann::json& json, std::shared_ptr<Object> object);
    void Resolve(const Request& request);
    void Discard();

    const AssetDatabase& _database;
    std::deque<std::string> _queue;
    std::vector<std::unique_ptr<ContentFile>> _files;
    std::vector<std::unique_ptr<FileReader>> _readers;
    std::vector<Request> _requests;
    std::vector<Check> _checks;
};

} // namespace Tarnwick::Engine
