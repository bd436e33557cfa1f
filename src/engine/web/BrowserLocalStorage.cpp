/*
 * Reads, writes and moves one local storage item through small JavaScript functions that answer
 * with a number and leave any text in a shared slot on the module. The C++ side looks at the
 * number first, then calls TakeText, which copies the slot and empties it. A later call may
 * overwrite the slot, so its text has to be taken before the next storage call.
 */
#include "engine/web/BrowserLocalStorage.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace Tarnwick::Engine {

namespace {

// The calls below leave their text (an item's value or the browser's error message) in one slot
// on the module, which TakeText copies into C++ memory.
EM_JS(int, tarnwick_local_storage_get, (const char* name), {
    try {
        const value = localStorage.getItem(UTF8ToString(name));
        Module.tarnwickStorageText = value === null ? "" : value;
        // The number tells a missing item (0) from one that exists but holds an empty string (1);
        // the slot is empty in both cases.
        return value === null ? 0 : 1;
    } catch (e) {
        Module.tarnwickStorageText = String(e && e.message ? e.message : e);
        return 2;
    }
});

EM_JS(int, tarnwick_local_storage_set, (const char* name, const char* text), {
    try {
        localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
        return 1;
    } catch (e) {
        Module.tarnwickStorageText = String(e && e.message ? e.message : e);
        return 0;
    }
});

EM_JS(int, tarnwick_local_storage_move, (const char* from, const char* to), {
    try {
        const source = UTF8ToString(from);
        const value = localStorage.getItem(source);
        if (value === null) {
            Module.tarnwickStorageText = "the item is gone";
            return 0;
        }
        // The copy is stored before the source is removed: if setItem throws, for example because
        // the quota is full, the source item is still there.
        localStorage.setItem(UTF8ToString(to), value);
        localStorage.removeItem(source);
        return 1;
    } catch (e) {
        Module.tarnwickStorageText = String(e && e.message ? e.message : e);
        return 0;
    }
});

EM_JS(int, tarnwick_local_storage_text_length, (), { return lengthBytesUTF8(Module.tarnwickStorageText || ""); });

EM_JS(void, tarnwick_local_storage_copy_text, (char* buffer, int size), {
    stringToUTF8(Module.tarnwickStorageText || "", buffer, size);
    Module.tarnwickStorageText = "";
});

std::string TakeText()
{
    const int length = tarnwick_local_storage_text_length();
    // stringToUTF8 also writes a terminating zero, which the length does not count. A text of 5
    // bytes needs a buffer of 6, and the resize below cuts it back to 5.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    tarnwick_local_storage_copy_text(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace

BrowserLocalStorage::BrowserLocalStorage(std::string item) : _item(std::move(item)) {}

std::string BrowserLocalStorage::Describe(const std::string& name) const
{
    return "local storage item \"" + name + "\"";
}

// A missing item leaves both arguments untouched; otherwise only the one that belongs to the
// result is set.
IStoredText::ReadResult BrowserLocalStorage::Read(std::string& text, std::string& error)
{
    switch (tarnwick_local_storage_get(_item.c_str())) {
    case 0:
        TakeText();
        return ReadResult::Missing;
    case 1:
        text = TakeText();
        return ReadResult::Read;
    default:
        error = "the page's local storage cannot be read: " + TakeText();
        return ReadResult::Failed;
    }
}

bool BrowserLocalStorage::Write(const std::string& text, std::string& error)
{
    if (tarnwick_local_storage_set(_item.c_str(), text.c_str()) == 1) {
        return true;
    }
    error = Describe(_item) + ": writing failed: " + TakeText();
    return false;
}

// Only a definite "no such item" counts as free. When the browser refuses the read the answer is
// 2, so the name is treated as taken. The text is fetched merely to empty the slot.
bool BrowserLocalStorage::IsFree(const std::string& name) const
{
    const int found = tarnwick_local_storage_get(name.c_str());
    TakeText();
    return found == 0;
}

// _item keeps its value, so later reads and writes still go to the old name, which no longer has
// an item after a move to a different one.
bool BrowserLocalStorage::MoveTo(const std::string& to, std::string& error)
{
    if (tarnwick_local_storage_move(_item.c_str(), to.c_str()) == 1) {
        return true;
    }
    error = TakeText();
    return false;
}

} // namespace Tarnwick::Engine
