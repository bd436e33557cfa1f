/*
 * Builds one content file and the not yet loaded files it reaches, in three passes. First a queue
 * is worked through: each file is parsed, its objects are made and their plain fields read, while
 * references and checks are only noted. Then the references are resolved, which works even when
 * two files refer to each other, since their objects exist by then. Last come the checks, which
 * can rely on resolved references. The caller runs the load and then takes the files; files not
 * taken are destroyed with the load.
 */
#include "engine/assets/ContentLoad.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetObject.h"
#include "engine/assets/ContentPath.h"
#include "engine/reflection/ObjectFields.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "engine/util/JsonText.h"
#include "engine/util/RegularFile.h"

#include <algorithm>

namespace Tarnwick::Engine {

namespace {
const char* const TemplateType = "Template";
const char* const SceneType = "Scene";

// "line 3, column 14" for a byte offset into `text`.
std::string Position(const std::string& text, std::size_t offset)
{
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string Describe(const Object& object)
{
    std::string name = object.GetName().empty() ? std::string() : " \"" + object.GetName() + "\"";
    return object.GetTypeInfo().Name() + name;
}
} // namespace

// A reference waiting for its target. The JSON path is kept as text because the reader has moved
// on by the time the request is resolved. `assign` returns false when the target does not fit the
// field.
struct ContentLoad::Request {
    FileReader* reader;
    std::string jsonPath;
    std::string reference;
    std::string targetFile;
    std::string localId;
    std::string expectedTypeName;
    std::function<bool(const std::shared_ptr<Object>&)> assign;
};

// A check put off until the references are set. It keeps the path at which it was asked for, so
// that RunAt can run it there and a failure names that place.
struct ContentLoad::Check {
    FileReader* reader;
    std::vector<std::string> path;
    std::function<void()> run;
};

// Reads one file's values; references and checks are collected on the load.
class ContentLoad::FileReader final : public ContentReader {
public:
    FileReader(ContentLoad& load, ContentFile& file) : ContentReader(file.path), _load(load), _file(file) {}

    void ReadReference(const nlohmann::json& json, const std::string& expectedTypeName,
                       std::function<bool(const std::shared_ptr<Object>&)> assign) override;
    void AfterResolve(std::function<void()> check) override
    {
        _load._checks.push_back(Check{this, PathParts(), std::move(check)});
    }
    void RunAt(const std::vector<std::string>& path, const std::function<void()>& action) { WithPath(path, action); }

