/*
 * Loads a content folder into a local database, records the fields of its objects as JSON, runs
 * the objects' hooks and compares the fields again. Fields that differ are patched into their own
 * file's JSON. The picture of the whole folder is taken before the first hook runs, so a hook that
 * alters an object in another file is noticed too. Generators run last and add to the same result.
 */
#include "engine/assets/ContentBaker.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Object.h"
#include "engine/reflection/ObjectFields.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/storage/AtomicFileWriter.h"
#include "engine/util/JsonText.h"
#include "engine/util/RegularFile.h"

#include <algorithm>
#include <stdexcept>

namespace Tarnwick::Engine {

namespace {
std::vector<ContentBaker::Generator>& Generators()
{
    // A function-local static is built at its first use, so a generator can be registered during
    // the static initialisation of another source file.
    static std::vector<ContentBaker::Generator> generators;
    return generators;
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

// Points into a loaded file's entries, so the database must outlive it and the entries must not
// move while a bake runs.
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

// One field to write back: where its owner's JSON is, the field's name and its new value.
struct Change {
    nlohmann::json::json_pointer owner;
    std::string field;
    nlohmann::json value;
};

// The fields whose written value the hooks changed.
void CollectChanges(const Snapshot& snapshot, const nlohmann::json& after, std::vector<Change>& changes)
{
    // The comparison is with the fields as written before the hooks, not with the file's text, so
    // a default the file leaves out is no change. With before {"count": 3} and after {"count": 5},
    // one change sets count to 5. A field missing from `after` is passed over.
    for (const auto& [name, value] : after.items()) {
        auto before = snapshot.before.find(name);
        if (before == snapshot.before.end() || *before != value) {
            changes.push_back(Change{snapshot.entry->pointer, name, value});
        }
    }
}

// The file's text with the changes applied, its members kept in the order they were written.
std::string Rewrite(const std::filesystem::path& file, const std::vector<Change>& changes)
{
    nlohmann::ordered_json document = JsonText::Parse<nlohmann::ordered_json>(RegularFile::Read(file));
    for (const Change& change : changes) {
        // The two JSON types do not share pointers or values, so both cross over as text. An
        // asset's empty pointer selects the whole document.
        document[nlohmann::ordered_json::json_pointer(change.owner.to_string())][change.field] =
            nlohmann::ordered_json::parse(change.value.dump());
    }
    return document.dump(2) + "\n";
}
} // namespace

std::vector<std::string> ContentBaker::ContentFiles(const std::filesystem::path& root)
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            paths.push_back(std::filesystem::relative(entry.path(), root).generic_string());
        }
    }
    // Directory iteration has no set order; sorting gives loads and their errors the same order on
    // each run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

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
            // A faulty file is noted and passed over, so that one run can list the faults of
            // several files.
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
    for (const ContentFile* file : database.Files()) {
        std::vector<Change> changes;
        try {
            for (const Snapshot& snapshot : snapshots) {
                if (snapshot.file == file) {
                    CollectChanges(snapshot, WriteEntry(database, *file, *snapshot.entry), changes);
                }
            }
        } catch (const std::exception& error) {
            result.errors.push_back(error.what());
            // The changes gathered so far are dropped with the file, so it is not rewritten in
            // part.
            continue;
        }
        if (changes.empty()) {
            continue;
        }
        result.staleFiles.push_back(file->path);
        std::string error;
        // Without `write` the condition stops at once and the new text is not even built.
        if (write && !AtomicFileWriter::Write(root / file->path, Rewrite(root / file->path, changes), error)) {
            result.errors.push_back(file->path + ": " + error);
        }
    }
    for (const Generator& generator : Generators()) {
        generator(root, write, result);
    }
    // Sorted after the generators, which may have added paths too.
    std::sort(result.staleFiles.begin(), result.staleFiles.end());
    return result;
}

} // namespace Tarnwick::Engine
