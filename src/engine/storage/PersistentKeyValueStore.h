#pragma once

#include "engine/storage/IKeyValueStore.h"
#include "engine/storage/IStoredText.h"
#include "engine/storage/KeyValue.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tarnwick::Engine {

// A key-value store kept as one text (layout: KeyValueFileFormat) in a place given by an
// IStoredText: the behaviour that the file store and the browser's local storage store share.
//
// Opening first lets the storage finish or discard a write that was interrupted after its text
// was complete (IStoredText::FinishInterruptedWrite; LastLoadNote() says what was done), then
// loads the text. A missing entry is a fresh, empty store and no error. Text that cannot
// be decoded (truncated, malformed, values of the wrong kind) is never thrown away: it is moved
// to "<name>.damaged" ("<name>.damaged-2", "-3" ... when taken), LastLoadError() says where it
// was, what was wrong and where it went, and the store starts empty. An entry that cannot be read
// or moved aside stays where it is, reported the same way, and the store then refuses to save so
// that it never writes over data it could not keep.
//
// Writes change memory only and mark the store dirty; a write that stores the value already held
// changes nothing. Save() writes the text only when dirty, in one step. Callers save at moments of
// their choosing (the games: at the end of every frame that changed something, and on exit);
// the destructor saves what is still pending. Main thread only.
class PersistentKeyValueStore : public IKeyValueStore {
public:
    explicit PersistentKeyValueStore(std::unique_ptr<IStoredText> storage);
    ~PersistentKeyValueStore() override;
    PersistentKeyValueStore(const PersistentKeyValueStore&) = delete;
    PersistentKeyValueStore& operator=(const PersistentKeyValueStore&) = delete;

    bool HasKey(std::string_view key) const override;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    void SetInt(std::string_view key, std::int32_t value) override;

    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;

    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Writes the text when there are unsaved changes; true when nothing is left unsaved. On
    // failure LastSaveError() says why and the changes stay pending for the next Save.
    bool Save() override;

    bool IsDirty() const { return _values.Revision() != _savedRevision; }
    // Grows with every change of what the store holds (MemoryKeyValueStore::Revision).
    std::uint64_t Revision() const { return _values.Revision(); }

    // Every value held, in key order.
    const KeyValueMap& Values() const { return _values.Values(); }

    // Empty when the text loaded cleanly or did not exist yet.
    const std::string& LastLoadError() const { return _lastLoadError; }

    // What opening did besides loading (an interrupted write finished or discarded); empty when
    // there was nothing of the kind.
    const std::string& LastLoadNote() const { return _lastLoadNote; }

    // Empty when the last Save succeeded or none has run.
    const std::string& LastSaveError() const override { return _lastSaveError; }

    // The name damaged text was moved to on open; empty when none was.
    const std::string& DamagedCopyName() const { return _damagedCopyName; }

    // "<name>.damaged" for the first copy, "<name>.damaged-2", "-3" ... for later ones.
    static std::string DamagedName(const std::string& name, int copy);

protected:
    const IStoredText& Storage() const { return *_storage; }

private:
    void Load();
    void KeepDamagedText(const std::string& fault);
    bool MoveAside(std::string& error);
    void RefuseSaves(const std::string& loadError);
    bool WriteText();

    std::unique_ptr<IStoredText> _storage;
    MemoryKeyValueStore _values;
    std::uint64_t _savedRevision = 0;
    bool _savesRefused = false;
    std::string _lastLoadError;
    std::string _lastLoadNote;
    std::string _lastSaveError;
    std::string _damagedCopyName;
};

} // namespace Tarnwick::Engine
