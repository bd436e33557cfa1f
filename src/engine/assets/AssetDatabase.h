#pragma once

#include "engine/assets/ContentFile.h"
#include "engine/core/Ref.h"
#include "engine/reflection/ContentError.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tarnwick::Engine {

class AssetObject;
class Object;

// Loads content files from one content folder through the type registry and keeps what it
// loaded: asset objects, and templates held as objects of a scene that runs nothing.
//
// A load is all or nothing: the file and every not-yet-loaded file it references are read, their
// references resolved by content path and by local id, then kept together; a fault anywhere
// throws a ContentError naming the file and JSON path, and none of them is kept. Each file is
// loaded once; later loads return what is kept.
class AssetDatabase {
public:
    explicit AssetDatabase(std::filesystem::path root);
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;
    // Unloads every asset (OnUnloaded, then OnDestroyed).
    ~AssetDatabase();

    const std::filesystem::path& Root() const { return _root; }

    // The database the running game uses (set by the application), or nullptr.
    static AssetDatabase* Current();
    static void SetCurrent(AssetDatabase* database);

    // The asset or template root at `path`; throws ContentError when the file is faulty or is not
    // a T.
    template <class T>
    Ref<T> Load(std::string_view path)
    {
        std::shared_ptr<Object> object = LoadObject(path);
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (!typed) {
            throw ContentError(std::string(path), "/$type", "expected " + ExpectedName<T>() + ", found " + Describe(object));
        }
        return Ref<T>(typed);
    }
    std::shared_ptr<Object> LoadObject(std::string_view path);

    // The loaded file at `path`, loading it first (any kind, scenes included); throws ContentError.
    const ContentFile& LoadFile(std::string_view path);
    // The loaded file at a canonical path, or nullptr.
    const ContentFile* FindFile(std::string_view path) const;
    bool IsLoaded(std::string_view path) const { return FindFile(path) != nullptr; }
    std::vector<const ContentFile*> Files() const;

    // Keeps an asset made in code under `path`, so content can refer to it; runs OnLoaded.
    void Add(std::string_view path, std::shared_ptr<AssetObject> asset);

    // Lets the file at `path` go: OnUnloaded and OnDestroyed of its asset, or its template's
    // objects destroyed. References to them then read as none.
    void Unload(std::string_view path);
    void UnloadAll();

    // How content refers to a loaded object from the file `fromFile`: "#id" inside that file,
    // "path" for an asset or a template root, "path#id" for an object with a local id elsewhere;
    // an object without an address of its own is written as the file's reference to it was.
    std::optional<std::string> AddressOf(const Object& object, const std::string& fromFile) const;

private:
    std::string Canonical(std::string_view path) const;
    void Keep(std::vector<std::unique_ptr<ContentFile>> files);
    void Release(ContentFile& file);
    static std::string Describe(const std::shared_ptr<Object>& object);
    template <class T>
    static std::string ExpectedName();

    struct Address {
        std::string file;
        std::string localId;
    };

    std::filesystem::path _root;
    std::vector<std::unique_ptr<ContentFile>> _files;
    std::unordered_map<const Object*, Address> _addresses;
};

} // namespace Tarnwick::Engine

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Engine {

template <class T>
std::string AssetDatabase::ExpectedName()
{
    return TypeRegistry::Instance().NameOf(typeid(T));
}

} // namespace Tarnwick::Engine
