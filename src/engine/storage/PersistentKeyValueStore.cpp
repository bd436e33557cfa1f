/*
 * Loads one stored text into memory, serves reads and writes from there, and writes the whole text
 * back on Save. The accessors forward to _values, whose revision is compared with _savedRevision
 * to tell whether anything is unsaved. Load runs once, in the constructor, and either fills
 * _values, leaves them empty, or also sets _savesRefused, which Save obeys from then on.
 */
#include "engine/storage/PersistentKeyValueStore.h"

#include "engine/storage/KeyValueFileFormat.h"

#include <utility>

namespace Tarnwick::Engine {

namespace {
constexpr int kMaxDamagedCopies = 1000;
} // namespace

// Load uses the storage at once, so it must not be null.
PersistentKeyValueStore::PersistentKeyValueStore(std::unique_ptr<IStoredText> storage) : _storage(std::move(storage))
{
    Load();
}

// The result is dropped here; a caller that wants to report a failed save has to call Save itself
// first.
PersistentKeyValueStore::~PersistentKeyValueStore()
{
    Save();
}

std::string PersistentKeyValueStore::DamagedName(const std::string& name, int copy)
{
    std::string damaged = name + ".damaged";
    if (copy > 1) {
        damaged += "-" + std::to_string(copy);
    }
    return damaged;
}

bool PersistentKeyValueStore::HasKey(std::string_view key) const
{
    return _values.HasKey(key);
}

std::int32_t PersistentKeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const
{
    return _values.GetInt(key, defaultValue);
}

void PersistentKeyValueStore::SetInt(std::string_view key, std::int32_t value)
{
    _values.SetInt(key, value);
}

float PersistentKeyValueStore::GetFloat(std::string_view key, float defaultValue) const
{
    return _values.GetFloat(key, defaultValue);
}

void PersistentKeyValueStore::SetFloat(std::string_view key, float value)
{
    _values.SetFloat(key, value);
}

std::string PersistentKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    return _values.GetString(key, defaultValue);
}

void PersistentKeyValueStore::SetString(std::string_view key, std::string_view value)
{
    _values.SetString(key, value);
}

void PersistentKeyValueStore::DeleteKey(std::string_view key)
{
    _values.DeleteKey(key);
}

void PersistentKeyValueStore::DeleteAll()
{
    _values.DeleteAll();
}

bool PersistentKeyValueStore::Save()
{
    // Tested before the refusal, so a store that may not save still reports success while nothing
    // has changed.
    if (!IsDirty()) {
        return true;
    }
    if (_savesRefused) {
        _lastSaveError = _storage->Describe(_storage->Name()) + ": not saved, so as not to replace data that could not be loaded";
        return false;
    }
    if (!WriteText()) {
        return false;
    }
    // Advanced only after a successful write. With 4 saved and a revision of 6, a failed write
    // leaves 4 in place, so the next Save tries again.
    _savedRevision = _values.Revision();
    _lastSaveError.clear();
    return true;
}

void PersistentKeyValueStore::Load()
{
    // This must come before Read, since it may replace the entry that Read returns. A candidate
    // counts as whole when it decodes completely; the decoded values are discarded.
    _lastLoadNote = _storage->FinishInterruptedWrite([](const std::string& candidate) {
        KeyValueMap values;
        std::string ignored;
        return KeyValueFileFormat::Read(candidate, values, ignored);
    });
    std::string text;
    std::string fault;
    switch (_storage->Read(text, fault)) {
    case IStoredText::ReadResult::Missing:
        // Both revisions are still 0, so a fresh store is clean and writes nothing until something
        // is set.
        return;
    case IStoredText::ReadResult::Failed:
        RefuseSaves(_storage->Describe(_storage->Name()) + ": " + fault);
        return;
    case IStoredText::ReadResult::Read:
        break;
    }
    KeyValueMap values;
    if (!KeyValueFileFormat::Read(text, values, fault)) {
        KeepDamagedText(fault);
        return;
    }
    _values = MemoryKeyValueStore(std::move(values));
    // The assignment above also replaced the revision counter, so the saved mark is taken again;
    // loaded values then do not count as unsaved.
    _savedRevision = _values.Revision();
}

// Saving stays allowed only if the damaged text was moved away, because the next write would
// otherwise replace it.
void PersistentKeyValueStore::KeepDamagedText(const std::string& fault)
{
    const std::string damaged = _storage->Describe(_storage->Name()) + " is damaged: " + fault;
    std::string moveError;
    if (!MoveAside(moveError)) {
        RefuseSaves(damaged + "; " + moveError);
        return;
    }
    _lastLoadError = damaged + "; moved aside to " + _storage->Describe(_damagedCopyName) + ", starting from defaults";
}

// Moves the text to the first free damaged name, so that earlier damaged copies are kept too.
bool PersistentKeyValueStore::MoveAside(std::string& error)
{
    const std::string& name = _storage->Name();
    for (int copy = 1; copy <= kMaxDamagedCopies; ++copy) {
        std::string candidate = DamagedName(name, copy);
        if (!_storage->IsFree(candidate)) {
            continue;
        }
        // A failed move ends the search instead of trying the next name; only taken names are
        // skipped.
        if (!_storage->MoveTo(candidate, error)) {
            error = "moving it aside to " + _storage->Describe(candidate) + " failed: " + error;
            return false;
        }
        _damagedCopyName = std::move(candidate);
        return true;
    }
    error = "no free name to move it aside to (" + DamagedName(name, 1) + " to " + DamagedName(name, kMaxDamagedCopies) +
            " are taken)";
    return false;
}

// Nothing clears the flag again, so it holds for the life of the store; reads and writes in memory
// go on working.
void PersistentKeyValueStore::RefuseSaves(const std::string& loadError)
{
    _savesRefused = true;
    _lastLoadError = loadError + "; it is left as it is and will not be saved over, starting from defaults";
}

bool PersistentKeyValueStore::WriteText()
{
    std::string text;
    if (!KeyValueFileFormat::Write(_values.Values(), text, _lastSaveError)) {
        // The format's error names only the key, so the entry is added here; the storage's own
        // Write error already names it.
        _lastSaveError = _storage->Describe(_storage->Name()) + ": " + _lastSaveError;
        return false;
    }
    return _storage->Write(text, _lastSaveError);
}

} // namespace Tarnwick::Engine
