#pragma once

#include <optional>
#include <string>

namespace Tarnwick::Engine {

// Web test builds only: node has no local storage, so tests put an in-memory one where the
// browser's would be while this lives, with switches to make it throw as a browser can (storage
// refused by privacy settings, quota exceeded).
class FakeLocalStorage {
public:
    FakeLocalStorage();
    ~FakeLocalStorage();
    FakeLocalStorage(const FakeLocalStorage&) = delete;
    FakeLocalStorage& operator=(const FakeLocalStorage&) = delete;

    static void FailReads(bool fail);
    static void FailWrites(bool fail);
    static void SetItem(const std::string& key, const std::string& value);
    static std::optional<std::string> GetItem(const std::string& key);
    static int ItemCount();
};

} // namespace Tarnwick::Engine
