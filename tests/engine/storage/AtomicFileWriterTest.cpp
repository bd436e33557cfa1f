/*
 * Runs AtomicFileWriter against real files in a temporary folder and checks both the result it
 * reports and what is left on disk. A write goes to a temporary file in the target's folder, which
 * is then renamed over the target, so the tests set up one or both of those paths, call Write or
 * RenameTemporaryOver, and read them back. Failures come back as false plus a text in error, which
 * the tests match only in part.
 */
#include "engine/storage/AtomicFileWriter.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace Tarnwick::Engine {
namespace {

using ::testing::HasSubstr;

class AtomicFileWriterTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "file.json";
    // Members are initialised in the order they are declared, and path is built from folder and
    // temporary from path, so this order has to stay.
    const std::filesystem::path temporary = AtomicFileWriter::TemporaryPathFor(path);
};

TEST_F(AtomicFileWriterTest, TemporaryFileSitsBesideTheTarget)
{
    EXPECT_EQ(temporary.parent_path(), path.parent_path());
    EXPECT_NE(temporary, path);
}

TEST_F(AtomicFileWriterTest, ReplacesTheContentsAndLeavesNoTemporaryFile)
{
    // The old text is the longer one, so writing over it in place without cutting it would leave
    // its tail behind and fail the comparison.
    TemporaryFolder::WriteText(path, "old contents that are longer than the new ones");
    std::string error;
    ASSERT_TRUE(AtomicFileWriter::Write(path, "new", error)) << error;
    EXPECT_EQ(TemporaryFolder::ReadText(path), "new");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

// Stopping just before the rename is what a crash there does: the target must still hold the old
// text, which shows that the new text never went into the target itself.
TEST_F(AtomicFileWriterTest, InterruptionBeforeTheRenameLeavesTheTargetUntouched)
{
    TemporaryFolder::WriteText(path, "old");
    TemporaryFolder::WriteText(temporary, "stale leftover from an earlier crash, longer than new");
    std::string error;
    // The callback runs after the temporary file is written and before the rename; returning false
    // stops there, and Write reports that as a failure.
    EXPECT_FALSE(AtomicFileWriter::Write(path, "new", error, [] { return false; }));
    EXPECT_THAT(error, HasSubstr("interrupted"));
    EXPECT_EQ(TemporaryFolder::ReadText(path), "old");
    EXPECT_EQ(TemporaryFolder::ReadText(temporary), "new") << "flushed in full before the rename";
}

// Whatever sits at the temporary file's name is replaced, never written through: a link there
// would send the text elsewhere, and opening a pipe there for writing would block forever.
TEST_F(AtomicFileWriterTest, ALinkAtTheTemporaryNameIsReplacedNotFollowed)
{
    const std::filesystem::path elsewhere = folder / "elsewhere.txt";
    TemporaryFolder::WriteText(elsewhere, "keep");
    std::filesystem::create_symlink(elsewhere, temporary);
    std::string error;
    ASSERT_TRUE(AtomicFileWriter::Write(path, "new", error)) << error;
    EXPECT_EQ(TemporaryFolder::ReadText(path), "new");
    EXPECT_EQ(TemporaryFolder::ReadText(elsewhere), "keep");
    // Had the link been written through and then renamed, the target would now be a link to
    // elsewhere.txt.
    EXPECT_FALSE(std::filesystem::is_symlink(path));
}

#ifndef __EMSCRIPTEN__
TEST_F(AtomicFileWriterTest, APipeAtTheTemporaryNameDoesNotBlockTheWrite)
{
    ASSERT_EQ(::mkfifo(temporary.c_str(), 0644), 0);
    std::string error;
    ASSERT_TRUE(AtomicFileWriter::Write(path, "new", error)) << error;
    EXPECT_EQ(TemporaryFolder::ReadText(path), "new");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}
#endif

TEST_F(AtomicFileWriterTest, FinishingAnInterruptedWriteRenamesTheTemporaryFileOver)
{
    TemporaryFolder::WriteText(path, "old");
    TemporaryFolder::WriteText(temporary, "new");
    std::string error;
    ASSERT_TRUE(AtomicFileWriter::RenameTemporaryOver(path, error)) << error;
    EXPECT_EQ(TemporaryFolder::ReadText(path), "new");
    EXPECT_FALSE(std::filesystem::exists(temporary));

    // The first call used up the temporary file, so this one has no source to rename; it must fail
    // and leave the finished target alone.
    EXPECT_FALSE(AtomicFileWriter::RenameTemporaryOver(path, error)) << "nothing left to finish";
    EXPECT_THAT(error, HasSubstr(path.string()));
    EXPECT_EQ(TemporaryFolder::ReadText(path), "new");
}

TEST_F(AtomicFileWriterTest, MissingFolderFailsNamingTheFile)
{
    const std::filesystem::path nowhere = folder / "missing" / "file.json";
    std::string error;
    EXPECT_FALSE(AtomicFileWriter::Write(nowhere, "text", error));
    EXPECT_THAT(error, HasSubstr(AtomicFileWriter::TemporaryPathFor(nowhere).string()));
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

} // namespace
} // namespace Tarnwick::Engine
