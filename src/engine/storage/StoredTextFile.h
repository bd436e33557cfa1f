#pragma once

#include "engine/storage/IStoredText.h"

#include <filesystem>
#include <string>

namespace Tarnwick::Engine {

// A persistent store's text in a file, replaced atomically on each write (AtomicFileWriter) in
// a folder created when missing. A temporary file left by a write that stopped before its rename
// finishes that write when it is whole and newer than the file (the game was killed after the
// flush), and is removed otherwise (the file itself still holds the last finished write).
class StoredTextFile final : public IStoredText {
public:
    explicit StoredTextFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }

    const std::string& Name() const override { return _name; }
    std::string Describe(const std::string& name) const override { return name; }
    ReadResult Read(std::string& text, std::string& error) override;
    bool Write(const std::string& text, std::string& error) override;
    std::string FinishInterruptedWrite(const TextCheck& isWhole) override;
    bool IsFree(const std::string& name) const override;
    bool MoveTo(const std::string& to, std::string& error) override;

private:
    std::filesystem::path _path;
    std::string _name;
};

} // namespace Tarnwick::Engine
