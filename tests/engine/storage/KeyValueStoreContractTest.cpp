// The behaviour every IKeyValueStore shares, run against each store. For the file store (and the
// browser's local storage store in web builds) each check also runs after a save and a reopen,
// so that what holds in memory holds where it is stored too.
#include "engine/storage/FileKeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include "support/TemporaryFolder.h"

#ifdef __EMSCRIPTEN__
#include "engine/web/LocalStorageKeyValueStore.h"
#include "engine/web/FakeLocalStorage.h"
#endif

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

namespace Tarnwick::Engine {
namespace {

// There is nothing behind a memory store to reopen, so Reopen hands back the same object and the
// checks simply run on it directly.
struct MemoryStoreMaker {
    MemoryKeyValueStore store;

    IKeyValueStore& Store() { return store; }
    IKeyValueStore& Reopen() { return store; }
};

// The folder is declared first because the store is opened inside it. Destruction runs the other
// way round, so the store's final save still finds its folder.
struct FileStoreMaker {
    TemporaryFolder folder;
    std::unique_ptr<FileKeyValueStore> store = std::make_unique<FileKeyValueStore>(folder / "store.json");

    IKeyValueStore& Store() { return *store; }
    IKeyValueStore& Reopen()
    {
        EXPECT_TRUE(store->Save()) << store->LastSaveError();
        // The old store is destroyed by this assignment, so a reference obtained earlier from
        // Store or Reopen dangles and callers must go on with the one returned. The save has to
        // come first, because the new store reads the file before the old one is gone.
        store = std::make_unique<FileKeyValueStore>(folder / "store.json");
        EXPECT_EQ(store->LastLoadError(), "");
        return *store;
    }
};

#ifdef __EMSCRIPTEN__
// Follows the file maker, with the fake storage declared first so that it exists before the store
// and outlives it. Both stores are given the same name, so the second one finds what the first one
// saved.
struct LocalStorageStoreMaker {
    FakeLocalStorage storage;
    std::unique_ptr<LocalStorageKeyValueStore> store = std::make_unique<LocalStorageKeyValueStore>("store");

    IKeyValueStore& Store() { return *store; }
    IKeyValueStore& Reopen()
    {
        EXPECT_TRUE(store->Save()) << store->LastSaveError();
        store = std::make_unique<LocalStorageKeyValueStore>("store");
        EXPECT_EQ(store->LastLoadError(), "");
        return *store;
    }
};
using StoreMakers = ::testing::Types<MemoryStoreMaker, FileStoreMaker, LocalStorageStoreMaker>;
#else
using StoreMakers = ::testing::Types<MemoryStoreMaker, FileStoreMaker>;
#endif

template <typename Maker>
class KeyValueStoreContractTest : public ::testing::Test {
protected:
    // A new maker for each test, so values do not carry over from one test to the next. The tests
    // reach it through this-> because it belongs to a base class that depends on the type
    // parameter.
    Maker maker;
};

class StoreMakerNames {
public:
    // GoogleTest calls this once per type to label the suites. The last branch can only be reached
    // in web builds, where the third maker is in the list.
    template <typename T>
    static std::string GetName(int)
    {
        if constexpr (std::is_same_v<T, MemoryStoreMaker>) {
            return "Memory";
        } else if constexpr (std::is_same_v<T, FileStoreMaker>) {
            return "File";
        } else {
            return "LocalStorage";
        }
    }
};
TYPED_TEST_SUITE(KeyValueStoreContractTest, StoreMakers, StoreMakerNames);

TYPED_TEST(KeyValueStoreContractTest, MissingKeyReadsAsTheDefaultOfEveryKind)
{
    IKeyValueStore& store = this->maker.Store();
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_EQ(store.GetInt("absent", -4), -4);
    EXPECT_EQ(store.GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("absent", "fallback"), "fallback");
}

TYPED_TEST(KeyValueStoreContractTest, ReadingAKeyAsAnotherKindReturnsTheDefault)
{
    IKeyValueStore& written = this->maker.Store();
    written.SetInt("int", 7);
    written.SetFloat("float", 0.25f);
    written.SetString("string", "text");
    // Values that would pass for one another if the store converted between kinds.
    written.SetString("digits", "12");
    // A whole number held as a float must still be a float after the reopen: reading it as an int
    // gives the default.
    written.SetFloat("whole", 3.0f);

    IKeyValueStore& store = this->maker.Reopen();
    EXPECT_EQ(store.GetInt("int", 0), 7);
    // The defaults differ from the stored values, so a conversion such as 7 to 7.0 would be
    // caught.
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "none"), "none");

    EXPECT_EQ(store.GetFloat("float", 0.0f), 0.25f);
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float", "none"), "none");

    EXPECT_EQ(store.GetString("string", ""), "text");
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);

    EXPECT_EQ(store.GetInt("digits", -1), -1);
    EXPECT_EQ(store.GetFloat("digits", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    EXPECT_EQ(store.GetFloat("whole", -1.0f), 3.0f);
}

TYPED_TEST(KeyValueStoreContractTest, SettingAnotherKindReplacesTheValue)
{
    IKeyValueStore& written = this->maker.Store();
    written.SetInt("key", 5);
    // A key holds one value of one kind, so this drops the integer instead of keeping both side by
    // side.
    written.SetString("key", "five");

    IKeyValueStore& store = this->maker.Reopen();
    EXPECT_TRUE(store.HasKey("key"));
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(store.GetString("key", ""), "five");
}

TYPED_TEST(KeyValueStoreContractTest, KeysAreExactTexts)
{
    IKeyValueStore& written = this->maker.Store();
    written.SetInt("LEVEL", 1);
    written.SetInt("level", 2);
    // The keys differ only in case or a trailing space, and the empty text is a key as well; four
    // different numbers show which two were mixed up if one is wrong.
    written.SetInt("level ", 3);
    written.SetInt("", 4);

    IKeyValueStore& store = this->maker.Reopen();
    EXPECT_EQ(store.GetInt("LEVEL", 0), 1);
    EXPECT_EQ(store.GetInt("level", 0), 2);
    EXPECT_EQ(store.GetInt("level ", 0), 3);
    EXPECT_EQ(store.GetInt("", 0), 4);
}

TYPED_TEST(KeyValueStoreContractTest, DeleteKeyRemovesThatKeyOnly)
{
    IKeyValueStore& written = this->maker.Store();
    written.SetInt("gone", 1);
    written.SetString("kept", "yes");
    written.DeleteKey("gone");
    // Deleting a key that does not exist changes nothing and must not disturb the others.
    written.DeleteKey("never there");

    IKeyValueStore& store = this->maker.Reopen();
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("gone", -1), -1);
    EXPECT_EQ(store.GetString("kept", ""), "yes");
}

TYPED_TEST(KeyValueStoreContractTest, DeleteAllRemovesEveryKey)
{
    IKeyValueStore& first = this->maker.Store();
    first.SetInt("a", 1);
    first.SetFloat("b", 2.0f);
    first.SetString("c", "3");
    // Two reopens are needed: the first makes DeleteAll work on values that were loaded and not
    // just set, and the second shows that the deletion itself was stored.
    IKeyValueStore& reopened = this->maker.Reopen();
    reopened.DeleteAll();

    IKeyValueStore& store = this->maker.Reopen();
    for (const char* key : {"a", "b", "c"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
}

} // namespace
} // namespace Tarnwick::Engine
