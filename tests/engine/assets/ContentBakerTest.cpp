/*
 * Checks the baker, which loads content files, runs the registered edit and save hooks on their
 * objects, and lists the files whose fields then differ. Tests write files into a folder and call
 * Bake with false to list the stale ones, or with true to rewrite them as well. Tally and Sizer
 * get values from their hooks, so a file lacking those values is stale. Linker has no hook and
 * shows whether a reference survives the rewriting.
 */
#include "engine/assets/ContentBaker.h"

#include "engine/EngineTypes.h"
#include "engine/assets/AssetObject.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace Tarnwick::Engine {
namespace {

// An asset whose `total` is derived from its parts by the on-edit hook, and whose `stamp` is set
// by the before-save hook.
class Tally : public AssetObject {
public:
    std::vector<int> parts;
    int total = 0;
    std::string stamp;
};

// A component inside a template, with a derived float that shows how computed numbers are written.
class Sizer : public Component {
public:
    float width = 1.0f;
    float area = 0.0f;
};

class Linker : public Component {
public:
    Ref<Sizer> sizer;
};

class ContentBakerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterEngineTypes();
        TypeRegistry& registry = TypeRegistry::Instance();
        registry.RegisterObject<Tally, AssetObject>("TestTally")
            .Field("parts", &Tally::parts)
            .Field("total", &Tally::total)
            .Field("stamp", &Tally::stamp)
            .OnEdit([](Tally& self) {
                // The total read from the file must not be added to: done.json, with parts [4] and
                // total 4, would otherwise give 8 and count as stale.
                self.total = 0;
                for (int part : self.parts) {
                    self.total += part;
                }
            })
            .BeforeSave([](Tally& self) { self.stamp = "baked"; });
        registry.RegisterObject<Sizer, Component>("TestSizer")
            .Field("width", &Sizer::width)
            .Field("area", &Sizer::area)
            .OnEdit([](Sizer& self) { self.area = self.width * self.width; });
        registry.RegisterObject<Linker, Component>("TestLinker").Field("sizer", &Linker::sizer);
    }

    TemporaryFolder folder;
};

TEST_F(ContentBakerTest, CheckListsStaleFilesAndWritesNothing)
{
    const std::string stale = R"({"$type": "TestTally", "parts": [1, 2, 3]})";
    folder.Write("tally.json", stale);
    // Already holds what both hooks produce, a total of 4 and the stamp baked, so it must not be
    // listed.
    folder.Write("done.json", R"({"$type": "TestTally", "parts": [4], "total": 4, "stamp": "baked"})");

    ContentBaker::Result result = ContentBaker::Bake(folder.Path(), false);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(result.staleFiles, std::vector<std::string>{"tally.json"});
    // The text is the same to the byte: a check may not even reformat the file.
    EXPECT_EQ(folder.Read("tally.json"), stale);
}

TEST_F(ContentBakerTest, WritesOnlyTheChangedFieldsAndIsCleanAfterwards)
{
    // With $type second, a writer that sorted the members or moved $type to the front would fail
    // the check on the start of the file.
    folder.Write("tally.json", R"({"parts": [1, 2, 3], "$type": "TestTally"})");
    folder.Write("t/sized.json", R"({"$type": "Template", "root": {"name": "Box",
        "components": [{"$type": "TestSizer", "width": 0.1}]}})");

    ContentBaker::Result result = ContentBaker::Bake(folder.Path(), true);
    EXPECT_TRUE(result.errors.empty());
    // The list is expected in path order, whatever order the files were written in; the slash in
    // t/sized.json sorts before the a of tally.json.
    EXPECT_EQ(result.staleFiles, (std::vector<std::string>{"t/sized.json", "tally.json"}));

    // Members keep the order they were written in; new ones follow.
    EXPECT_EQ(folder.Read("tally.json").find("{\n  \"parts\""), 0u) << folder.Read("tally.json");
    nlohmann::json tally = nlohmann::json::parse(folder.Read("tally.json"));
    EXPECT_EQ(tally, nlohmann::json::parse(R"({"$type": "TestTally", "parts": [1, 2, 3], "total": 6, "stamp": "baked"})"));
    nlohmann::json sized = nlohmann::json::parse(folder.Read("t/sized.json"));
    const nlohmann::json& sizer = sized["root"]["components"][0];
    // Untouched members stay as written; the derived float is the shortest
    // decimal that reads back as the same float, not its widened double.
    EXPECT_EQ(sizer["width"].dump(), "0.1");
    // As floats, 0.1 times 0.1 rounds to the neighbour just above the float nearest 0.01, so the
    // shortest text is not 0.01.
    EXPECT_EQ(sizer["area"].dump(), "0.010000001");
    // A field that no hook changed is not added to the file.
    EXPECT_FALSE(sizer.contains("enabled"));

    // A second run must find nothing to do, which needs the written area to read back as exactly
    // the float the hook computes again.
    EXPECT_TRUE(ContentBaker::Bake(folder.Path(), false).Clean());
}

TEST_F(ContentBakerTest, AReferenceThroughAnObjectsIdIsWrittenBackAsSpelled)
{
    // The id box belongs to the object, while the field holds the Sizer on it. A reference spelled
    // anew from the field's value could name something else, so the original spelling must be
    // kept.
    folder.Write("t.json", R"({"$type": "Template", "root": {"name": "Root",
        "components": [{"$type": "TestLinker", "sizer": {"$ref": "#box"}}],
        "children": [{"name": "Box", "$id": "box", "components": [{"$type": "TestSizer", "width": 2}]}]}})");

    ContentBaker::Result result = ContentBaker::Bake(folder.Path(), true);
    // The message is evaluated just when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    // The new area makes the file stale, so the reference passes through the writer even though no
    // hook touched it.
    EXPECT_EQ(result.staleFiles, std::vector<std::string>{"t.json"});
    nlohmann::json root = nlohmann::json::parse(folder.Read("t.json"))["root"];
    EXPECT_EQ(root["components"][0]["sizer"], nlohmann::json::parse(R"({"$ref": "#box"})"));
    // The width 2 gives 2 * 2. nlohmann::json compares numbers by value, so 4 also matches a
    // written 4.0.
    EXPECT_EQ(root["children"][0]["components"][0]["area"], 4);
}

TEST_F(ContentBakerTest, ReportsFaultyFilesAndStillBakesTheRest)
{
    folder.Write("bad.json", R"({"$type": "TestTally", "parts": "many"})");
    folder.Write("tally.json", R"({"$type": "TestTally", "parts": [2]})");

    // A value of the wrong kind ends the loading of bad.json but not the bake: it gives one error
    // with file and JSON path, and tally.json is still listed.
    ContentBaker::Result result = ContentBaker::Bake(folder.Path(), false);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("bad.json: /parts"), std::string::npos) << result.errors[0];
    EXPECT_EQ(result.staleFiles, std::vector<std::string>{"tally.json"});
}

} // namespace
} // namespace Tarnwick::Engine
