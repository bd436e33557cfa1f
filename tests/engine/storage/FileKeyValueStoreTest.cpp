/*
 * Checks FileKeyValueStore through real files: what opening a store loads, what Save writes, and
 * what happens to files that are damaged, left over or impossible to read. A store loads its file
 * when constructed and reports trouble through its error, note and damaged-path getters. Tests
 * usually put text at the path, open a store, change it, then open a second store on the same path
 * to see what reached the disk. Opening can itself alter the folder, because it moves damaged
 * files aside and finishes or removes interrupted saves, so files have to be in place before the
 * store is constructed.
 */
#include "engine/storage/FileKeyValueStore.h"

#include "engine/storage/AtomicFileWriter.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <cstdint>
#include <limits>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

namespace Tarnwick::Engine {
namespace {

using ::testing::HasSubstr;

// A small valid file in the layout the store expects: version 1 and a values object in which each
// key holds an object with one field, named after the kind of the value. Tests also compare the
// file with this exact text to show that it was not rewritten.
constexpr const char* kGoodFile = R"({"version": 1, "values": {"LEVEL": {"int": 3}, "name": {"string": "Ann"}}})";

class FileKeyValueStoreTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "progress.json";

    // The fallback 0 differs from the stored 3, so a LEVEL that failed to load cannot pass for a
    // loaded one.
    void ExpectGoodFileLoaded(const FileKeyValueStore& store) const
    {
        EXPECT_EQ(store.LastLoadError(), "");
        EXPECT_EQ(store.GetInt("LEVEL", 0), 3);
        EXPECT_EQ(store.GetString("name", ""), "Ann");
    }
};

TEST_F(FileKeyValueStoreTest, MissingFileIsAnEmptyStoreWithoutError)
{
    FileKeyValueStore store(path);
    EXPECT_EQ(store.LastLoadError(), "");
    EXPECT_FALSE(store.HasKey("LEVEL"));
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing to save, so no file";
}

TEST_F(FileKeyValueStoreTest, EveryKindRoundTripsThroughTheFile)
{
    struct FloatCase {
        const char* key;
        float value;
    };
    // These are values a decimal text form easily loses: 0.1f has no exact binary value,
    // denorm_min is the smallest positive float, and JSON has no number for infinity or NaN, so
    // the store needs some other form for those.
    const FloatCase floats[] = {
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        {"smallest", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
        {"lowest", std::numeric_limits<float>::lowest()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"negative infinity", -std::numeric_limits<float>::infinity()},
        {"not a number", std::numeric_limits<float>::quiet_NaN()},
    };
    // The length is given because the constructor that takes only a pointer would stop at the NUL
    // and keep just the first letter.
    const std::string nulInside("a\0b", 3);
    {
        // This store has its own scope so that it is gone before the file is opened again;
        // everything checked below has therefore come from disk.
        FileKeyValueStore store(path);
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("zero", 0);
        for (const FloatCase& c : floats) {
            store.SetFloat(c.key, c.value);
        }
        store.SetString("empty", "");
        store.SetString("unicode", "Ünïcødé ✓ 漢字");
        store.SetString("escapes", "quote \" backslash \\ newline \n tab \t");
        store.SetString("nul", nulInside);
        // Slash and tilde are the two characters a JSON pointer escapes, so this key could land in
        // the wrong place if it were used as a raw pointer.
        store.SetString("pointer/like~key", "slash and tilde");
        ASSERT_TRUE(store.Save()) << store.LastSaveError();
    }
    FileKeyValueStore store(path);
    ASSERT_EQ(store.LastLoadError(), "");
    EXPECT_EQ(store.GetInt("max", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetInt("min", 0), std::numeric_limits<std::int32_t>::min());
    // The fallback is -1 because a fallback of 0 could not tell a stored zero from a missing key.
    EXPECT_EQ(store.GetInt("zero", -1), 0);
    for (const FloatCase& c : floats) {
        const float read = store.GetFloat(c.key, 1.0f);
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(read)) << c.key;
        } else {
            EXPECT_EQ(read, c.value) << c.key;
            // Negative zero compares equal to zero, so only the sign bit shows that the minus
            // survived.
            EXPECT_EQ(std::signbit(read), std::signbit(c.value)) << c.key;
        }
    }
    EXPECT_EQ(store.GetString("empty", "x"), "");
    EXPECT_EQ(store.GetString("unicode", ""), "Ünïcødé ✓ 漢字");
    EXPECT_EQ(store.GetString("escapes", ""), "quote \" backslash \\ newline \n tab \t");
    EXPECT_EQ(store.GetString("nul", ""), nulInside);
    EXPECT_EQ(store.GetString("pointer/like~key", ""), "slash and tilde");
}

TEST_F(FileKeyValueStoreTest, SavingOverAnExistingFileReplacesItsContents)
{
    TemporaryFolder::WriteText(path, kGoodFile);
    {
        FileKeyValueStore store(path);
        ExpectGoodFileLoaded(store);
        store.SetInt("LEVEL", 4);
        store.DeleteKey("name");
        store.SetFloat("volume", 0.5f);
        ASSERT_TRUE(store.Save()) << store.LastSaveError();
    }
    FileKeyValueStore store(path);
    EXPECT_EQ(store.LastLoadError(), "");
    EXPECT_EQ(store.GetInt("LEVEL", 0), 4);
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(store.GetFloat("volume", 0.0f), 0.5f);
    EXPECT_FALSE(std::filesystem::exists(AtomicFileWriter::TemporaryPathFor(path)));
}

TEST_F(FileKeyValueStoreTest, SaveCreatesAMissingFolder)
{
    const std::filesystem::path nested = folder / "saves" / "slot 1" / "progress.json";
    {
        FileKeyValueStore store(nested);
        store.SetInt("LEVEL", 2);
        ASSERT_TRUE(store.Save()) << store.LastSaveError();
    }
    EXPECT_EQ(FileKeyValueStore(nested).GetInt("LEVEL", 0), 2);
}

TEST_F(FileKeyValueStoreTest, DestroyingTheStoreSavesPendingChanges)
{
    {
        FileKeyValueStore store(path);
        store.SetInt("LEVEL", 8);
    }
    EXPECT_EQ(FileKeyValueStore(path).GetInt("LEVEL", 0), 8);
}

// A crash after the temporary file was (partly) written but before the rename leaves both files;
// the finished save must win and the unfinished one must not count as damage.
TEST_F(FileKeyValueStoreTest, WriteInterruptedBeforeTheRenameLosesNothing)
{
    TemporaryFolder::WriteText(path, kGoodFile);
    const std::filesystem::path temporary = AtomicFileWriter::TemporaryPathFor(path);
    // The text stops inside the LEVEL entry, so it does not parse; were it used anyway, LEVEL
    // would come out as 9 and not 3.
    TemporaryFolder::WriteText(temporary, R"({"version": 1, "values": {"LEVEL": {"int": 9)");

    FileKeyValueStore store(path);
    ExpectGoodFileLoaded(store);
    EXPECT_TRUE(store.DamagedFilePath().empty());
    EXPECT_FALSE(std::filesystem::exists(temporary)) << "the leftover is removed";
    EXPECT_EQ(TemporaryFolder::ReadText(path), kGoodFile) << "opening alone does not rewrite the file";
}

constexpr const char* kNewerSave = R"({"version": 1, "values": {"LEVEL": {"int": 9}, "name": {"string": "Ann"}}})";

// A kill between the temporary file's flush and its rename leaves the newest save complete in
// the temporary file: opening finishes that save when the file is whole and newer than the
// store's file, and removes it otherwise.
struct InterruptedSaveCase {
    const char* name;
    bool fileExists;         // the store's file holds kGoodFile (LEVEL 3)
    const char* leftover;    // the temporary file's text
    int leftoverAge;         // seconds after (+) or before (-) the store's file it was written
    int level;               // LEVEL after opening; 0: none stored
    const char* note;        // part of the load note
};

// With the store's file at second 1700000000, an age of 10 puts the whole leftover at 1700000010
// and LEVEL becomes 9; an age of 0 or -10 leaves LEVEL at 3, since equal times do not count as
// newer. Without a store's file there is nothing to compare, and the row's age is not used.
// NotThisStoresLayout is valid JSON, yet counts as incomplete because it lacks the version and
// values fields.
const InterruptedSaveCase kInterruptedSaveCases[] = {
    {"WholeAndNewer", true, kNewerSave, 10, 9, "finished the save"},
    {"WholeAndNoFileYet", false, kNewerSave, 0, 9, "finished the save"},
    {"WholeButOlder", true, kNewerSave, -10, 3, "is not newer than"},
    {"WholeButWrittenAtTheSameTime", true, kNewerSave, 0, 3, "is not newer than"},
    {"CutShort", true, R"({"version": 1, "values": {"LEVEL": {"int": 9}, "na)", 10, 3, "it is incomplete"},
    {"CutShortAndNoFileYet", false, R"({"version": 1, "values": {"LEV)", 0, 0, "it is incomplete"},
    {"Empty", true, "", 10, 3, "it is incomplete"},
    {"NotThisStoresLayout", true, R"({"LEVEL": 9})", 10, 3, "it is incomplete"},
};

class InterruptedSaveTest : public FileKeyValueStoreTest, public ::testing::WithParamInterface<InterruptedSaveCase> {
protected:
    // Sets the file's access and modification times to `seconds` after the epoch.
    static void SetModified(const std::filesystem::path& file, std::time_t seconds)
    {
        // The first entry is the access time and the second the modification time; zero
        // nanoseconds keep the ages at exactly the whole seconds asked for.
        const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
    }
};

TEST_P(InterruptedSaveTest, IsFinishedWhenWholeAndNewerAndRemovedOtherwise)
{
    const InterruptedSaveCase& c = GetParam();
#ifdef __EMSCRIPTEN__
    // Under node, emscripten's stat does not read back the file times the test sets with
    // utimensat (measured: every age compares as "not newer"), so the ages cannot be arranged;
    // the browser build keeps its store in local storage, which leaves no such file.
    if (c.fileExists) {
        GTEST_SKIP() << "file times cannot be set under node";
    }
#endif
    const std::filesystem::path temporary = AtomicFileWriter::TemporaryPathFor(path);
    TemporaryFolder::WriteText(temporary, c.leftover);
    if (c.fileExists) {
        TemporaryFolder::WriteText(path, kGoodFile);
        constexpr std::time_t written = 1700000000;
        // Times are set after both files are written, because writing a file updates its
        // modification time.
        SetModified(path, written);
        SetModified(temporary, written + c.leftoverAge);
    }
    // The case's note says which outcome to expect. It is made a std::string because comparing two
    // char pointers would compare addresses.
    const bool finished = std::string(c.note) == "finished the save";

    FileKeyValueStore store(path);
    // An interrupted save is no damage, whichever way it ends: it is told in the load note, and
    // the load error stays empty.
    EXPECT_EQ(store.LastLoadError(), "");
    EXPECT_THAT(store.LastLoadNote(), HasSubstr(temporary.string()));
    EXPECT_THAT(store.LastLoadNote(), HasSubstr(c.note));
    EXPECT_EQ(store.GetInt("LEVEL", 0), c.level);
    EXPECT_FALSE(std::filesystem::exists(temporary)) << "finished or removed, never left behind";
    if (finished) {
        EXPECT_EQ(TemporaryFolder::ReadText(path), c.leftover) << "the save is finished by its rename";
    } else if (c.fileExists) {
        EXPECT_EQ(TemporaryFolder::ReadText(path), kGoodFile);
    } else {
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(FileKeyValueStore(path).LastLoadNote(), "") << "nothing is left for the next start";
}

// The case's name becomes part of the test's name, which GoogleTest allows to hold only letters,
// digits and underscores and which must not repeat; new rows have to follow that.
INSTANTIATE_TEST_SUITE_P(Cases, InterruptedSaveTest, ::testing::ValuesIn(kInterruptedSaveCases),
    [](const ::testing::TestParamInfo<InterruptedSaveCase>& info) { return std::string(info.param.name); });

TEST_F(FileKeyValueStoreTest, OpeningWithNothingLeftBehindNotesNothing)
{
    TemporaryFolder::WriteText(path, kGoodFile);
    FileKeyValueStore store(path);
    ExpectGoodFileLoaded(store);
    EXPECT_EQ(store.LastLoadNote(), "");
}

// A folder whose path runs through a regular file can never be created, even by the root user
// (whom file permissions do not stop): the save fails naming the file and why, the changes stay,
// and opening is no error, since no file can be there to lose.
TEST_F(FileKeyValueStoreTest, SaveUnderARegularFileFailsNamingTheFolder)
{
    TemporaryFolder::WriteText(folder / "blocker", "not a folder");
    const std::filesystem::path unreachable = folder / "blocker" / "data" / "progress.json";

    FileKeyValueStore store(unreachable);
    EXPECT_EQ(store.LastLoadError(), "");
    store.SetInt("LEVEL", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_THAT(store.LastSaveError(), HasSubstr((folder / "blocker" / "data").string()));
    EXPECT_THAT(store.LastSaveError(), HasSubstr("Not a directory"));
    // A failed save must leave the store dirty, or a later Save could take it that nothing is
    // pending.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.GetInt("LEVEL", 0), 2) << "the game goes on with the value";
}

// One damaged file and the fault that opening it must report. A fault in the layout is given with
// its place as a JSON pointer, such as /values/LEVEL/int; text that does not parse has no such
// place.
struct DamagedCase {
    const char* name;
    const char* contents;
    const char* fault; // part of the load error that says what was wrong
};

// The integer rows step just past the 32-bit limits: 2147483648 is one above the largest value and
// -2147483649 one below the smallest. 1e39 fits a double but not a float, whose largest value is
// about 3.4e38, and 1e400 does not fit a double either. A JSON pointer writes a tilde as ~0 and a
// slash as ~1, so the key a/b~c is reported as a~1b~0c. The Binary text is split after \x7f
// because a hex escape takes in every hex digit that follows, and E is one.
const DamagedCase kDamagedCases[] = {
    {"Empty", "", "not valid JSON"},
    {"Truncated", R"({"version": 1, "values": {"LEVEL": {"int": 3}, "name": {"str)", "not valid JSON"},
    {"Malformed", R"({"version": 1, "values": {"LEVEL": {"int": 3},}})", "not valid JSON"},
    {"Binary", "\x7f" "ELF\x01\x02\xff\xfe", "not valid JSON"},
    {"RootIsAnArray", R"([{"LEVEL": 3}])", "/: expected an object"},
    {"ValuesMissing", R"({"version": 1})", "/values: missing"},
    {"VersionMissing", R"({"values": {}})", "/version: missing"},
    {"UnsupportedVersion", R"({"version": 2, "values": {}})", "/version: unsupported version 2"},
    {"UnknownField", R"({"version": 1, "values": {}, "extra": 0})", "/extra: unknown field"},
    {"ValuesNotAnObject", R"({"version": 1, "values": [3]})", "/values: expected an object"},
    {"EntryWithoutKind", R"({"version": 1, "values": {"LEVEL": 3}})", "/values/LEVEL: expected an object"},
    {"EntryWithTwoKinds", R"({"version": 1, "values": {"LEVEL": {"int": 3, "float": 3.0}}})",
        "/values/LEVEL: expected an object with exactly one"},
    {"UnknownKind", R"({"version": 1, "values": {"LEVEL": {"bool": true}}})", "/values/LEVEL/bool: unknown kind"},
    {"IntAsText", R"({"version": 1, "values": {"LEVEL": {"int": "3"}}})", "/values/LEVEL/int: expected a 32-bit integer"},
    {"IntWithFraction", R"({"version": 1, "values": {"LEVEL": {"int": 1.5}}})", "/values/LEVEL/int: expected a 32-bit integer"},
    {"IntTooLarge", R"({"version": 1, "values": {"LEVEL": {"int": 2147483648}}})", "/values/LEVEL/int: expected a 32-bit integer"},
    {"IntTooSmall", R"({"version": 1, "values": {"LEVEL": {"int": -2147483649}}})", "/values/LEVEL/int: expected a 32-bit integer"},
    {"FloatAsWord", R"({"version": 1, "values": {"volume": {"float": "loud"}}})", "/values/volume/float: expected a 32-bit float"},
    {"FloatTooLarge", R"({"version": 1, "values": {"volume": {"float": 1e39}}})", "out of range"},
    {"HugeWholeNumber", R"({"version": 1, "values": {"LEVEL": {"int": 1e400}}})", "out of range"},
    {"StringAsNumber", R"({"version": 1, "values": {"name": {"string": 5}}})", "/values/name/string: expected a text"},
    {"KeyNeedingEscapes", R"({"version": 1, "values": {"a/b~c": {"int": null}}})", "/values/a~1b~0c/int: expected a 32-bit integer"},
    {"GoodEntriesBeforeABadOne", R"({"version": 1, "values": {"LEVEL": {"int": 3}, "name": {"string": false}}})",
        "/values/name/string: expected a text"},
};

class DamagedFileTest : public FileKeyValueStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, IsMovedAsideReportedAndDefaultsUsed)
{
    const DamagedCase& c = GetParam();
    TemporaryFolder::WriteText(path, c.contents);
    const std::filesystem::path damaged = folder / "progress.json.damaged";

    {
        FileKeyValueStore store(path);
        EXPECT_THAT(store.LastLoadError(), HasSubstr(path.string()));
        EXPECT_THAT(store.LastLoadError(), HasSubstr(c.fault));
        EXPECT_THAT(store.LastLoadError(), HasSubstr(damaged.string()));
        EXPECT_EQ(store.DamagedFilePath(), damaged);
        // The row with a good LEVEL before a bad name shows why this matters: LEVEL 3 is valid by
        // itself, yet the store must not keep half a file.
        EXPECT_FALSE(store.HasKey("LEVEL")) << "nothing of a damaged file is used";
        EXPECT_EQ(store.GetInt("LEVEL", 1), 1);

        // With the damaged file moved aside its old path is free, so this store can save there,
        // unlike one whose file could not be read at all.
        store.SetInt("LEVEL", 1);
        EXPECT_TRUE(store.Save()) << store.LastSaveError();
    }
    EXPECT_EQ(TemporaryFolder::ReadText(damaged), c.contents) << "the damaged file is kept byte for byte";
    FileKeyValueStore reopened(path);
    EXPECT_EQ(reopened.LastLoadError(), "");
    EXPECT_EQ(reopened.GetInt("LEVEL", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFileTest, ::testing::ValuesIn(kDamagedCases),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// The first copy has no number and later ones count from 2. With .damaged and .damaged-2 taken,
// the next free name is .damaged-3; reusing a name would overwrite an earlier copy.
TEST_F(FileKeyValueStoreTest, EarlierDamagedCopiesAreKept)
{
    const std::filesystem::path first = folder / "progress.json.damaged";
    const std::filesystem::path second = folder / "progress.json.damaged-2";
    const std::filesystem::path third = folder / "progress.json.damaged-3";
    TemporaryFolder::WriteText(first, "first");
    TemporaryFolder::WriteText(second, "second");
    TemporaryFolder::WriteText(path, "third");

    FileKeyValueStore store(path);
    EXPECT_EQ(store.DamagedFilePath(), third);
    EXPECT_THAT(store.LastLoadError(), HasSubstr(third.string()));
    EXPECT_EQ(TemporaryFolder::ReadText(first), "first");
    EXPECT_EQ(TemporaryFolder::ReadText(second), "second");
    EXPECT_EQ(TemporaryFolder::ReadText(third), "third");
}

// A file that cannot even be read (here the path is a folder) cannot be kept aside as a copy, so
// the store must never save over it.
TEST_F(FileKeyValueStoreTest, UnreadableFileIsReportedAndNeverSavedOver)
{
    std::filesystem::create_directory(path);
    TemporaryFolder::WriteText(path / "inside", "keep me");

    FileKeyValueStore store(path);
    EXPECT_THAT(store.LastLoadError(), HasSubstr(path.string()));
    EXPECT_THAT(store.LastLoadError(), HasSubstr("is a directory, not a regular file"));
    store.SetInt("LEVEL", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_THAT(store.LastSaveError(), HasSubstr(path.string()));
    EXPECT_EQ(TemporaryFolder::ReadText(path / "inside"), "keep me");
}

TEST_F(FileKeyValueStoreTest, FailedSaveReportsAndKeepsTheChangesForTheNextSave)
{
    TemporaryFolder::WriteText(path, kGoodFile);
    // A folder where the temporary file should go makes the write fail, even for the root user.
    const std::filesystem::path temporary = AtomicFileWriter::TemporaryPathFor(path);
    std::filesystem::create_directory(temporary);
    // The file inside keeps the folder from being empty, since std::filesystem::remove deletes an
    // empty folder just as it does a file.
    TemporaryFolder::WriteText(temporary / "blocker", "");

    FileKeyValueStore store(path);
    ExpectGoodFileLoaded(store);
    store.SetInt("LEVEL", 4);
    EXPECT_FALSE(store.Save());
    EXPECT_THAT(store.LastSaveError(), HasSubstr(temporary.string()));
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(TemporaryFolder::ReadText(path), kGoodFile);

    // With the obstacle gone the same store saves without a new SetInt, which shows that the
    // failed save kept the change pending.
    std::filesystem::remove_all(temporary);
    EXPECT_TRUE(store.Save()) << store.LastSaveError();
    EXPECT_EQ(store.LastSaveError(), "");
    EXPECT_EQ(FileKeyValueStore(path).GetInt("LEVEL", 0), 4);
}

TEST_F(FileKeyValueStoreTest, TextThatIsNotUtf8FailsTheSaveNamingItsKey)
{
    TemporaryFolder::WriteText(path, kGoodFile);
    FileKeyValueStore store(path);
    // The byte 0xff occurs nowhere in valid UTF-8, and JSON text has to be UTF-8. Setting the
    // value raises no complaint here; the trouble is reported by Save.
    store.SetString("title", "bad \xff byte");

    EXPECT_FALSE(store.Save());
    EXPECT_THAT(store.LastSaveError(), HasSubstr(path.string()));
    EXPECT_THAT(store.LastSaveError(), HasSubstr("\"title\""));
    EXPECT_EQ(TemporaryFolder::ReadText(path), kGoodFile);

    store.SetString("title", "good");
    EXPECT_TRUE(store.Save()) << store.LastSaveError();
}

} // namespace
} // namespace Tarnwick::Engine
