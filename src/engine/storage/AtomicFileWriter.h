#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {

// Replaces a file's contents so that a crash at any moment leaves either the old contents or
// the new ones, never a mix: the text goes to a temporary file beside the target (same folder,
// so the rename cannot cross file systems), which is flushed to disk, renamed over the target,
// and then the folder is flushed so that the rename itself is durable. Plain POSIX calls, which
// emscripten maps onto node's file system under NODERAWFS; where flushing a folder is not
// supported (EINVAL and friends) that last step is skipped rather than failed.
class AtomicFileWriter {
public:
    // Runs after the temporary file is complete and flushed, just before the rename. Returning
    // false stops the write there, as a crash at that point would: the temporary file stays
    // behind and the target is untouched. Lets tests interrupt a write.
    using BeforeRenameHook = std::function<bool()>;

    // Returns false, with the file and the failing step in `error`, when the target could not be
    // replaced (the temporary file is then removed, except after an interruption by the hook).
    static bool Write(const std::filesystem::path& path, std::string_view contents, std::string& error,
        const BeforeRenameHook& beforeRename = {});

    // The last steps of Write: renames the temporary file of `path` over it and flushes the
    // folder. Finishes a write that was interrupted after its temporary file was complete.
    // Returns false, with the file and the failing step in `error`; the temporary file then stays.
    static bool RenameTemporaryOver(const std::filesystem::path& path, std::string& error);

    // The temporary file that Write uses for `path`: "<name>.tmp" in the same folder. A stray
    // one, left by an interrupted write, is replaced by the next write (whatever it is: a file,
    // a link, a pipe); a reader that finds one decides whether it finishes the interrupted write.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
};

} // namespace Tarnwick::Engine
