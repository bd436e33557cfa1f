/*
 * Checks how value states, date states and audio clip assets behave when they are loaded from JSON
 * content, edited, and baked. Load writes a file into a temporary folder and reads it through an
 * asset database rooted there, so fields, defaults and references take the path of real content.
 * Persistent states use the fixture's memory store. The last test works on a folder of its own and
 * runs the content baker over it, first to report and then to write.
 */
#include "ValueStateTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentBaker.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflection/ContentError.h"
#include "engine/log/LogCapture.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/valuestate/AudioClipSO.h"
#include "framework/valuestate/BoolValuePersistentStateSO.h"
#include "framework/valuestate/DateTimeValueSO.h"
#include "framework/valuestate/DateValueStateSO.h"
#include "framework/valuestate/DecimalText.h"
#include "framework/valuestate/FloatValuePersistentStateSO.h"
#include "framework/valuestate/IntValueStateSO.h"
#include "framework/valuestate/StringPersistentValueStateSO.h"
#include "framework/valuestate/StringValueSO.h"
#include "framework/valuestate/ValueStateTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using Engine::LogLevel;

class ValueStateContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterValueStateTypes(); }

    template <class T>
    Engine::Ref<T> Load(const std::string& path, const std::string& json)
    {
        // The file is written first because the database reads it from the same folder. Each test
        // uses a new path for each asset.
        folder.Write(path, json);
        return database.Load<T>(path);
    }

    Engine::TemporaryFolder folder;
    // The order of the members matters: the database is built from the folder's path, and
    // `current` points to `store`, so each must be declared after what it uses.
    Engine::AssetDatabase database{folder.Path()};
    Engine::MemoryKeyValueStore store;
    CurrentStore current{&store};
};

TEST_F(ValueStateContentTest, StatesReadTheirFieldsFromContentAndPersistUnderTheFileName)
{
    auto count = Load<IntValueStateSO>("Count.json", R"({"$type": "IntValueStateSO", "data": 41})");
    EXPECT_EQ(count->GetValue(), 41);
    auto code = Load<StringValueSO>("Code.json", R"({"$type": "StringValueSO", "data": "fr"})");
    EXPECT_EQ(code->GetValue(), "fr");

    auto muted = Load<BoolValuePersistentStateSO>("settings/Muted.json",
                                                  R"({"$type": "BoolValuePersistentStateSO", "_initialValue": true})");
    EXPECT_TRUE(muted->GetValue());
    muted->SetValue(false);
    // The asset's name is the file name without folder or extension, so settings/Muted.json is
    // stored under "Muted".
    EXPECT_EQ(store.Values().at("Muted"), Engine::KeyValue(0));

    auto name = Load<StringPersistentValueStateSO>(
        "Name.json", R"({"$type": "StringPersistentValueStateSO", "_key": "-1204"})");
    // This state has a `_key`, so its entry goes under "-1204" and not under the file name "Name".
    name->SetValue("Ann");
    EXPECT_EQ(store.GetString("-1204", ""), "Ann");
}

TEST_F(ValueStateContentTest, AFloatStatesInitialValueIsAWholeNumber)
{
    // The value is a float but the default is an integer field, so 0.5 must be refused with an
    // error, not rounded. A whole 3 loads and reads as 3.0f.
    folder.Write("Volume.json", R"({"$type": "FloatValuePersistentStateSO", "_initialValue": 0.5})");
    EXPECT_THROW(database.Load<FloatValuePersistentStateSO>("Volume.json"), Engine::ContentError);
    auto volume = Load<FloatValuePersistentStateSO>("Music.json",
                                                    R"({"$type": "FloatValuePersistentStateSO", "_initialValue": 3})");
    EXPECT_EQ(volume->GetValue(), 3.0f);
}

