/*
 * Checks that a write goes to a temporary file beside the target first and reaches the target only
 * through a rename. A hook passed to Write stands in for a crash between the two steps, and the
 * files left on disk are then compared with what they held before.
 */
#include "engine/storage/AtomicFileWriter.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tarnwick::Engine {
namespace {

using ::testing::HasSubstr;

class AtomicFileWriterTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "file.json";
    const std::filesystem::path temporary = AtomicFileWriter::TemporaryPathFor(path);
};

TEST_F(AtomicFileWriterTest, TemporaryFileSitsBesideTheTarget)
{
    EXPECT_EQ(temporary.parent_path(), path.parent_path());
    EXPECT_NE(temporary, path);
}

TEST_F(AtomicFileWriterTest, ReplacesTheContentsAndLeavesNoTemporaryFile)
{
    // Longer than the new text, so a write that failed to truncate would leave a visible tail.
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
    // The hook runs just before the rename, and returning false stops the write there.
    EXPECT_FALSE(AtomicFileWriter::Write(path, "new", error, [] { return false; }));
    EXPECT_THAT(error, HasSubstr("interrupted"));
    EXPECT_EQ(TemporaryFolder::ReadText(path), "old");
    EXPECT_EQ(TemporaryFolder::ReadText(temporary), "new") << "flushed in full before the rename";
}

TEST_F(AtomicFileWriterTest, MissingFolderFailsNamingTheFile)
{
    const std::filesystem::path nowhere = folder / "missing" / "file.json";
    std::string error;
    EXPECT_FALSE(AtomicFileWriter::Write(nowhere, "text", error));
    // The error names the temporary file, the first one the write has to create.
    EXPECT_THAT(error, HasSubstr(AtomicFileWriter::TemporaryPathFor(nowhere).string()));
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

} // namespace
} // namespace Tarnwick::Engine
