/*
 * Feeds WavReader byte sequences built by WavBytes, which starts as a valid 16-bit mono file and
 * lets a test change single header fields or chunks. Valid variants are decoded and compared with
 * the samples they were built from. Faulty ones go through DecodeError, which turns the exception
 * into text so that the file name and the fault can be checked. Load is tested on real files in a
 * temporary folder.
 */
#include "engine/audio/WavReader.h"

#include "support/TemporaryFolder.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// Decodes and returns the error text, or "" when the bytes decode.
std::string DecodeError(const std::vector<std::uint8_t>& bytes)
{
    // Just std::runtime_error is caught, so an exception of an unrelated type leaves this function
    // and fails the test that called it.
    try {
        WavReader::Decode(bytes, "Pop.wav");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// A variant of the default file: make changes the WavBytes before it is built, and the two numbers
// are what the decoded buffer must report.
struct ValidCase {
    const char* name;
    std::function<void(WavBytes&)> make;
    int channels;
    int sampleRate;
};

TEST(WavReaderTest, ReadsSixteenBitPcmMonoAndStereo)
{
    const std::vector<ValidCase> cases = {
        {"mono", [](WavBytes&) {}, 1, 22050},
        {"stereo at 44.1 kHz",
         [](WavBytes& wav) {
             wav.channels = 2;
             wav.sampleRate = 44100;
         },
         2, 44100},
        {"other chunks before the data, one of odd length",
         [](WavBytes& wav) {
             // RIFF pads chunks to an even length, so the reader has to step over 6 bytes for this
             // 5-byte chunk. Without the padding it would look for the next chunk header one byte
             // too early.
             wav.otherChunks = {{"LIST", {'I', 'N', 'F', 'O', 'x'}}, {"fact", {6, 0, 0, 0}}};
         },
         1, 22050},
        {"the extensible format with the PCM sub-format", [](WavBytes& wav) { wav.extensibleSubFormat = 1; }, 1, 22050},
    };
    for (const ValidCase& test : cases) {
        SCOPED_TRACE(test.name);
        WavBytes wav;
        test.make(wav);
        const AudioBuffer buffer = WavReader::Decode(wav.Build(), "Pop.wav");
        EXPECT_EQ(buffer.Channels(), test.channels);
        EXPECT_EQ(buffer.SampleRate(), test.sampleRate);
        EXPECT_EQ(buffer.Samples(), wav.samples);
        // A frame holds one sample per channel, so the 6 default samples make 6 mono frames or 3
        // stereo frames.
        EXPECT_EQ(buffer.FrameCount(), wav.samples.size() / static_cast<std::size_t>(test.channels));
    }
}

// A faulty file and a fragment that its error text must contain. The bytes come from a function,
// so they are built when the case runs.
struct FaultCase {
    const char* name;
    std::function<std::vector<std::uint8_t>()> bytes;
    const char* error;
};

std::vector<std::uint8_t> With(const std::function<void(WavBytes&)>& change)
{
    WavBytes wav;
    change(wav);
    return wav.Build();
}

std::vector<std::uint8_t> CutShort(std::size_t bytesLess)
{
    // The chunk headers keep their declared sizes, which is what makes the shortened file
    // contradict itself. bytesLess must not exceed the size of the default file, or the unsigned
    // subtraction wraps around.
    std::vector<std::uint8_t> bytes = WavBytes().Build();
    bytes.resize(bytes.size() - bytesLess);
    return bytes;
}

TEST(WavReaderTest, RefusesMalformedFilesNamingTheFileAndTheFault)
{
    // The default file is 56 bytes: 12 of RIFF header, 8 + 16 of fmt chunk and 8 + 12 of data
    // chunk. Cutting 4 leaves 8 of the 12 data bytes, and cutting 32 leaves 24, so 4 bytes of fmt.
    // The data size 0xFFFFFFF0 is close to the 32-bit limit, where adding an offset in 32 bits
    // would wrap and make the size look small enough.
    const std::vector<FaultCase> cases = {
        {"empty", [] { return std::vector<std::uint8_t>(); }, "holds 0 bytes, too few for a WAV header"},
        {"not RIFF", [] { return std::vector<std::uint8_t>(40, 'x'); }, "not a WAV file"},
        {"RIFF but not WAVE",
         [] {
             std::vector<std::uint8_t> bytes = WavBytes().Build();
             // Byte 8 is the first letter of "WAVE", after the 4 bytes of "RIFF" and the 4-byte
             // size.
             bytes[8] = 'A';
             return bytes;
         },
         "not a WAV file"},
        {"data cut short", [] { return CutShort(4); }, "cut short: the data chunk declares 12 bytes but only 8 follow"},
        {"data declares more than the file holds", [] { return With([](WavBytes& w) { w.dataSize = 0xFFFFFFF0u; }); },
         "cut short: the data chunk declares 4294967280 bytes"},
        {"fmt cut short", [] { return CutShort(32); }, "cut short: the fmt chunk declares 16 bytes but only 4 follow"},
        {"IEEE float samples", [] { return With([](WavBytes& w) { w.formatCode = 3; }); },
         "format 3; only PCM (format 1) is read"},
        {"extensible with float samples", [] { return With([](WavBytes& w) { w.extensibleSubFormat = 3; }); },
         "format 3; only PCM"},
        {"extensible fmt too small",
         [] {
             return With([](WavBytes& w) {
                 // The sub-format lies beyond the first 18 bytes of an extensible fmt chunk, so a
                 // chunk of this size has no room for it.
                 w.extensibleSubFormat = 1;
                 w.fmtSize = 18;
             });
         },
         "the extensible fmt chunk holds 18 bytes"},
        {"8-bit samples",
         [] {
             return With([](WavBytes& w) {
                 w.bitsPerSample = 8;
                 // The frame size changes along with the sample size, so the header agrees with
                 // itself and the 8 bits are the single fault.
                 w.blockAlign = 1;
             });
         },
         "8 bits; only 16-bit samples"},
        {"six channels", [] { return With([](WavBytes& w) { w.channels = 6; }); }, "6 channels; only mono and stereo"},
        {"no channels", [] { return With([](WavBytes& w) { w.channels = 0; }); }, "0 channels"},
        {"sample rate 0", [] { return With([](WavBytes& w) { w.sampleRate = 0; }); }, "the sample rate 0 Hz is not from 1000"},
        {"sample rate too high", [] { return With([](WavBytes& w) { w.sampleRate = 1000000; }); }, "1000000 Hz"},
        {"frame size contradicts the channels", [] { return With([](WavBytes& w) { w.blockAlign = 4; }); },
         "frames of 4 bytes, but 16-bit mono takes 2"},
        {"fmt chunk too small", [] { return With([](WavBytes& w) { w.fmtSize = 14; }); },
         "the fmt chunk holds 14 bytes, fewer than the 16"},
        {"data before fmt", [] { return With([](WavBytes& w) { w.dataBeforeFormat = true; }); }, "data chunk comes before any fmt"},
        {"no data chunk", [] { return With([](WavBytes& w) { w.withData = false; }); }, "has no data chunk"},
        {"no fmt chunk",
         [] {
             return With([](WavBytes& w) {
                 w.withFormat = false;
                 // The data chunk has to go as well, because data without a fmt chunk ahead of it
                 // is reported as a different fault.
                 w.withData = false;
                 w.otherChunks = {{"LIST", {1, 2}}};
             });
         },
         "has no fmt chunk"},
        {"two fmt chunks",
         [] {
             return With([](WavBytes& w) {
                 w.otherChunks = {{"fmt ", std::vector<std::uint8_t>(16, 0)}};
             });
         },
         "a second fmt chunk"},
        {"stereo data of half a frame",
         [] {
             return With([](WavBytes& w) {
                 w.channels = 2;
                 // Three 16-bit samples take 6 bytes, which is one and a half stereo frames of 4
                 // bytes.
                 w.samples = {1, 2, 3};
             });
         },
         "holds 6 bytes, not a whole number of 4-byte frames"},
        {"no samples", [] { return With([](WavBytes& w) { w.samples.clear(); }); }, "the data chunk holds no samples"},
    };
    for (const FaultCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string error = DecodeError(test.bytes());
        // With a start position of 0, rfind can match just at the beginning, so this checks that
        // the text starts with the file name.
        EXPECT_EQ(error.rfind("Pop.wav: ", 0), 0u) << error;
        EXPECT_NE(error.find(test.error), std::string::npos) << error;
    }
}

// Under the address sanitizer this also shows that no prefix is read past its end.
TEST(WavReaderTest, EveryPrefixOfAFileIsRefusedRatherThanReadPastItsEnd)
{
    WavBytes wav;
    // The additional chunk has an odd length, so the prefixes also end inside and around a chunk
    // that has to be skipped.
    wav.otherChunks = {{"LIST", {'a', 'b', 'c'}}};
    const std::vector<std::uint8_t> whole = wav.Build();
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // Each prefix is copied into a vector of its own, so a read past its end leaves the
        // allocation. In a view of the whole file the same read would find valid memory and go
        // unnoticed.
        const std::vector<std::uint8_t> prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_NE(DecodeError(prefix), "") << size << " of " << whole.size() << " bytes";
    }
    // The complete file decodes, so the refusals above come from the missing bytes and not from
    // the extra chunk.
    EXPECT_EQ(DecodeError(whole), "");
}

TEST(WavReaderTest, LoadReadsAFileAndNamesAMissingOne)
{
    TemporaryFolder folder;
    folder.Write("Pop.wav", WavBytes().Bytes());
    EXPECT_EQ(WavReader::Load(folder / "Pop.wav").Samples(), WavBytes().samples);
    // The exception is caught by hand because its text is checked too; if nothing is thrown, FAIL
    // records that and leaves the test.
    try {
        WavReader::Load(folder / "Missing.wav");
        FAIL() << "a missing file loads";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Missing.wav: cannot open the sound file"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace Tarnwick::Engine