TEST_F(ValueStateContentTest, ADateTimeStateTakesTheDateItsFieldsNameWhenLoaded)
{
    auto set = Load<DateTimeValueSO>("Release.json", R"({"$type": "DateTimeValueSO",
        "_year": 2024, "_month": 3, "_day": 5, "_hour": 9, "_minutes": 7, "_seconds": 0})");
    EXPECT_EQ(set->GetValue(), DateTime(2024, 3, 5, 9, 7, 0));

    // Unset parts are raised to the zero date's.
    auto unset = Load<DateTimeValueSO>("Unset.json", R"({"$type": "DateTimeValueSO"})");
    EXPECT_EQ(unset->GetValue(), DateTime());
    // The fields themselves are changed, not just the value: year, month and day go from 0 to 1,
    // since a date has no part 0 there. Hour, minute and second may stay 0.
    EXPECT_EQ(unset->_year, 1);
    EXPECT_EQ(unset->_month, 1);
    EXPECT_EQ(unset->_day, 1);

    // The parts are checked during the load, so the capture has to start before it.
    Engine::LogCapture capture;
    auto wrong = Load<DateTimeValueSO>("Wrong.json", R"({"$type": "DateTimeValueSO",
        "_year": 2023, "_month": 2, "_day": 29})");
    // 2023 is not a leap year, so 29 February names no date. The asset still loads, with the zero
    // date as its value; the message prints the unset time parts as 0:0:0.
    EXPECT_EQ(wrong->GetValue(), DateTime());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Wrong: the date parts 2023-2-29 0:0:0 name no date"));
}

TEST_F(ValueStateContentTest, WritingADateTimeStateCopiesThePartsIntoItsFields)
{
    auto stamp = Load<DateTimeValueSO>("Stamp.json", R"({"$type": "DateTimeValueSO"})");
    // Here the value drives the fields, the reverse of loading, so the fields show the date that
    // was set.
    stamp->Set(DateTime(2024, 12, 31, 23, 59, 58));
    EXPECT_EQ(stamp->_year, 2024);
    EXPECT_EQ(stamp->_month, 12);
    EXPECT_EQ(stamp->_day, 31);
    EXPECT_EQ(stamp->_hour, 23);
    EXPECT_EQ(stamp->_minutes, 59);
    EXPECT_EQ(stamp->_seconds, 58);

    stamp->TimeStamp();
    // The stamped value is read once and the fields are compared with that copy. Reading the clock
    // a second time could fall into the next second.
    const DateTime now = stamp->GetValue();
    EXPECT_GE(now.Year(), 2024);
    EXPECT_EQ(stamp->_year, now.Year());
    EXPECT_EQ(stamp->_seconds, now.Second());
}

TEST_F(ValueStateContentTest, ADateStateFollowsItsFieldsOnLoadAndOnEdit)
{
    auto date = Load<DateValueStateSO>("Event.json", R"({"$type": "DateValueStateSO",
        "_year": 2025, "_month": 6, "_day": 1})");
    EXPECT_EQ(date->GetValue(), DateTime(2025, 6, 1, 0, 0, 0));

    date->_hour = 18;
    // Assigning a field directly does not touch the value; the edit step rebuilds the value from
    // all the fields, which turns 0:00 into 18:00 on the same day.
    date->GetTypeInfo().RunOnEdit(*date);
    EXPECT_EQ(date->GetValue(), DateTime(2025, 6, 1, 18, 0, 0));

    // Unlike DateTimeValueSO, this state does not copy a written value back: the fields keep what
    // the content or the editor gave them, so `_year` stays 2025.
    date->SetValue(DateTime(2030, 1, 1, 0, 0, 0));
    EXPECT_EQ(date->_year, 2025);
}

TEST_F(ValueStateContentTest, AnAudioClipDefaultsToFullVolumeAndPitch)
{
    // The sound is loaded first so that the `$ref` in the next file has an asset to point to.
    Load<Engine::AudioClip>("Sound.json", R"({"$type": "AudioClip", "file": "Sound.wav"})");
    auto plain = Load<AudioClipSO>("Click.json", R"({"$type": "AudioClipSO", "audioClip": {"$ref": "Sound.json"}})");
    EXPECT_EQ(plain->GetVolume(), 1.0f);
    EXPECT_EQ(plain->GetPitch(), 1.0f);
    EXPECT_EQ(plain->GetClip()->GetName(), "Sound");
    EXPECT_EQ(plain->GetClip()->GetFile(), "Sound.wav");
    auto quiet = Load<AudioClipSO>("Quiet.json", R"({"$type": "AudioClipSO", "volume": 0.25, "pitch": 1.5})");
    EXPECT_EQ(quiet->GetVolume(), 0.25f);
    EXPECT_EQ(quiet->GetPitch(), 1.5f);
    // Leaving the clip out is allowed and gives an empty reference, not a content error.
    EXPECT_TRUE(quiet->GetClip().IsNone());

    // The clip is an engine sound clip; anything else is a content error.
    Load<StringValueSO>("Text.json", R"({"$type": "StringValueSO"})");
    // Text.json exists and loads, so the error can only come from its type, not from a missing
    // file.
    folder.Write("Wrong.json", R"({"$type": "AudioClipSO", "audioClip": {"$ref": "Text.json"}})");
    EXPECT_THROW(database.Load<AudioClipSO>("Wrong.json"), Engine::ContentError);
}

