// The store file (progress.json): any text is either read into values that write back to a text
// reading as the same values, or refused with a reason.

#include "FuzzInput.h"

#include "engine/storage/KeyValueFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tarnwick;
    Engine::KeyValueMap values;
    std::string error;
    if (!Engine::KeyValueFileFormat::Read(Fuzz::FuzzInput::Text(data, size), values, error)) {
        if (error.empty() || !values.empty()) {
            Fuzz::FuzzInput::Finding("a refused store text left no reason or values behind");
        }
        return 0;
    }
    std::string written;
    if (!Engine::KeyValueFileFormat::Write(values, written, error)) {
        return 0; // keys or texts that are not UTF-8 cannot be written back, and say so
    }
    Engine::KeyValueMap reread;
    std::string rewritten;
    if (!Engine::KeyValueFileFormat::Read(written, reread, error) ||
        !Engine::KeyValueFileFormat::Write(reread, rewritten, error) || rewritten != written) {
        Fuzz::FuzzInput::Finding("the store's own text did not read back as the same values: " + error);
    }
    return 0;
}
