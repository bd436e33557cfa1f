// Files a hostile tester would put where the engine reads outside input: nesting deep enough to
// overflow any recursive walk, values far out of range, files that are not regular files, and
// files larger than any reader takes. Each must end in a clear error naming the file and, for
// JSON, the path, never in a crash, a hang or an allocation the file chose.

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/WavReader.h"
#include "engine/input/PointerScript.h"
#include "engine/reflection/ContentError.h"
#include "engine/storage/FileKeyValueStore.h"
#include "engine/util/JsonText.h"
#include "engine/util/RegularFile.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#ifndef __EMSCRIPTEN__
#include <sys/stat.h>
#endif

namespace Tarnwick::Engine {
namespace {

using ::testing::HasSubstr;

// `depth` arrays inside each other around `inner`.
std::string Nested(std::size_t depth, const std::string& inner = "0")
{
    // Builds the text flat, without recursion, so a depth of 100000 costs the test itself 200001
    // characters and no stack. Nested(2) gives `[[0]]`.
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// A template whose root has `depth` generations of children.
std::string NestedChildren(std::size_t depth)
{
    std::string text = R"({"$type": "Template", "root": )";
    // Each pass opens two JSON levels, an object and its children array, so 20000 generations nest
    // about 40000 levels deep.
    for (std::size_t i = 0; i < depth; ++i) {
        text += R"({"name": "n", "children": [)";
    }
    text += R"({"name": "leaf"})";
    // Closes in reverse order of opening, array before object, once per generation. The brace
    // added after the loop closes the template itself, which keeps the text well formed, so depth
    // is the one thing wrong with it.
    for (std::size_t i = 0; i < depth; ++i) {
        text += "]}";
    }
    return text + "}";
}

enum class Reader { Content, Store, PointerScript, Wav };

// The error text each reader gives for the file `name` in `folder`, empty when it read the file.
std::string ReadError(Reader reader, const TemporaryFolder& folder, const std::string& name)
{
    try {
        // Readers fail in two ways: the store keeps its load error for LastLoadError, the others
        // throw. Both end up as one string here, so a single test body can check them all.
        switch (reader) {
        case Reader::Content: {
            AssetDatabase database(folder.Path());
            // Takes the name relative to the folder the database was opened on, while the other
            // readers get the full path.
            database.LoadFile(name);
            return std::string();
        }
        case Reader::Store:
            return FileKeyValueStore(folder / name).LastLoadError();
        case Reader::PointerScript:
            PointerScript::Load(folder / name);
            return std::string();
        case Reader::Wav:
            WavReader::Load(folder / name);
            return std::string();
        }
    } catch (const std::exception& error) {
        // Copies the message into the returned string before the exception it belongs to is
        // destroyed.
        return error.what();
    }
    return std::string();
}

enum class Kind { Text, Fifo, Directory, Sparse };

struct HostileFile {
    const char* name;
    Reader reader;
    Kind kind;
    // A function rather than a string, so the large texts are built when a row's test runs, not
    // when the table is. Rows of kind Fifo and Directory hold nullptr; Make must not call it for
    // them, as calling an empty std::function throws.
    std::function<std::string()> text; // the file's text, or for Sparse its size in bytes
    std::string expected;
};

// Must keep returning void, because ASSERT_EQ returns from the enclosing function without a value.
void Make(const HostileFile& hostile, const std::filesystem::path& file)
{
    switch (hostile.kind) {
    case Kind::Text:
        TemporaryFolder::WriteText(file, hostile.text());
        return;
    case Kind::Fifo:
#ifndef __EMSCRIPTEN__
        // Opening a FIFO for reading normally blocks until a writer appears, and none does here,
        // so a reader that opened it blindly would hang the test. Mode 0600 lets the owner read
        // it, so permissions are not what stops the reader.
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
#endif
        return;
    case Kind::Directory:
        std::filesystem::create_directory(file);
        return;
    case Kind::Sparse:
        // resize_file needs an existing file, so an empty one is written first.
        TemporaryFolder::WriteText(file, "");
        // Growing the file sets its length without writing data, so a file system with sparse
        // files spends almost no disk space on it.
        std::filesystem::resize_file(file, std::stoull(hostile.text()));
        return;
    }
}

class HostileInputTest : public ::testing::TestWithParam<HostileFile> {
protected:
    void SetUp() override { RegisterEngineTypes(); }
    // GoogleTest builds a new fixture for each row, so rows can share the file names below without
    // meeting each other's files.
    TemporaryFolder folder;
};

TEST_P(HostileInputTest, IsRefusedWithAClearError)
{
    const HostileFile& hostile = GetParam();
#ifdef __EMSCRIPTEN__
    // Has to come before Make, which creates nothing for a FIFO in this build.
    if (hostile.kind == Kind::Fifo) {
        GTEST_SKIP() << "the browser's file system has no FIFOs";
    }
#endif
    const std::string name = hostile.reader == Reader::Wav ? "hostile.wav" : "hostile.json";
    Make(hostile, folder / name);
    const std::string error = ReadError(hostile.reader, folder, name);
    // Also catches a reader that accepts the file: ReadError then returns an empty string, which
    // cannot contain the name.
    EXPECT_THAT(error, HasSubstr(name));
    EXPECT_THAT(error, HasSubstr(hostile.expected));
}

// Spells the limit out, so changing the limit that the readers report means changing this text
// too.
const std::string kTooDeep = "nests deeper than 256 levels";

// A row checks one expected substring, so the same deep recipe appears twice, once for the path
// and once for the limit. Sizes sit just past what the readers take: 5 << 20 is 5242880 against
// 4194304, and 40 << 20 is 41943040 against 33554432. 1e300 fits a double and fails the range
// check, while -1e400 does not fit and is reported as malformed. The lambda at the end turns row
// names into test names, so they must be unique and use letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileInputTest,
    ::testing::Values(
        HostileFile{"ContentValueNested100000Deep", Reader::Content, Kind::Text,
                    [] { return R"({"$type": "TestRecipe", "count": )" + Nested(100000) + "}"; },
                    "/count/0/0/0"},
        HostileFile{"ContentValueDepthIsNamed", Reader::Content, Kind::Text,
                    [] { return R"({"$type": "TestRecipe", "count": )" + Nested(100000) + "}"; }, kTooDeep},
        HostileFile{"TemplateWith20000NestedChildren", Reader::Content, Kind::Text, [] { return NestedChildren(20000); },
                    "/root/children/0/children/0/children/0"},
        HostileFile{"ContentFifo", Reader::Content, Kind::Fifo, nullptr, "is not a regular file"},
        HostileFile{"ContentDirectory", Reader::Content, Kind::Directory, nullptr, "is not a regular file"},
        HostileFile{"StoreOf100000NestedArrays", Reader::Store, Kind::Text,
                    [] { return R"({"version": 1, "values": )" + Nested(100000) + "}"; }, kTooDeep},
        HostileFile{"StoreDeepValueIsNamedByPath", Reader::Store, Kind::Text,
                    [] { return R"({"version": 1, "values": {"LEVEL": {"int": )" + Nested(300) + "}}}"; },
                    "/values/LEVEL/int/0/0"},
        HostileFile{"StoreFifo", Reader::Store, Kind::Fifo, nullptr, "is a FIFO, not a regular file"},
        HostileFile{"StoreDirectory", Reader::Store, Kind::Directory, nullptr, "is a directory, not a regular file"},
        HostileFile{"StoreOf5Megabytes", Reader::Store, Kind::Sparse, [] { return std::to_string(5 << 20); },
                    "more than the 4194304 this reader takes"},
        HostileFile{"ScriptWithDeeplyNestedPress", Reader::PointerScript, Kind::Text,
                    [] { return R"([{"frame": 1, "press": )" + Nested(100000) + "}]"; }, "/0/press/0/0"},
        HostileFile{"ScriptWithHugeCoordinates", Reader::PointerScript, Kind::Text,
                    [] { return R"([{"frame": 1, "press": [1e300, 5]}])"; }, "each within 100000 of 0"},
        HostileFile{"ScriptWithInfiniteCoordinates", Reader::PointerScript, Kind::Text,
                    [] { return R"([{"frame": 1, "move": [5, -1e400]}])"; }, "/0/move/1: malformed JSON"},
        HostileFile{"ScriptFrameBeyondTheLast", Reader::PointerScript, Kind::Text,
                    [] { return R"([{"frame": 2147483647, "release": true}])"; }, "from 1 to 1000000"},
        HostileFile{"ScriptFifo", Reader::PointerScript, Kind::Fifo, nullptr, "is a FIFO"},
        HostileFile{"WavFifo", Reader::Wav, Kind::Fifo, nullptr, "is a FIFO"},
        HostileFile{"WavDirectory", Reader::Wav, Kind::Directory, nullptr, "is a directory"},
        HostileFile{"WavOf40Megabytes", Reader::Wav, Kind::Sparse, [] { return std::to_string(40 << 20); },
                    "more than the 33554432 this reader takes"}),
    [](const ::testing::TestParamInfo<HostileFile>& info) { return std::string(info.param.name); });

TEST(HostileInputStoreTest, ADeepStoreIsMovedAsideAndTheGameStartsFromDefaults)
{
    TemporaryFolder folder;
    folder.Write("progress.json", R"({"version": 1, "values": )" + Nested(100000) + "}");
    // Loading happens in the constructor, so the error and the renamed file can be checked
    // straight away.
    FileKeyValueStore store(folder / "progress.json");
    EXPECT_THAT(store.LastLoadError(), HasSubstr("moved aside"));
    EXPECT_TRUE(std::filesystem::exists(folder / "progress.json.damaged"));
    // A failed load must not leave the store unusable: a new value can be set and saved under the
    // original name.
    store.SetInt("LEVEL", 2);
    EXPECT_TRUE(store.Save());
}

TEST(JsonTextTest, ParsesUpToTheLimitAndNamesThePathBeyondIt)
{
    // dump() writes no spaces and neither does Nested, so equal sizes show that no level was lost.
    EXPECT_EQ(JsonText::Parse<nlohmann::json>(Nested(JsonText::MaxDepth - 1)).dump().size(),
              Nested(JsonText::MaxDepth - 1).size());
    try {
        // The object, array and object in front add three levels to MaxDepth arrays, which takes
        // the text past the limit.
        JsonText::Parse<nlohmann::json>(R"({"a": [1, {"b/c": )" + Nested(JsonText::MaxDepth) + "}]}");
        // FAIL records the failure and returns from the test; it throws nothing the catch below
        // could take for the expected error.
        FAIL() << "the text was accepted";
    } catch (const JsonTextError& error) {
        EXPECT_EQ(error.GetKind(), JsonTextError::Kind::TooDeep);
        // A slash inside a key is written ~1 in a JSON pointer, so the key b/c becomes b~1c and
        // cannot be mistaken for two steps.
        EXPECT_THAT(error.JsonPath(), ::testing::StartsWith("/a/1/b~1c/0/0"));
    }
}

TEST(JsonTextTest, MalformedTextNamesThePathAndTheByte)
{
    try {
        JsonText::Parse<nlohmann::json>(R"({"a": [1, 2, x]})");
        FAIL() << "the text was accepted";
    } catch (const JsonTextError& error) {
        EXPECT_EQ(error.GetKind(), JsonTextError::Kind::Malformed);
        // The bad element has no value yet, but the path still gives the index it would have had.
        EXPECT_EQ(error.JsonPath(), "/a/2");
        // Bytes count from 1: the opening brace is byte 1, the bracket byte 7 and the x byte 14.
        EXPECT_EQ(error.Byte(), 14u);
    }
}

TEST(JsonTextTest, AnExcerptIsShortHoweverLargeOrDeepTheValue)
{
    // Stays under the depth limit so that parsing succeeds, yet its 401 characters are far more
    // than the excerpt may hold.
    const nlohmann::json deep = JsonText::Parse<nlohmann::json>(Nested(200));
    // The first string alone exceeds the limit, so cutting between elements would not be enough.
    const nlohmann::json wide = nlohmann::json::array({std::string(100000, 'x'), 1, 2});
    for (const nlohmann::json* value : {&deep, &wide}) {
        const std::string excerpt = JsonText::Excerpt(*value, 40);
        // The 40 characters asked for plus three for the dots.
        EXPECT_LE(excerpt.size(), 43u) << excerpt;
        EXPECT_THAT(excerpt, HasSubstr("..."));
    }
    // A short value comes back whole, with a space after colons and commas, unlike the compact
    // form dump() gives.
    EXPECT_EQ(JsonText::Excerpt(nlohmann::json::parse(R"({"a": [1, "b"]})")), R"({"a": [1, "b"]})");
}

TEST(RegularFileTest, ReadsARegularFileAndTellsAMissingOne)
{
    TemporaryFolder folder;
    folder.Write("a.txt", "hello");
    std::string bytes;
    std::string error;
    EXPECT_EQ(RegularFile::TryRead(folder / "a.txt", bytes, error), RegularFile::Outcome::Read);
    EXPECT_EQ(bytes, "hello");
    // A missing file has an outcome of its own, so a caller can tell it from one that exists but
    // is refused.
    EXPECT_EQ(RegularFile::TryRead(folder / "b.txt", bytes, error), RegularFile::Outcome::Missing);
    // The last argument caps the size in bytes: the five bytes of "hello" exceed 4.
    EXPECT_EQ(RegularFile::TryRead(folder / "a.txt", bytes, error, 4), RegularFile::Outcome::Refused);
    EXPECT_THAT(error, HasSubstr("is 5 bytes, more than the 4"));
    // The first read left "hello" in this same string, so a refused read must not hand back old
    // content.
    EXPECT_TRUE(bytes.empty());
}

} // namespace
} // namespace Tarnwick::Engine
