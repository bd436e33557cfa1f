/*
 * Turns the bytes of a 16-bit PCM WAV file into an AudioBuffer, or throws std::runtime_error with
 * the source name in front of the reason. Load reads the file and hands its bytes to Decode, which
 * walks the chunks in file order. The fmt chunk is checked and kept as a Format, and the first
 * data chunk after it is converted and ends the walk. ByteView does the byte reads without bounds
 * checks, so each step compares sizes before it reads.
 */
#include "engine/audio/WavReader.h"

#include "engine/util/RegularFile.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Tarnwick::Engine {

namespace {

constexpr std::size_t chunkHeaderBytes = 8;
constexpr std::size_t plainFormatBytes = 16;
constexpr std::size_t extensibleFormatBytes = 40;
constexpr std::uint16_t pcmFormat = 1;
constexpr std::uint16_t extensibleFormat = 0xFFFE;
constexpr std::uint16_t bitsPerSample = 16;
constexpr std::size_t bytesPerSample = 2;
// The GUID of the PCM sub-format, after its first two bytes (the format code).
constexpr std::array<std::uint8_t, 14> pcmSubFormatTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                           0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The two values carried from the fmt chunk to the data chunk; the other fields are only checked,
// since a fixed sample width leaves nothing else to remember.
struct Format {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
};

// Little-endian reads over bytes the caller has checked are there.
class ByteView {
public:
    ByteView(std::span<const std::uint8_t> bytes, const std::string& source) : _bytes(bytes), _source(source) {}

    std::size_t Size() const { return _bytes.size(); }
    std::uint16_t U16(std::size_t at) const
    {
        // The low byte comes first: 0x44, 0xAC gives 0xAC44, which is 44100.
        return static_cast<std::uint16_t>(_bytes[at] | (_bytes[at + 1] << 8));
    }
    std::uint32_t U32(std::size_t at) const
    {
        // The upper half is widened to 32 unsigned bits before the shift; as a promoted int, a
        // half of 0x8000 or more would not fit once shifted by 16.
        return static_cast<std::uint32_t>(U16(at)) | (static_cast<std::uint32_t>(U16(at + 2)) << 16);
    }
    bool TagIs(std::size_t at, const char* tag) const
    {
        for (std::size_t i = 0; i < 4; ++i) {
            if (_bytes[at + i] != static_cast<std::uint8_t>(tag[i])) {
                return false;
            }
        }
        return true;
    }
    // The chunk tag at `at` for messages: "fmt", "LIST" (trailing spaces dropped, unprintable bytes as '?').
    std::string Tag(std::size_t at) const
    {
        std::string tag;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto c = static_cast<char>(_bytes[at + i]);
            tag += (c >= ' ' && c <= '~') ? c : '?';
        }
        // For a tag of four spaces find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // result is an empty text.
        return tag.substr(0, tag.find_last_not_of(' ') + 1);
    }
    bool Matches(std::size_t at, std::span<const std::uint8_t> expected) const
    {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (_bytes[at + i] != expected[i]) {
                return false;
            }
        }
        return true;
    }
    // Being noreturn, it lets callers go on as if the check held, and lets Decode end on a call to
    // it without a return value.
    [[noreturn]] void Fail(const std::string& what) const { throw std::runtime_error(_source + ": " + what); }

private:
    std::span<const std::uint8_t> _bytes;
    // A reference, not a copy: the source name must outlive the view. Load's temporary does, as it
    // lasts until Decode has returned.
    const std::string& _source;
};

// Gives the format code that decides whether the sound is PCM, looking inside the extensible form
// for the real one. The caller must have checked that the plain 16 bytes are there.
std::uint16_t FormatCode(const ByteView& view, std::size_t body, std::uint32_t size)
{
    const std::uint16_t code = view.U16(body);
    if (code != extensibleFormat) {
        return code;
    }
    if (size < extensibleFormatBytes) {
        view.Fail("the extensible fmt chunk holds " + std::to_string(size) + " bytes, not the " +
                  std::to_string(extensibleFormatBytes) + " it needs");
    }
    // The 16-byte sub-format runs from 24 to 40 in the chunk, which is why 40 bytes were required
    // above. If its tail differs from the PCM one, the first two bytes are not a plain code, so 0
    // is returned and ReadFormat refuses it.
    const std::size_t subFormat = body + 24;
    return view.Matches(subFormat + 2, pcmSubFormatTail) ? view.U16(subFormat) : std::uint16_t{0};
}

