#pragma once

#include <string>

namespace Tarnwick::Engine {

// Where a PersistentKeyValueStore keeps its text: a file, an item of the page's local storage.
// Entries are named by text (a file's path, an item's key); the store keeps damaged text aside
// under names derived from its own.
class IStoredText {
public:
    enum class ReadResult { Read, Missing, Failed };

    virtual ~IStoredText() = default;

    // The name of the store's own entry.
    virtual const std::string& Name() const = 0;
    // How messages name an entry ("/home/ann/progress.json", "local storage item \"progress\"").
    virtual std::string Describe(const std::string& name) const = 0;

    // Reads the store's entry whole into `text`. Missing when there is none yet; Failed with the
    // reason in `error` when it exists but cannot be read.
    virtual ReadResult Read(std::string& text, std::string& error) = 0;
    // Replaces the store's entry in one step: an interrupted write leaves the previous text.
    // Returns false with the reason (naming the entry) in `error`.
    virtual bool Write(const std::string& text, std::string& error) = 0;

    // True when no entry has this name.
    virtual bool IsFree(const std::string& name) const = 0;
    // Gives the store's entry the free name `to`. Returns false with the reason in `error`.
    virtual bool MoveTo(const std::string& to, std::string& error) = 0;

protected:
    IStoredText() = default;
    IStoredText(const IStoredText&) = default;
    IStoredText& operator=(const IStoredText&) = default;
};

} // namespace Tarnwick::Engine
