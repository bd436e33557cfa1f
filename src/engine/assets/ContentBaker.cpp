#include "engine/assets/ContentBaker.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Object.h"
#include "engine/reflection/ObjectFields.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/storage/AtomicFileWriter.h"

#include <algorithm>
#include <stdexcept>

namespace Tarnwick::Engine {

namespace {
std::vector<ContentBaker::Generator>& Generators()
{
    static std::vector<ContentBaker::Generator> generators;
    return generators;
}

std::vector<std::string> ContentFiles(const std::filesystem::path& root)
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            paths.push_back(std::filesystem::relative(entry.path(), root).generic_string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Writes references the way content spells them, relative to the file being written.
class DatabaseWriter final : public ContentWriter {
public:
    DatabaseWriter(const AssetDatabase& database, std::string file) : _database(database), _file(std::move(file)) {}

    nlohmann::json WriteReference(const Object* target) override
    {
        if (target == nullptr) {
            return nullptr;
        }
        std::optional<std::string> address = _database.AddressOf(*target, _file);
        if (!address) {
            throw std::runtime_error(_file + ": a field refers to " + target->GetTypeInfo().Name() + " \"" +
                                     target->GetName() + "\", which has no content address; give it a \"$id\"");
        }
        return nlohmann::json{{"$ref", *address}};
    }

private:
    const AssetDatabase& _database;
    std::string _file;
};

struct Snapshot {
    ContentFile* file;
    const ContentFile::Entry* entry;
    nlohmann::json before;
};

nlohmann::json WriteEntry(const AssetDatabase& database, const ContentFile& file, const ContentFile::Entry& entry)
{
    DatabaseWriter writer(database, file.path);
    return ObjectFields::Write(*entry.object, writer);
}

// Puts each field whose written value changed into the entry's JSON.
void Patch(nlohmann::json& document, const Snapshot& snapshot, const nlohmann::json& after)
{
    nlohmann::json& target = document[snapshot.entry->pointer];
    for (const auto& [name, value] : after.items()) {
        auto before = snapshot.before.find(name);
        if (before == snapshot.before.end() || *before != value) {
            target[name] = value;
        }
    }
}
} // namespace

void ContentBaker::AddGenerator(Generator generator)
{
    Generators().push_back(std::move(generator));
}

ContentBaker::Result ContentBaker::Bake(const std::filesystem::path& root, bool write)
{
    Result result;
    AssetDatabase database(root);
    for (const std::string& path : ContentFiles(root)) {
        try {
            database.LoadFile(path);
        } catch (const ContentError& error) {
            result.errors.push_back(error.what());
        }
    }
    std::vector<Snapshot> snapshots;
    for (const ContentFile* file : database.Files()) {
        for (const ContentFile::Entry& entry : file->entries) {
            snapshots.push_back(Snapshot{const_cast<ContentFile*>(file), &entry, WriteEntry(database, *file, entry)});
        }
    }
    for (const Snapshot& snapshot : snapshots) {
        const TypeInfo& type = snapshot.entry->object->GetTypeInfo();
        type.RunOnEdit(*snapshot.entry->object);
        type.RunBeforeSave(*snapshot.entry->object);
    }
    std::vector<nlohmann::json> documents;
    for (const ContentFile* file : database.Files()) {
        nlohmann::json document = file->document;
        try {
            for (const Snapshot& snapshot : snapshots) {
                if (snapshot.file == file) {
                    Patch(document, snapshot, WriteEntry(database, *file, *snapshot.entry));
                }
            }
        } catch (const std::exception& error) {
            result.errors.push_back(error.what());
            continue;
        }
        if (document == file->document) {
            continue;
        }
        result.staleFiles.push_back(file->path);
        std::string error;
        if (write && !AtomicFileWriter::Write(root / file->path, document.dump(2) + "\n", error)) {
            result.errors.push_back(file->path + ": " + error);
        }
    }
    for (const Generator& generator : Generators()) {
        generator(root, write, result);
    }
    std::sort(result.staleFiles.begin(), result.staleFiles.end());
    return result;
}

} // namespace Tarnwick::Engine
