/*
 * Puts an in-memory local storage in the JavaScript global scope while an object of this class
 * lives. The items and two failure switches sit in one shared state object: the fake's own methods
 * obey the switches, but the C++ helpers reach the items directly. Tests can therefore prepare and
 * inspect contents even while the code under test sees reads or writes fail. The helpers need that
 * state, so they may be called only during the object's lifetime.
 */
#include "engine/web/FakeLocalStorage.h"

#include <emscripten/emscripten.h>

namespace Tarnwick::Engine {

namespace {

EM_JS(void, tarnwick_fake_storage_install, (), {
    const items = new Map();
    const state = {items : items, failReads : false, failWrites : false};
    const fail = (what) => {
        const error = new Error(what);
        error.name = "QuotaExceededError";
        throw error;
    };
    globalThis.tarnwickFakeStorage = state;
    globalThis.localStorage = {
        getItem : (key) => {
            if (state.failReads) {
                fail("access is denied for this document");
            }
            return items.has(String(key)) ? items.get(String(key)) : null;
        },
        setItem : (key, value) => {
            if (state.failWrites) {
                fail("the quota has been exceeded");
            }
            items.set(String(key), String(value));
        },
        removeItem : (key) => { items.delete(String(key)); },
    };
});

EM_JS(void, tarnwick_fake_storage_remove, (), {
    delete globalThis.localStorage;
    delete globalThis.tarnwickFakeStorage;
});

// Each argument has three meanings: positive turns the failure on, zero turns it off and negative
// leaves it alone. FailReads(true) passes 1 and -1, so the write switch keeps its setting.
EM_JS(void, tarnwick_fake_storage_fail, (int reads, int writes), {
    globalThis.tarnwickFakeStorage.failReads = reads > 0 ? true : reads < 0 ? globalThis.tarnwickFakeStorage.failReads : false;
    globalThis.tarnwickFakeStorage.failWrites = writes > 0 ? true : writes < 0 ? globalThis.tarnwickFakeStorage.failWrites : false;
});

EM_JS(void, tarnwick_fake_storage_set, (const char* key, const char* value), {
    globalThis.tarnwickFakeStorage.items.set(UTF8ToString(key), UTF8ToString(value));
});

// -1 tells a missing key from an empty value, whose length is 0.
EM_JS(int, tarnwick_fake_storage_length, (const char* key), {
    const value = globalThis.tarnwickFakeStorage.items.get(UTF8ToString(key));
    return value === undefined ? -1 : lengthBytesUTF8(value);
});

EM_JS(void, tarnwick_fake_storage_copy, (const char* key, char* buffer, int size), {
    stringToUTF8(globalThis.tarnwickFakeStorage.items.get(UTF8ToString(key)), buffer, size);
});

EM_JS(int, tarnwick_fake_storage_count, (), { return globalThis.tarnwickFakeStorage.items.size; });

constexpr int kKeep = -1;

} // namespace

FakeLocalStorage::FakeLocalStorage() { tarnwick_fake_storage_install(); }

FakeLocalStorage::~FakeLocalStorage() { tarnwick_fake_storage_remove(); }

void FakeLocalStorage::FailReads(bool fail) { tarnwick_fake_storage_fail(fail ? 1 : 0, kKeep); }

void FakeLocalStorage::FailWrites(bool fail) { tarnwick_fake_storage_fail(kKeep, fail ? 1 : 0); }

void FakeLocalStorage::SetItem(const std::string& key, const std::string& value)
{
    tarnwick_fake_storage_set(key.c_str(), value.c_str());
}

// Asks for the length first and then copies. The length is in UTF-8 bytes, so "Zoë" counts 4, and
// the buffer has one more for the terminating zero, which is trimmed off again.
std::optional<std::string> FakeLocalStorage::GetItem(const std::string& key)
{
    const int length = tarnwick_fake_storage_length(key.c_str());
    // Must come before the copy, which has no string to convert when the key is missing.
    if (length < 0) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    tarnwick_fake_storage_copy(key.c_str(), text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

int FakeLocalStorage::ItemCount() { return tarnwick_fake_storage_count(); }

} // namespace Tarnwick::Engine