    ContentFile& File() { return _file; }

private:
    ContentLoad& _load;
    // The file is held through a unique_ptr, so this reference stays good while the load's list of
    // files grows.
    ContentFile& _file;
};

void ContentLoad::FileReader::ReadReference(const nlohmann::json& json, const std::string& expectedTypeName,
                                            std::function<bool(const std::shared_ptr<Object>&)> assign)
{
    // A null reference leaves the field as it is: `assign` is not called and no request is made.
    if (json.is_null()) {
        return;
    }
    // Exactly one member is accepted, so a stray member beside "$ref" is a fault and is not
    // silently ignored.
    if (!json.is_object() || json.size() != 1 || !json.contains("$ref") || !json["$ref"].is_string()) {
        Fail(std::string("expected a reference {\"$ref\": \"path#id\"} or null, found ") + JsonText::Excerpt(json));
    }
    std::string reference = json["$ref"].get<std::string>();
    // The text splits at the first '#'. "a.json#b" gives the file "a.json" and the id "b"; "#b"
    // gives an id in this file; "a.json" gives an empty id, which later means the file's main
    // object.
    std::size_t hash = reference.find('#');
    std::string filePart = reference.substr(0, hash);
    std::string localId = hash == std::string::npos ? std::string() : reference.substr(hash + 1);
    if (hash != std::string::npos && localId.empty()) {
        Fail("the reference \"" + reference + "\" has an empty local id after '#'");
    }
    std::string targetFile = _file.path;
    if (!filePart.empty()) {
        std::string error;
        targetFile = ContentPath::Normalise(filePart, error);
        if (!error.empty()) {
            Fail(error);
        }
        try {
            // This only queues the file. Building it here would recurse without end between two
            // files that refer to each other. A missing file is reported at this reference's JSON
            // path.
            _load.Require(targetFile);
        } catch (const std::runtime_error& missing) {
            Fail(missing.what());
        }
    } else if (localId.empty()) {
        Fail("the reference is empty");
    }
    _load._requests.push_back(
        Request{this, Path(), reference, targetFile, localId, expectedTypeName, std::move(assign)});
}

ContentLoad::ContentLoad(const AssetDatabase& database) : _database(database) {}

ContentLoad::~ContentLoad()
{
    // After TakeFiles the list is empty and nothing is destroyed; after an exception in Run the
    // half-built files are.
    Discard();
}

void ContentLoad::Run(const std::string& path)
{
    // A missing start file leaves here as the plain runtime_error of Require, without a JSON path.
    Require(path);
    while (!_queue.empty()) {
        std::string next = _queue.front();
        _queue.pop_front();
        // The kind is provisional: Build changes it for a template or a scene once it has read
        // "$type".
        auto file = std::make_unique<ContentFile>(next, ContentFile::Kind::Asset);
        ContentFile& added = *file;
        // The file is listed before it is built, so that a reference back to it finds it and does
        // not queue it again, and so that Discard can reach it if Build throws.
        _files.push_back(std::move(file));
        _readers.push_back(std::make_unique<FileReader>(*this, added));
        Build(added, *_readers.back());
    }
    for (const Request& request : _requests) {
        Resolve(request);
    }
    for (const Check& check : _checks) {
        check.reader->RunAt(check.path, check.run);
    }
}

std::vector<std::unique_ptr<ContentFile>> ContentLoad::TakeFiles()
{
    std::vector<std::unique_ptr<ContentFile>> files = std::move(_files);
    // If A refers to B and C, and B refers to D, the list is A, B, C, D and comes out as D, C, B,
    // A: the file asked for is last.
    std::reverse(files.begin(), files.end());
    _files.clear();
    _requests.clear();
    _checks.clear();
    return files;
}

void ContentLoad::Require(const std::string& path)
{
    // A file may be kept by the database, listed by this load or still waiting in the queue.
    // Testing all three means it is built once, however many references name it.
    if (FindFile(path) != nullptr || std::find(_queue.begin(), _queue.end(), path) != _queue.end()) {
        return;
    }
    std::error_code error;
    // With an error_code the call does not throw; a status that cannot be read counts as a file
    // that does not exist.
    const std::filesystem::file_status status = std::filesystem::status(_database.Root() / path, error);
    if (!std::filesystem::exists(status)) {
        throw std::runtime_error("there is no content file \"" + path + "\"");
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw std::runtime_error("the content file \"" + path + "\" is not a regular file");
    }
    _queue.push_back(path);
}

const ContentFile* ContentLoad::FindFile(const std::string& path) const
{
    for (const auto& file : _files) {
        if (file->path == path) {
            return file.get();
        }
    }
    return _database.FindFile(path);
}

void ContentLoad::Build(ContentFile& file, FileReader& reader)
{
    std::string text;
    std::string error;
    // Require saw the file earlier, but it can vanish before its turn in the queue comes.
    if (RegularFile::TryRead(_database.Root() / file.path, text, error) != RegularFile::Outcome::Read) {
        reader.Fail("the file cannot be read: " + (error.empty() ? std::string("it is gone") : error));
    }
    try {
        file.document = JsonText::Parse<nlohmann::json>(text);
    } catch (const JsonTextError& fault) {
        // The fault's byte counts from 1, and 0 gives the message without a place. Byte 5 becomes
        // offset 4, so Position steps over the four characters before the faulty one.
        throw ContentError(file.path, fault.JsonPath(),
                           fault.Byte() == 0 ? std::string(fault.what())
                                             : "malformed JSON at " + Position(text, fault.Byte() - 1) + ": " + fault.what());
    }
    const nlohmann::json& document = file.document;
    if (!document.is_object()) {
        reader.Fail(std::string("expected an object with a \"$type\", found ") + document.type_name());
    }
    auto type = document.find("$type");
    if (type == document.end() || !type->is_string()) {
        ContentReader::Scope scope(reader, "$type");
        reader.Fail("every content file names its type in a \"$type\" text");
    }
    std::string typeName = type->get<std::string>();
    if (typeName != TemplateType && typeName != SceneType) {
        BuildAsset(file, reader);
        return;
    }
    file.kind = typeName == TemplateType ? ContentFile::Kind::Template : ContentFile::Kind::Scene;
    file.objects = std::make_unique<Scene>(file.path, Scene::Mode::Template);
    file.objects->SetPath(file.path);
    const char* member = file.kind == ContentFile::Kind::Template ? "root" : "objects";
    // An unknown member is a fault, so that a misspelt one is noticed and its content is not lost
    // in silence.
    for (const auto& [key, value] : document.items()) {
        if (key != "$type" && key != member) {
            ContentReader::Scope scope(reader, key);
            reader.Fail("unknown member \"" + key + "\" of a " + typeName + " file (\"$type\", \"" + member + "\")");
        }
    }
    // This scope stays open to the end of the method, so faults further down carry paths such as
    // /objects/0/components/1.
    ContentReader::Scope scope(reader, member);
    if (file.kind == ContentFile::Kind::Template) {
        if (!document.contains("root")) {
            reader.Fail("a template needs its root object");
        }
        BuildObject(file, reader, document["root"], nullptr);
        // BuildObject was called once without a parent, so the scene holds exactly one root.
        file.root = file.objects->RootObjects().front();
        return;
    }
    // A scene file without "objects" is an empty scene, not a fault.
    const nlohmann::json& objects = document.contains("objects") ? document["objects"] : nlohmann::json::array();
    if (!objects.is_array()) {
        reader.Fail(std::string("expected an array of objects, found ") + objects.type_name());
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ContentReader::Scope item(reader, i);
        BuildObject(file, reader, objects[i], nullptr);
    }
}

void ContentLoad::BuildAsset(ContentFile& file, FileReader& reader)
{
    std::string typeName = file.document["$type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    const TypeInfo* assetBase = TypeRegistry::Instance().Find<AssetObject>();
    std::shared_ptr<AssetObject> asset;
    {
        // The block closes this scope before the fields are read; otherwise their faults would be
        // reported under "$type".
        ContentReader::Scope scope(reader, "$type");
        if (type == nullptr) {
            reader.Fail("unknown type \"" + typeName + "\"");
        }
        if (type->Kind() != TypeKind::Object || assetBase == nullptr || !type->IsA(*assetBase)) {
            reader.Fail("\"" + typeName + "\" is not an asset type (Template, Scene, or a kind of AssetObject)");
        }
        asset = std::dynamic_pointer_cast<AssetObject>(type->Create());
        if (!asset) {
            reader.Fail("\"" + typeName + "\" is abstract and cannot be created");
        }
    }
    // "events/OnGrabTile.json" gives the name "OnGrabTile".
    asset->SetName(std::filesystem::path(file.path).stem().string());
    // The file gets the asset before its fields are read, so that Discard can mark it destroyed if
    // reading throws.
    file.asset = asset;
    ObjectFields::Read(*asset, file.document, reader);
    // An empty pointer means the whole document, since an asset's fields sit at the top level.
    file.entries.push_back(ContentFile::Entry{asset.get(), nlohmann::json::json_pointer()});
}

// Works depth first: the object, its id and its components, then its children, which get this
// object's transform as their parent. A null parent leaves the object a root of the file's scene.
void ContentLoad::BuildObject(ContentFile& file, FileReader& reader, const nlohmann::json& json, Transform* parent)
{
    if (!json.is_object()) {
        reader.Fail(std::string("expected a scene object, found ") + json.type_name());
    }
    static const char* const members[] = {"name", "active", "$id", "components", "children"};
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        if (std::find_if(std::begin(members), std::end(members), [&key](const char* m) { return key == m; }) ==
            std::end(members)) {
            ContentReader::Scope scope(reader, key);
            reader.Fail("unknown member \"" + key + "\" of a scene object (name, active, $id, components, children)");
        }
    }
    std::string name;
    if (json.contains("name")) {
        ContentReader::Scope scope(reader, "name");
        ValueCodec<std::string>::Read(name, json["name"], reader);
    }
    SceneObject& object = file.objects->CreateObject(name);
    if (parent != nullptr) {
        object.GetTransform().SetParent(parent, false);
    }
    if (json.contains("active")) {
        ContentReader::Scope scope(reader, "active");
        bool active = true;
        ValueCodec<bool>::Read(active, json["active"], reader);
        object.SetActive(active);
    }
    RegisterId(file, reader, json, object.shared_from_this());
    if (json.contains("components")) {
        ContentReader::Scope scope(reader, "components");
        const nlohmann::json& components = json["components"];
        if (!components.is_array()) {
            reader.Fail(std::string("expected an array of components, found ") + components.type_name());
        }
        for (std::size_t i = 0; i < components.size(); ++i) {
            ContentReader::Scope item(reader, i);
            BuildComponent(file, reader, object, components[i]);
        }
    }
    if (json.contains("children")) {
        ContentReader::Scope scope(reader, "children");
        const nlohmann::json& children = json["children"];
        if (!children.is_array()) {
            reader.Fail(std::string("expected an array of objects, found ") + children.type_name());
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            ContentReader::Scope item(reader, i);
            BuildObject(file, reader, children[i], &object.GetTransform());
        }
    }
}

void ContentLoad::BuildComponent(ContentFile& file, FileReader& reader, SceneObject& object, const nlohmann::json& json)
{
    if (!json.is_object() || !json.contains("$type") || !json["$type"].is_string()) {
        reader.Fail("expected a component {\"$type\": \"...\", fields...}");
    }
    std::string typeName = json["$type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    const TypeInfo* componentBase = TypeRegistry::Instance().Find<Component>();
    Component* component = nullptr;
    {
        ContentReader::Scope scope(reader, "$type");
        if (type == nullptr) {
            reader.Fail("unknown type \"" + typeName + "\"");
        }
        if (type->Kind() != TypeKind::Object || !type->IsA(*componentBase)) {
            reader.Fail("\"" + typeName + "\" is not a component type");
        }
        // The scene object already has its Transform, so the JSON fills that one in and no
        // component is added.
        if (type->CppType() == typeid(Transform)) {
            component = &object.GetTransform();
            // Entries are added at the end of this method, so finding the Transform among them
            // means an earlier component in the same list has already described it.
            for (const ContentFile::Entry& entry : file.entries) {
                if (entry.object == component) {
                    reader.Fail("a scene object has one Transform");
                }
            }
        } else if (!type->CanCreate()) {
            reader.Fail("\"" + typeName + "\" is abstract and cannot be created");
        } else {
            component = object.AddComponent(*type);
        }
    }
    ObjectFields::Read(*component, json, reader);
    RegisterId(file, reader, json, component->shared_from_this());
    // The "$type" scope is closed by now, so the path is the component's own, such as
    // /root/components/0. The bake tool writes changed fields back there.
    file.entries.push_back(ContentFile::Entry{component, nlohmann::json::json_pointer(reader.Path())});
}

// Objects and components of one file share a single set of ids. A whole number is stored as text,
// so 7 and "7" are the same id and "#7" reaches either.
void ContentLoad::RegisterId(ContentFile& file, FileReader& reader, const nlohmann::json& json,
                             std::shared_ptr<Object> object)
{
    auto id = json.find("$id");
    if (id == json.end()) {
        return;
    }
    ContentReader::Scope scope(reader, "$id");
    std::string text;
    if (id->is_string()) {
        text = id->get<std::string>();
    } else if (id->is_number_integer()) {
        text = std::to_string(id->get<long long>());
    } else {
        reader.Fail(std::string("a local id is a text or a whole number, found ") + id->type_name());
    }
    // An empty id is refused before it reaches the map; for a duplicate, emplace keeps the first
    // object and returns false.
    if (text.empty() || !file.localIds.emplace(text, std::move(object)).second) {
        reader.Fail("the local id \"" + text + "\" is " + (text.empty() ? "empty" : "used twice in this file"));
    }
}

void ContentLoad::Resolve(const Request& request)
{
    // This always throws, so the lines after a call may rely on what was tested, such as `file`
    // not being null.
    auto fail = [&](const std::string& message) {
        throw ContentError(request.reader->File().path, request.jsonPath, message);
    };
    const ContentFile* file = FindFile(request.targetFile);
    if (file == nullptr) {
        fail("the reference \"" + request.reference + "\" names no loaded file");
    }
    std::shared_ptr<Object> target;
    if (request.localId.empty()) {
        if (file->kind == ContentFile::Kind::Scene) {
            fail("the reference \"" + request.reference + "\" names a scene, which cannot be referenced");
        }
        target = file->MainObject();
    } else {
        auto found = file->localIds.find(request.localId);
        if (found == file->localIds.end()) {
            fail("the reference \"" + request.reference + "\" names no object with the local id \"" +
                 request.localId + "\" in " + file->path);
        }
        target = found->second;
    }
    ContentFile& from = request.reader->File();
    if (request.assign(target)) {
        // When several references in a file reach the same object, emplace keeps the spelling of
        // the first one resolved.
        from.referenceSpellings.emplace(target.get(), request.reference);
        return;
    }
    // A reference to a scene object also reaches its components: the first that fits is taken.
    if (auto* object = dynamic_cast<SceneObject*>(target.get())) {
        for (const auto& component : object->Components()) {
            if (request.assign(component)) {
                // The spelling is stored under the component, not its scene object, because the
                // component is what the field accepted and what will be looked up when the field
                // is written.
                from.referenceSpellings.emplace(component.get(), request.reference);
                return;
            }
        }
    }
    fail("the reference \"" + request.reference + "\" is " + Describe(*target) + ", not a " + request.expectedTypeName);
}

// Ends the objects explicitly before the files are freed, because dropping the files alone would
// not end an object that a shared pointer elsewhere still holds.
void ContentLoad::Discard()
{
    for (const auto& file : _files) {
        if (file->asset) {
            ObjectLifetime::MarkDestroyed(*file->asset);
        }
        if (file->objects) {
            file->objects->Unload();
        }
    }
    _files.clear();
}

} // namespace Tarnwick::Engine
