#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Engine {

// Builds WAV files byte by byte for tests: by default a valid mono 16-bit PCM file at 22050 Hz,
// with every header field settable so that a test can make exactly the fault it needs.
class WavBytes {
public:
    std::uint16_t formatCode = 1;
    // Writes the 40-byte extensible fmt chunk (format code 0xFFFE) with this sub-format.
    std::optional<std::uint16_t> extensibleSubFormat;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 22050;
    std::uint16_t bitsPerSample = 16;
    std::optional<std::uint16_t> blockAlign; // channels × 2 unless set
    std::optional<std::uint32_t> fmtSize;    // the size the fmt chunk declares (and holds)
    std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768, 5};
    std::optional<std::uint32_t> dataSize;   // the size the data chunk declares, whatever it holds
    bool withFormat = true;
    bool withData = true;
    bool dataBeforeFormat = false;
    // Chunks written between fmt and data: (tag, body); odd bodies get their pad byte.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> otherChunks;

    std::vector<std::uint8_t> Build() const
    {
        std::vector<std::uint8_t> body;
        Text(body, "WAVE");
        if (dataBeforeFormat) {
            Data(body);
        }
        if (withFormat) {
            Format(body);
        }
        for (const auto& [tag, bytes] : otherChunks) {
            Chunk(body, tag, bytes, static_cast<std::uint32_t>(bytes.size()));
        }
        if (withData && !dataBeforeFormat) {
            Data(body);
        }
        std::vector<std::uint8_t> file;
        Text(file, "RIFF");
        U32(file, static_cast<std::uint32_t>(body.size()));
        file.insert(file.end(), body.begin(), body.end());
        return file;
    }

    // The file as text, for TemporaryFolder::Write.
    std::string Bytes() const
    {
        const std::vector<std::uint8_t> bytes = Build();
        return std::string(bytes.begin(), bytes.end());
    }

private:
    static void Text(std::vector<std::uint8_t>& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }
    static void U16(std::vector<std::uint8_t>& out, std::uint16_t value)
    {
        out.push_back(static_cast<std::uint8_t>(value & 0xFF));
        out.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    static void U32(std::vector<std::uint8_t>& out, std::uint32_t value)
    {
        U16(out, static_cast<std::uint16_t>(value & 0xFFFF));
        U16(out, static_cast<std::uint16_t>(value >> 16));
    }
    static void Chunk(std::vector<std::uint8_t>& out, const std::string& tag, const std::vector<std::uint8_t>& bytes,
                      std::uint32_t declared)
    {
        Text(out, tag);
        U32(out, declared);
        out.insert(out.end(), bytes.begin(), bytes.end());
        if (bytes.size() % 2 != 0) {
            out.push_back(0);
        }
    }

    void Format(std::vector<std::uint8_t>& out) const
    {
        std::vector<std::uint8_t> fmt;
        U16(fmt, extensibleSubFormat.has_value() ? std::uint16_t{0xFFFE} : formatCode);
        U16(fmt, channels);
        U32(fmt, sampleRate);
        const std::uint16_t align = blockAlign.value_or(static_cast<std::uint16_t>(channels * 2));
        U32(fmt, sampleRate * align);
        U16(fmt, align);
        U16(fmt, bitsPerSample);
        if (extensibleSubFormat.has_value()) {
            U16(fmt, 22);            // extra bytes
            U16(fmt, bitsPerSample); // valid bits
            U32(fmt, channels == 1 ? 0x4u : 0x3u);
            U16(fmt, *extensibleSubFormat);
            const std::uint8_t tail[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
            fmt.insert(fmt.end(), std::begin(tail), std::end(tail));
        }
        if (fmtSize.has_value()) {
            fmt.resize(*fmtSize);
        }
        Chunk(out, "fmt ", fmt, static_cast<std::uint32_t>(fmt.size()));
    }

    void Data(std::vector<std::uint8_t>& out) const
    {
        std::vector<std::uint8_t> data;
        for (std::int16_t sample : samples) {
            U16(data, static_cast<std::uint16_t>(sample));
        }
        Chunk(out, "data", data, dataSize.value_or(static_cast<std::uint32_t>(data.size())));
    }
};

} // namespace Tarnwick::Engine
