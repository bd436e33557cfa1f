// The browser's key-value store against an in-memory local storage (node has none): the same
// text and the same handling of damaged and refused storage as the file store.
#include "engine/web/LocalStorageKeyValueStore.h"

#include "engine/storage/KeyValueFileFormat.h"
#include "engine/web/FakeLocalStorage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Tarnwick::Engine {
namespace {

using ::testing::HasSubstr;

constexpr const char* kItem = "tarnwick.progress";
constexpr const char* kGoodText = R"({"version": 1, "values": {"LEVEL": {"int": 3}, "name": {"string": "Ann"}}})";

// The storage is a fixture member, so it is in place before a test body runs and outlives the
// stores made there, including the saves their destructors make.
class LocalStorageKeyValueStoreTest : public ::testing::Test {
protected:
    FakeLocalStorage storage;
};

TEST_F(LocalStorageKeyValueStoreTest, MissingItemIsAnEmptyStoreAndNothingIsWrittenUntilAChange)
{
    LocalStorageKeyValueStore store(kItem);
    EXPECT_EQ(store.LastLoadError(), "");
    EXPECT_FALSE(store.HasKey("LEVEL"));
    // Saving without changes succeeds but writes nothing, so merely opening a store leaves no item
    // behind.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(FakeLocalStorage::ItemCount(), 0);
}

TEST_F(LocalStorageKeyValueStoreTest, SavedValuesAreTheFileStoresTextAndComeBackOnReopen)
{
    {
        LocalStorageKeyValueStore store(kItem);
        store.SetInt("LEVEL", 4);
        store.SetFloat("volume", 0.75f);
        // The non-ASCII letter checks that text survives the trip from UTF-8 to JavaScript strings
        // and back.
        store.SetString("name", "Zoë");
        ASSERT_TRUE(store.Save()) << store.LastSaveError();
        EXPECT_FALSE(store.IsDirty());

        std::string expected;
        std::string error;
        // The expected text comes from the file format's own writer, so the test holds both stores
        // to one format without fixing its layout here.
        ASSERT_TRUE(KeyValueFileFormat::Write(store.Values(), expected, error)) << error;
        EXPECT_EQ(FakeLocalStorage::GetItem(kItem), expected);
    }
    // Opened after the first store's block has ended, so the values can only come from the
    // storage.
    LocalStorageKeyValueStore reopened(kItem);
    EXPECT_EQ(reopened.LastLoadError(), "");
    EXPECT_EQ(reopened.GetInt("LEVEL", 0), 4);
    EXPECT_EQ(reopened.GetFloat("volume", 0.0f), 0.75f);
    EXPECT_EQ(reopened.GetString("name", ""), "Zoë");
}

TEST_F(LocalStorageKeyValueStoreTest, TheDestructorSavesPendingChanges)
{
    {
        LocalStorageKeyValueStore store(kItem);
        store.SetInt("LEVEL", 9);
    }
    // The block above never calls Save, so a 9 here was written by the destructor.
    EXPECT_EQ(LocalStorageKeyValueStore(kItem).GetInt("LEVEL", 0), 9);
}

// One kind of damage: text is the stored item, and fault is a part of the load error it must
// cause. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct DamagedCase {
    const char* name;
    const char* text;
    const char* fault;
};

class DamagedItemTest : public LocalStorageKeyValueStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedItemTest, IsMovedAsideReportedAndDefaultsUsed)
{
    const DamagedCase& c = GetParam();
    // Takes the first backup name, so the store has to move on to "damaged-2". The checks below
    // make sure that this earlier copy is not overwritten.
    FakeLocalStorage::SetItem(std::string(kItem) + ".damaged", "an earlier one");
    FakeLocalStorage::SetItem(kItem, c.text);

