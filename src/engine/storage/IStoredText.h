#pragma once

#include <functional>
#include <string>

namespace Tarnwick::Engine {

// Where a PersistentKeyValueStore keeps its text: a file, an item of the page's local storage.
// Entries are named by text (a file's path, an item's key); the store keeps damaged text aside
// under names derived from its own.
class IStoredText {
public:
    enum class ReadResult { Read, Missing, Failed };
    // Whether a text is whole: written to its end, in the layout the store reads.
    using TextCheck = std::function<bool(const std::string&)>;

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

    // Deals with what a write left behind when it stopped after its text was complete but before
    // that text replaced the entry (a crash between a file's flush and its rename): when the text
    // left behind is newer than the entry and `isWhole` accepts it, it becomes the entry (the
    // write is finished); otherwise it is removed. Called before the entry is read. Returns a line
    // for the log saying what was done; empty when nothing was left behind. By default there is
    // never anything: entries replaced whole in one call leave nothing behind.
    virtual std::string FinishInterruptedWrite(const TextCheck& isWhole)
    {
        static_cast<void>(isWhole);
        return {};
    }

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
