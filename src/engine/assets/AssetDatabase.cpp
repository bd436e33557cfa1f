/*
 * Keeps loaded content files in load order and maps each object in them to the address it can be
 * referred to by. LoadFile returns a file already held or runs a ContentLoad, whose files then go
 * through Keep; Add puts a ready-made asset through the same step. Unload and UnloadAll take a
 * file out of the list and pass it to Release, which undoes what Keep did. Paths from callers are
 * made canonical first, so that different spellings find the same file.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/assets/AssetObject.h"
#include "engine/assets/ContentLoad.h"
#include "engine/assets/ContentPath.h"
#include "engine/log/DebugLog.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Tarnwick::Engine {

namespace {
// Not owned; the destructor clears it if it still points to the database being destroyed.
AssetDatabase* g_current = nullptr;
} // namespace

AssetDatabase::AssetDatabase(std::filesystem::path root) : _root(std::move(root)) {}

AssetDatabase::~AssetDatabase()
{
    // Runs while this database may still be current, so unload callbacks that ask for Current()
    // still find it.
    UnloadAll();
    if (g_current == this) {
        g_current = nullptr;
    }
}

AssetDatabase* AssetDatabase::Current()
{
    return g_current;
}

void AssetDatabase::SetCurrent(AssetDatabase* database)
{
    g_current = database;
}

// Reports a path that cannot be normalised as a ContentError naming the path as the caller gave
// it, since there is no canonical form to name.
std::string AssetDatabase::Canonical(std::string_view path) const
{
    std::string error;
    std::string canonical = ContentPath::Normalise(path, error);
    if (!error.empty()) {
        throw ContentError(std::string(path), "", error);
    }
    return canonical;
}

std::shared_ptr<Object> AssetDatabase::LoadObject(std::string_view path)
{
    const ContentFile& file = LoadFile(path);
    if (file.kind == ContentFile::Kind::Scene) {
        throw ContentError(file.path, "/$type", "a scene file is loaded as a scene, not as an object");
    }
    return file.MainObject();
}

const ContentFile& AssetDatabase::LoadFile(std::string_view path)
{
    std::string canonical = Canonical(path);
    if (const ContentFile* loaded = FindFile(canonical)) {
        return *loaded;
    }
    // The load gathers its files apart from _files. Keep is reached only if Run returns, so a
    // failed load hands nothing over.
    ContentLoad load(*this);
    try {
        load.Run(canonical);
    } catch (const std::runtime_error& missing) {
        // A ContentError already says where the problem lies and passes unchanged; any other
        // runtime error is wrapped so that it names the requested file.
        if (dynamic_cast<const ContentError*>(&missing) != nullptr) {
            throw;
        }
        throw ContentError(canonical, "", missing.what());
    }
    Keep(load.TakeFiles());
    // Searched again because the files were moved into the list. Each file is held by its own
    // pointer, so the reference survives later growth of _files, until the file is unloaded.
    return *FindFile(canonical);
}

// Compares the path as given, without normalising it, so callers must pass a canonical one.
const ContentFile* AssetDatabase::FindFile(std::string_view path) const
{
    for (const auto& file : _files) {
        if (file->path == path) {
            return file.get();
        }
    }
    return nullptr;
}

std::vector<const ContentFile*> AssetDatabase::Files() const
{
    std::vector<const ContentFile*> files;
    for (const auto& file : _files) {
        files.push_back(file.get());
    }
    return files;
}

void AssetDatabase::Add(std::string_view path, std::shared_ptr<AssetObject> asset)
{
    std::string canonical = Canonical(path);
    // Replacing a loaded file would destroy it under those who hold references to it, so a taken
    // path is refused.
    if (FindFile(canonical) != nullptr) {
        throw std::invalid_argument("the content path " + canonical + " is already loaded");
    }
    auto file = std::make_unique<ContentFile>(canonical, ContentFile::Kind::Asset);
    file->asset = std::move(asset);
    std::vector<std::unique_ptr<ContentFile>> files;
    files.push_back(std::move(file));
    Keep(std::move(files));
}

// Works in two passes: first every file gets its addresses and its place in the list, then the
// OnLoaded callbacks run. A callback can therefore look up any file of the same batch.
void AssetDatabase::Keep(std::vector<std::unique_ptr<ContentFile>> files)
{
    std::vector<AssetObject*> loaded;
    for (auto& file : files) {
        if (file->asset) {
            file->asset->_assetPath = file->path;
            file->asset->_loaded = true;
            loaded.push_back(file->asset.get());
        }
        if (std::shared_ptr<Object> main = file->MainObject()) {
            // The main object is entered first, with an empty local id. The emplace below does not
            // overwrite, so if that object also has a local id it keeps the shorter address, the
            // file path alone.
            _addresses[main.get()] = Address{file->path, ""};
        }
        for (const auto& [id, object] : file->localIds) {
            _addresses.emplace(object.get(), Address{file->path, id});
        }
        _files.push_back(std::move(file));
    }
    // Dependencies first, so that an asset's OnLoaded finds what it refers to loaded.
    for (AssetObject* asset : loaded) {
        // One asset's failure is logged and the rest still get their call; the failing asset stays
        // loaded.
        try {
            asset->OnLoaded();
        } catch (const std::exception& error) {
            DebugLog::LogError(asset->GetAssetPath() + ": OnLoaded failed: " + error.what());
        }
    }
}

void AssetDatabase::Unload(std::string_view path)
{
    std::string canonical = Canonical(path);
    auto found = std::find_if(_files.begin(), _files.end(), [&](const auto& file) { return file->path == canonical; });
    if (found == _files.end()) {
        return;
    }
    // Taken out of the list before Release, so callbacks that look up this path no longer find the
    // file. Whether other files still refer to it is not checked.
    std::unique_ptr<ContentFile> file = std::move(*found);
    _files.erase(found);
    Release(*file);
}

void AssetDatabase::UnloadAll()
{
    // Referrers first: the reverse of load order.
    while (!_files.empty()) {
        // Checking for emptiness on each round also covers files that an unload callback loads
        // meanwhile.
        std::unique_ptr<ContentFile> file = std::move(_files.back());
        _files.pop_back();
        Release(*file);
    }
}

// Drops the addresses first, then tells the asset, then unloads the scene objects. The file itself
// is destroyed by the caller afterwards, so it is still whole during the callbacks.
void AssetDatabase::Release(ContentFile& file)
{
    for (auto it = _addresses.begin(); it != _addresses.end();) {
        // Erasing returns the next iterator, as the erased one may not be advanced.
        it = it->second.file == file.path ? _addresses.erase(it) : std::next(it);
    }
    if (file.asset) {
        AssetObject& asset = *file.asset;
        asset._loaded = false;
        try {
            asset.OnUnloaded();
            asset.OnDestroyed();
        } catch (const std::exception& error) {
            DebugLog::LogError(file.path + ": unloading failed: " + error.what());
        }
        // Outside the try block, so the asset is marked destroyed even when a callback threw.
        ObjectLifetime::MarkDestroyed(asset);
    }
    if (file.objects) {
        file.objects->Unload();
    }
}

// Gives the text by which fromFile can refer to the object. For an object with local id 7 in
// a.json this is #7 from a.json itself and a.json#7 from elsewhere; a main object is always its
// file's path.
std::optional<std::string> AssetDatabase::AddressOf(const Object& object, const std::string& fromFile) const
{
    auto found = _addresses.find(&object);
    if (found == _addresses.end()) {
        const ContentFile* from = FindFile(fromFile);
        if (from != nullptr) {
            // An object without an address of its own may still have been referred to by fromFile,
            // which remembers the spelling it used. Nothing is returned if that is missing too.
            auto spelled = from->referenceSpellings.find(&object);
            if (spelled != from->referenceSpellings.end()) {
                return spelled->second;
            }
        }
        return std::nullopt;
    }
    const Address& address = found->second;
    if (address.localId.empty()) {
        return address.file;
    }
    return (address.file == fromFile ? std::string() : address.file) + "#" + address.localId;
}

std::string AssetDatabase::Describe(const std::shared_ptr<Object>& object)
{
    return object ? object->GetTypeInfo().Name() : std::string("nothing");
}

} // namespace Tarnwick::Engine