Format ReadFormat(const ByteView& view, std::size_t body, std::uint32_t size)
{
    // Must come before any field is read: the last one, the bit depth, ends at byte 16 of the
    // chunk.
    if (size < plainFormatBytes) {
        view.Fail("the fmt chunk holds " + std::to_string(size) + " bytes, fewer than the " +
                  std::to_string(plainFormatBytes) + " it needs");
    }
    const std::uint16_t code = FormatCode(view, body, size);
    if (code != pcmFormat) {
        view.Fail("the sound is in format " + std::to_string(code) + "; only PCM (format 1) is read");
    }
    Format format;
    format.channels = view.U16(body + 2);
    format.sampleRate = view.U32(body + 4);
    const std::uint16_t blockAlign = view.U16(body + 12);
    const std::uint16_t bits = view.U16(body + 14);
    if (format.channels != 1 && format.channels != 2) {
        view.Fail("the sound has " + std::to_string(format.channels) + " channels; only mono and stereo are read");
    }
    if (bits != bitsPerSample) {
        view.Fail("the samples have " + std::to_string(bits) + " bits; only 16-bit samples are read");
    }
    if (format.sampleRate < WavReader::lowestSampleRate || format.sampleRate > WavReader::highestSampleRate) {
        view.Fail("the sample rate " + std::to_string(format.sampleRate) + " Hz is not from " +
                  std::to_string(WavReader::lowestSampleRate) + " to " + std::to_string(WavReader::highestSampleRate) +
                  " Hz");
    }
    // ReadSamples computes the frame size itself, so a header that disagrees is refused instead of
    // being read with the wrong layout. Stereo must give 2 * 2 = 4 bytes, mono 2.
    if (blockAlign != format.channels * bytesPerSample) {
        view.Fail("the fmt chunk gives frames of " + std::to_string(blockAlign) + " bytes, but 16-bit " +
                  (format.channels == 1 ? "mono" : "stereo") + " takes " +
                  std::to_string(format.channels * bytesPerSample));
    }
    return format;
}

AudioBuffer ReadSamples(const ByteView& view, std::size_t body, std::uint32_t size, const Format& format)
{
    const std::size_t frameBytes = format.channels * bytesPerSample;
    if (size == 0) {
        view.Fail("the data chunk holds no samples");
    }
    // A partial last frame is refused, not trimmed; this also meets AudioBuffer's own demand for
    // whole frames. With stereo, 10 bytes fail because 10 % 4 is 2.
    if (size % frameBytes != 0) {
        view.Fail("the data chunk holds " + std::to_string(size) + " bytes, not a whole number of " +
                  std::to_string(frameBytes) + "-byte frames");
    }
    // Counts samples, not frames: 8 bytes of stereo make 4 interleaved samples, or 2 frames.
    std::vector<std::int16_t> samples(size / bytesPerSample);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The cast reinterprets the 16 bits as signed, so 0xFFFF becomes -1 and 0x8000 becomes
        // -32768.
        samples[i] = static_cast<std::int16_t>(view.U16(body + i * bytesPerSample));
    }
    return AudioBuffer(static_cast<int>(format.sampleRate), format.channels, std::move(samples));
}

} // namespace

AudioBuffer WavReader::Load(const std::filesystem::path& file)
{
    std::string bytes;
    std::string error;
    // Any outcome but Read is an error here, including one that leaves the error text empty.
    // MaxFileBytes is passed along as the limit for the read.
    if (RegularFile::TryRead(file, bytes, error, MaxFileBytes) != RegularFile::Outcome::Read) {
        throw std::runtime_error(file.string() + ": cannot open the sound file" + (error.empty() ? "" : ": " + error));
    }
    return Decode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                  file.string());
}

AudioBuffer WavReader::Decode(std::span<const std::uint8_t> bytes, const std::string& source)
{
    const ByteView view(bytes, source);
    // The tags at 0 and 8 need 12 bytes. The RIFF length between them is not consulted; chunk
    // sizes are held against the real byte count instead.
    if (view.Size() < 12) {
        view.Fail("the file holds " + std::to_string(view.Size()) + " bytes, too few for a WAV header");
    }
    if (!view.TagIs(0, "RIFF") || !view.TagIs(8, "WAVE")) {
        view.Fail("not a WAV file (it does not begin with \"RIFF\" ... \"WAVE\")");
    }
    std::optional<Format> format;
    std::size_t at = 12;
    // Runs while a whole chunk header fits, so up to 7 stray bytes at the end are ignored. A
    // 3-byte chunk at 12 has its body at 20 and the next header at 24; if the last chunk lacks its
    // padding byte, the position passes the end by one and the loop stops.
    while (at + chunkHeaderBytes <= view.Size()) {
        const std::uint32_t size = view.U32(at + 4);
        const std::size_t body = at + chunkHeaderBytes;
        const std::size_t left = view.Size() - body;
        // Comparing with what is left, before the body is touched, keeps the later reads in bounds
        // and the next position from overflowing.
        if (size > left) {
            view.Fail("the file is cut short: the " + view.Tag(at) + " chunk declares " + std::to_string(size) +
                      " bytes but only " + std::to_string(left) + " follow");
        }
        if (view.TagIs(at, "fmt ")) {
            if (format.has_value()) {
                view.Fail("the file has a second fmt chunk");
            }
            format = ReadFormat(view, body, size);
        } else if (view.TagIs(at, "data")) {
            // The samples cannot be interpreted without the channel count and rate, so fmt has to
            // come first; unknown chunks may stand anywhere before the data.
            if (!format.has_value()) {
                view.Fail("the data chunk comes before any fmt chunk");
            }
            return ReadSamples(view, body, size, *format);
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1u);
    }
    view.Fail(format.has_value() ? "the file has no data chunk" : "the file has no fmt chunk");
}

} // namespace Tarnwick::Engine
