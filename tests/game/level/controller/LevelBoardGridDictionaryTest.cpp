/*
 * Checks how a LevelBoardGridDictionarySO turns a one-character key into a template, how its
 * entries are read from JSON, and which titles a bake writes into them. The lookup tests build
 * small dictionaries in code and go through one helper, which also checks that the result flag and
 * the returned template agree. The loading and baking tests write their JSON into temporary
 * folders, so the shared fixtures are not touched. The fixture dictionary itself is checked for
 * its keys and for titles that are already up to date.
 */
#include "LevelControllerScene.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentBaker.h"
#include "engine/reflection/ContentError.h"
#include "game/level/LevelBoardGridDictionarySO.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Entry = LevelBoardGridDictionarySO::Entry;

class LevelBoardGridDictionaryTest : public Testing::LevelControllerScene {
protected:
    Engine::Ref<Engine::SceneObject> Template(const char* path) { return fixtures.Load<Engine::SceneObject>(path); }

    // The name of the template the key gives, "none" when it gives none.
    std::string Lookup(const LevelBoardGridDictionarySO& target, char16_t key)
    {
        // A failed lookup clears what the out value held.
        Engine::Ref<Engine::SceneObject> value = Template("tiles/Single.json");
        // The out value starts with a real template, so a miss that left it untouched would show
        // up as a disagreement below.
        const bool found = target.TryGetValue(key, value);
        EXPECT_EQ(found, !value.IsNone()) << "the result and the template agree";
        return found ? value->GetName() : "none";
    }

    Engine::TemporaryFolder folder;
};

TEST_F(LevelBoardGridDictionaryTest, TheFirstEntryWithTheKeyDecides)
{
    LevelBoardGridDictionarySO target;
    // Two keys appear twice. For 'g' both entries have a template, so the name found tells which
    // one was used; for 'e' the first has none and the second has one. The 'é' entry covers a key
    // outside ASCII that still fits one char16_t.
    target.SetEntries({Entry{"", u'g', Template("board/Spot.json")}, Entry{"", u'c', Template("board/Collectable.json")},
                       Entry{"", u'g', Template("board/Decoration.json")}, Entry{"", u'e', {}},
                       Entry{"", u'e', Template("board/Spot.json")}, Entry{"", u'é', Template("board/Gem.json")}});
    struct Case {
        char16_t key;
        const char* found;
    };
    const Case cases[] = {
        {u'g', "Spot"},        {u'c', "Collectable"}, {u'é', "Gem"},
        {u'x', "none"},        // no entry
        {u'-', "none"},        // EMPTY_SPACE has no entry
        {u'e', "none"},        // the first entry of the key has no template; the later one is not used
        {u'G', "none"},        // keys are case-sensitive
    };
    for (const Case& test : cases) {
        // The key is printed as a number on failure, since a char16_t is not readable text in the
        // output stream.
        EXPECT_EQ(Lookup(target, test.key), test.found) << static_cast<int>(test.key);
    }
    EXPECT_EQ(Lookup(LevelBoardGridDictionarySO(), u'g'), "none") << "no entries";
}

TEST_F(LevelBoardGridDictionaryTest, AFoundTemplateThatWasDestroyedSinceGivesNone)
{
    Engine::Scene templates("templates", Engine::Scene::Mode::Template);
    Engine::SceneObject& spot = templates.CreateObject("Gone");
    LevelBoardGridDictionarySO target;
    target.SetEntries({Entry{"", u'g', Engine::Ref<Engine::SceneObject>(&spot)}});
    // The entry stays in the dictionary, but its reference now points to an object that no longer
    // exists. The lookup must treat that like an entry without a template.
    templates.DestroyImmediate(spot);

    EXPECT_EQ(Lookup(target, u'g'), "none");
}