TEST_F(ValueStateContentTest, TheBakeGivesEveryPersistentStateAKeyOnceAndNamesUnsetTexts)
{
    Engine::TemporaryFolder content;
    const std::string keyed = R"({"$type": "StringPersistentValueStateSO", "_key": "player-name"})";
    const std::string language = R"({"$type": "StringValueSO", "data": "fr"})";
    content.Write("settings/Muted.json", R"({"$type": "BoolValuePersistentStateSO", "_initialValue": true})");
    content.Write("LastPlay.json", R"({"$type": "DateValuePersistentStateSO"})");
    content.Write("Name.json", keyed);
    content.Write("Title.json", R"({"$type": "StringValueSO"})");
    content.Write("Language.json", language);

    // The files that need a change, in the order the baker must report them: the vectors are
    // compared element by element, and upper-case names sort before "settings". Name.json has a
    // key and Language.json a text, so neither is listed.
    const std::vector<std::string> stale = {"LastPlay.json", "Title.json", "settings/Muted.json"};
    // With false the bake only reports. The writing run below must find the same three files
    // stale, which shows that this one left them unchanged.
    Engine::ContentBaker::Result check = Engine::ContentBaker::Bake(content.Path(), false);
    EXPECT_TRUE(check.errors.empty());
    EXPECT_EQ(check.staleFiles, stale);

    Engine::ContentBaker::Result baked = Engine::ContentBaker::Bake(content.Path(), true);
    EXPECT_TRUE(baked.errors.empty());
    EXPECT_EQ(baked.staleFiles, stale);

    const nlohmann::json muted = nlohmann::json::parse(content.Read("settings/Muted.json"));
    const nlohmann::json lastPlay = nlohmann::json::parse(content.Read("LastPlay.json"));
    std::int32_t number = 0;
    ASSERT_TRUE(muted["_key"].is_string());
    // A key made by the baker has the same form as one from OnBeforeSave: a JSON string that
    // parses as a 32-bit integer, different for each state.
    EXPECT_TRUE(DecimalText::TryParse(muted["_key"].get<std::string>(), number)) << muted["_key"];
    EXPECT_TRUE(DecimalText::TryParse(lastPlay["_key"].get<std::string>(), number)) << lastPlay["_key"];
    EXPECT_NE(muted["_key"], lastPlay["_key"]);
    // Baking adds the key and must carry the fields already in the file over unchanged.
    EXPECT_EQ(muted["_initialValue"], true);
    // The unset text takes the name of its file, Title.
    EXPECT_EQ(nlohmann::json::parse(content.Read("Title.json"))["data"], "Title");
    // These two are compared as raw text, not as parsed JSON, so even a change of spacing in a
    // file that needs no baking would fail.
    EXPECT_EQ(content.Read("Name.json"), keyed);
    EXPECT_EQ(content.Read("Language.json"), language);

    // Baked content is up to date, and a second bake keeps the keys.
    const std::string bakedMuted = content.Read("settings/Muted.json");
    EXPECT_TRUE(Engine::ContentBaker::Bake(content.Path(), false).Clean());
    EXPECT_TRUE(Engine::ContentBaker::Bake(content.Path(), true).Clean());
    // The bake with writing enabled must not draw a new random key for a state that already has
    // one, so the file has to match the first bake exactly.
    EXPECT_EQ(content.Read("settings/Muted.json"), bakedMuted);
}

} // namespace
} // namespace Tarnwick::Framework
