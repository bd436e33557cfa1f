/*
 * Checks that changes to a store are saved at the end of the frame that made them. A value set on
 * the store stays in memory until the autosave, hooked to the application's frames, has the store
 * write its text; the stored text used here appends each successful write to `writes`. Setting
 * `failing` makes writes fail, so a failed save can be followed through the log, the store's last
 * error and the next attempt. Each test creates its autosave after the store and application it
 * works on, so it is destroyed before them.
 */
#include "framework/valuestate/StoreAutosave.h"

#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/storage/IStoredText.h"
#include "engine/storage/KeyValueFileFormat.h"
#include "engine/storage/PersistentKeyValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using ::testing::HasSubstr;

// A store's text kept in memory, whose writes can be made to fail (a full disk, a folder the
// player cannot write to), and which keeps every text written.
class AutosaveStoredText final : public Engine::IStoredText {
public:
    // Keeps references, not copies: the store owns this object, and a test can still flip
    // `failing` or read `writes` from outside.
    explicit AutosaveStoredText(std::vector<std::string>& writes, const bool& failing) : _writes(writes), _failing(failing) {}

    const std::string& Name() const override { return _name; }
    std::string Describe(const std::string& name) const override { return name; }
    // Reports that no earlier text exists, so the store starts without values.
    ReadResult Read(std::string&, std::string&) override { return ReadResult::Missing; }
    bool Write(const std::string& text, std::string& error) override
    {
        // A failed write adds nothing to `_writes`, so its size counts successful saves only.
        if (_failing) {
            error = "progress.json: no space left on the device";
            return false;
        }
        _writes.push_back(text);
        return true;
    }
    bool IsFree(const std::string&) const override { return true; }
    bool MoveTo(const std::string&, std::string&) override { return true; }

private:
    std::string _name = "progress.json";
    std::vector<std::string>& _writes;
    const bool& _failing;
};

// The integer a saved text holds under `key`; -1 when it holds none.
int AutosavedInt(const std::string& text, const std::string& key)
{
    Engine::KeyValueMap values;
    std::string error;
    // A text that cannot be parsed fails the running test as well as giving -1.
    if (!Engine::KeyValueFileFormat::Read(text, values, error)) {
        ADD_FAILURE() << error;
        return -1;
    }
    const auto found = values.find(key);
    // The type is checked first because std::get throws on a variant that holds another type; such
    // a value gives -1 too.
    return found != values.end() && std::holds_alternative<std::int32_t>(found->second) ? std::get<std::int32_t>(found->second) : -1;
}

// `writes` and `failing` are declared before `store` because its stored text refers to them; being
// destroyed in reverse order, they outlive it.
class StoreAutosaveTest : public ::testing::Test {
protected:
    std::vector<std::string> writes;
    bool failing = false;
    Engine::HeadlessBackend backend;
    Engine::Application app{backend, TARNWICK_TEST_FIXTURES};
    Engine::PersistentKeyValueStore store{std::make_unique<AutosaveStoredText>(writes, failing)};
    Engine::LogCapture log;
};

TEST_F(StoreAutosaveTest, EachFrameThatChangesTheStoreSavesItOnceAtItsEnd)
{
    StoreAutosave autosave(app, store);
    app.RunFrames(3);
    EXPECT_TRUE(writes.empty()) << "nothing changed, nothing written";

    store.SetInt("LEVEL", 2);
    store.SetInt("MUTED", 1);
    store.SetString("LANGUAGE", "de");
    EXPECT_TRUE(writes.empty()) << "a write of a value stays in memory until the frame ends";
    app.RunFrame();
    ASSERT_EQ(writes.size(), 1u) << "one write for the frame's changes together";
    EXPECT_EQ(AutosavedInt(writes[0], "MUTED"), 1);
    EXPECT_FALSE(store.IsDirty());

    // LEVEL already holds 2, so the store does not become dirty and the two frames write nothing.
    store.SetInt("LEVEL", 2);
    app.RunFrames(2);
    EXPECT_EQ(writes.size(), 1u) << "storing the value already held is no change";
}

TEST_F(StoreAutosaveTest, AFailedSaveIsLoggedAndTriedAgainAtTheNextChange)
{
    StoreAutosave autosave(app, store);
    failing = true;
    store.SetInt("LEVEL", 2);
    app.RunFrame();
    // A save that fails at the end of a frame is logged as a warning; SaveNow logs its failure as
    // an error.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "progress could not be saved: progress.json: no space left"));
    EXPECT_THAT(store.LastSaveError(), HasSubstr("no space left"));
    EXPECT_TRUE(store.IsDirty());

    // Without a change nothing is tried again (a failing disk is not hammered every frame).
    failing = false;
    // Clearing the log makes the count below cover only the three quiet frames.
    log.Clear();
    app.RunFrames(3);
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(log.CountOf(Engine::LogLevel::Warning), 0u);
    EXPECT_FALSE(store.LastSaveError().empty()) << "the failure stands until a save succeeds";

    // Any change brings the next attempt, and it writes the whole store: LEVEL from the failed
    // save goes out together with BEST.
    store.SetInt("BEST", 40);
    app.RunFrame();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(AutosavedInt(writes[0], "LEVEL"), 2) << "the change that failed to save is saved with the next";
    EXPECT_EQ(AutosavedInt(writes[0], "BEST"), 40);
    EXPECT_EQ(store.LastSaveError(), "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "progress saved again"));
}

TEST_F(StoreAutosaveTest, SaveNowTriesPendingChangesAgainAndReportsTheOutcome)
{
    StoreAutosave autosave(app, store);
    failing = true;
    store.SetInt("LEVEL", 5);
    app.RunFrame();
    // No value has changed since the failed frame, so a frame would not try again, but SaveNow
    // does.
    EXPECT_FALSE(autosave.SaveNow());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "progress could not be saved: progress.json: no space left"));

    failing = false;
    EXPECT_TRUE(autosave.SaveNow());
    ASSERT_EQ(writes.size(), 1u);
    // True means that nothing is left unsaved, not that a write took place: the count stays at 1.
    EXPECT_TRUE(autosave.SaveNow()) << "nothing left to save";
    EXPECT_EQ(writes.size(), 1u);
}

TEST_F(StoreAutosaveTest, SavesStopWhenTheAutosaveGoes)
{
    {
        // The autosave is gone before the first change, so the frame below must run without saving
        // and without reaching the destroyed object.
        StoreAutosave autosave(app, store);
    }
    store.SetInt("LEVEL", 2);
    app.RunFrame();
    EXPECT_TRUE(writes.empty());
}

} // namespace
} // namespace Tarnwick::Framework