    LocalStorageKeyValueStore store(kItem);
    EXPECT_THAT(store.LastLoadError(), HasSubstr("local storage item \"tarnwick.progress\""));
    EXPECT_THAT(store.LastLoadError(), HasSubstr(c.fault));
    EXPECT_THAT(store.LastLoadError(), HasSubstr("tarnwick.progress.damaged-2"));
    EXPECT_EQ(store.DamagedCopyName(), "tarnwick.progress.damaged-2");
    EXPECT_EQ(FakeLocalStorage::GetItem("tarnwick.progress.damaged-2"), c.text);
    EXPECT_EQ(FakeLocalStorage::GetItem("tarnwick.progress.damaged"), "an earlier one");
    // The damaged text was moved, not just copied: the original key is free again.
    EXPECT_EQ(FakeLocalStorage::GetItem(kItem), std::nullopt);
    EXPECT_EQ(store.GetInt("LEVEL", -1), -1);

    // Once the damaged text is set aside, saving is allowed again, and the new item must load
    // without an error.
    store.SetInt("LEVEL", 2);
    EXPECT_TRUE(store.Save()) << store.LastSaveError();
    LocalStorageKeyValueStore reopened(kItem);
    EXPECT_EQ(reopened.LastLoadError(), "");
    EXPECT_EQ(reopened.GetInt("LEVEL", 0), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedItemTest,
    ::testing::Values(DamagedCase{"Truncated", R"({"version": 1, "values": {"LEVEL": {"int": 3)", "not valid JSON"},
                      DamagedCase{"WrongKind", R"({"version": 1, "values": {"LEVEL": {"int": "three"}}})",
                                  "/values/LEVEL/int: expected a 32-bit integer"},
                      DamagedCase{"Empty", "", "not valid JSON"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(LocalStorageKeyValueStoreTest, RefusedStorageIsReportedAndNeverWrittenOver)
{
    FakeLocalStorage::SetItem(kItem, kGoodText);
    // The switch has to be on before the store is made, because the constructor does the loading.
    FakeLocalStorage::FailReads(true);

    LocalStorageKeyValueStore store(kItem);
    EXPECT_THAT(store.LastLoadError(), HasSubstr("local storage item \"tarnwick.progress\""));
    EXPECT_THAT(store.LastLoadError(), HasSubstr("access is denied"));
    EXPECT_EQ(store.GetInt("LEVEL", -1), -1);

    // Storage works again, yet the save must still fail. The store never saw the existing values,
    // and writing its own would wipe out the good item, where LEVEL is 3.
    FakeLocalStorage::FailReads(false);
    store.SetInt("LEVEL", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_THAT(store.LastSaveError(), HasSubstr("not saved"));
    EXPECT_EQ(FakeLocalStorage::GetItem(kItem), kGoodText);
}

TEST_F(LocalStorageKeyValueStoreTest, FullStorageFailsTheSaveAndKeepsTheChangesForTheNextSave)
{
    FakeLocalStorage::SetItem(kItem, kGoodText);
    LocalStorageKeyValueStore store(kItem);
    store.SetInt("LEVEL", 5);
    // Set after loading, so the store has read the item normally and the save alone runs into the
    // full storage.
    FakeLocalStorage::FailWrites(true);

    EXPECT_FALSE(store.Save());
    EXPECT_THAT(store.LastSaveError(), HasSubstr("local storage item \"tarnwick.progress\""));
    EXPECT_THAT(store.LastSaveError(), HasSubstr("quota"));
    // The store must stay dirty, or the next Save would take it that there is nothing to write.
    // The retry below succeeds without setting the value again.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(FakeLocalStorage::GetItem(kItem), kGoodText);

    FakeLocalStorage::FailWrites(false);
    EXPECT_TRUE(store.Save()) << store.LastSaveError();
    EXPECT_EQ(store.LastSaveError(), "");
    // A fresh store reads 5 and not the 3 it started from, so the retry did reach the storage.
    EXPECT_EQ(LocalStorageKeyValueStore(kItem).GetInt("LEVEL", 0), 5);
}

// Uses no fixture, so no fake is installed and the store meets an environment without local
// storage.
TEST(LocalStorageKeyValueStoreWithoutStorageTest, NoLocalStorageAtAllIsReportedNotThrown)
{
    LocalStorageKeyValueStore store(kItem);
    EXPECT_THAT(store.LastLoadError(), HasSubstr("cannot be read"));
    store.SetInt("LEVEL", 1);
    // The load failed, so saving is refused too, but the store stays usable for the rest of the
    // session.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("LEVEL", 0), 1) << "the value is still held in memory";
}

} // namespace
} // namespace Tarnwick::Engine