TEST_F(LevelBoardGridDictionaryTest, TheFixtureDictionaryLoadsItsKeysAsOneCharacterTexts)
{
    const std::vector<Entry>& entries = dictionary->GetEntries();
    // Stops the test on another size, because the lines below index up to entry 7.
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[0].key, u'g');
    EXPECT_EQ(entries[0].value->GetName(), "Spot");
    EXPECT_EQ(entries[2].key, u'L');
    EXPECT_TRUE(entries[7].value.IsNone());
    EXPECT_EQ(LevelBoardGridDictionarySO::EMPTY_SPACE, "-");
}

TEST_F(LevelBoardGridDictionaryTest, AKeyThatIsNotOneCharacterFailsTheLoadAtItsPath)
{
    // Two characters, no character, a number instead of a text, and one visible character that
    // needs two UTF-16 units and so does not fit a char16_t.
    const char* keys[] = {R"("gc")", R"("")", R"(103)", R"("😀")"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        Engine::TemporaryFolder content;
        // The first entry is valid, so the expected path has to name index 1 and shows that the
        // error points at the faulty entry rather than at the list.
        content.Write("Dictionary.json",
                      std::string(R"({"$type": "LevelBoardGridDictionarySO", "_entries": [{"key": "g"}, {"key": )") +
                          key + "}]}");
        Engine::AssetDatabase database(content.Path());
        try {
            database.Load<LevelBoardGridDictionarySO>("Dictionary.json");
            ADD_FAILURE() << "the load should fail";
        } catch (const Engine::ContentError& error) {
            EXPECT_EQ(error.File(), "Dictionary.json");
            EXPECT_EQ(error.JsonPath(), "/_entries/1/key");
            EXPECT_NE(error.Message().find("character"), std::string::npos) << error.Message();
        }
    }
}

TEST_F(LevelBoardGridDictionaryTest, BakingSetsEachEntrysTitleAndWritesTheKeyBackAsText)
{
    folder.Write("Spot.json", R"({"$type": "Template", "root": {"name": "Spot"}})");
    // Three titles to correct: an outdated one, a missing one, and one that looks right but
    // belongs to an entry without a template.
    folder.Write("Dictionary.json", R"({"$type": "LevelBoardGridDictionarySO", "_entries": [
        {"_title": "old", "key": "g", "value": {"$ref": "Spot.json"}},
        {"key": "é", "value": {"$ref": "Spot.json"}},
        {"_title": "g - Spot", "key": "x", "value": null}]})");

    const Engine::ContentBaker::Result baked = Engine::ContentBaker::Bake(folder.Path(), true);

    ASSERT_TRUE(baked.errors.empty()) << baked.errors.front();
    // The template file is not listed, so baking reports just the file whose content differs from
    // what it would write.
    EXPECT_EQ(baked.staleFiles, std::vector<std::string>{"Dictionary.json"});
    const nlohmann::json written = nlohmann::json::parse(folder.Read("Dictionary.json"));
    const nlohmann::json& entries = written.at("_entries");
    EXPECT_EQ(entries[0].at("_title"), "g - Spot");
    EXPECT_EQ(entries[1].at("_title"), "é - Spot");
    // A null value decides the title alone: the key 'x' does not appear in it, and the old title
    // "g - Spot" is replaced.
    EXPECT_EQ(entries[2].at("_title"), "empty");
    EXPECT_EQ(entries[1].at("key"), "é");
    EXPECT_TRUE(Engine::ContentBaker::Bake(folder.Path(), false).Clean()) << "a second bake changes nothing";
}

TEST_F(LevelBoardGridDictionaryTest, TheFixtureDictionaryIsBakedAlready)
{
    // Its titles are what the before-save hook writes, so the shared fixtures stay clean.
    LevelBoardGridDictionarySO copy;
    // The titles are recomputed on a copy, which leaves the loaded dictionary as the unchanged
    // side of the comparison.
    copy.SetEntries(dictionary->GetEntries());
    copy.UpdateTitles();
    EXPECT_EQ(copy.GetEntries(), dictionary->GetEntries());
}

} // namespace
} // namespace Tarnwick::Game
