/*
 * Checks that the render types can be found in the type registry, that their fields are read from
 * JSON, that wrong values are reported with their path, and that material properties are written
 * back. The fixture registers the types before each test and supplies a reader that finds
 * references in a plain map, so no asset files are needed. A test parses a piece of JSON, hands it
 * to ObjectFields::Read with the object and the reader, and then looks at the object through its
 * getters.
 */
#include "engine/render/RenderTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/ContentError.h"
#include "engine/reflection/ContentReader.h"
#include "engine/reflection/ObjectFields.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Tarnwick::Engine {
namespace {

// Resolves "$ref" names from a map: enough to read fields without an asset database.
class MapReader : public ContentReader {
public:
    MapReader() : ContentReader("render.json") {}
    // A test must enter its targets here before reading fields that refer to them, since an
    // unknown name throws from the map.
    std::map<std::string, std::shared_ptr<Object>> targets;

    // A null reference leaves the field as it was. Otherwise the named target is handed to assign,
    // which answers false if the object is of the wrong type, and that becomes a content error
    // naming the expected type.
    void ReadReference(const nlohmann::json& json, const std::string& expected,
                       std::function<bool(const std::shared_ptr<Object>&)> assign) override
    {
        if (json.is_null()) {
            return;
        }
        if (!assign(targets.at(json.at("$ref").get<std::string>()))) {
            Fail("not a " + expected);
        }
    }
    // References are resolved on the spot here, so there is nothing to wait for and the check runs
    // at once.
    void AfterResolve(std::function<void()> check) override { check(); }
};

class RenderTypesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterEngineTypes();
        RegisterRenderTypes();
        RegisterRenderTypes(); // a second call changes nothing
    }
    MapReader reader;
};

TEST_F(RenderTypesTest, TypesAreRegisteredUnderTheirBases)
{
    const TypeRegistry& registry = TypeRegistry::Instance();
    struct Case {
        const char* name;
        const char* base;
    };
    const Case cases[] = {{"Material", "AssetObject"}, {"MeshRenderer", "Component"}, {"Camera", "Component"}};
    for (const Case& c : cases) {
        const TypeInfo* type = registry.Find(c.name);
        ASSERT_NE(type, nullptr) << c.name;
        // Checked before the base's name is read, because a type without a base would give a null
        // pointer here.
        ASSERT_NE(type->Base(), nullptr) << c.name;
        EXPECT_EQ(type->Base()->Name(), c.base);
        EXPECT_TRUE(type->CanCreate()) << c.name;
    }
}

TEST_F(RenderTypesTest, AMaterialReadsItsPropertiesAndKeepsTheBaseColourDefault)
{
    Material material;
    ObjectFields::Read(material,
               nlohmann::json::parse(R"({"shader": "Sprite", "colors": {"_Tint": [0.5, 0.5, 0.5, 1]},
                                         "floats": {"_Glow": 2}})"),
               reader);
    EXPECT_EQ(material.GetShader(), "Sprite");
    EXPECT_EQ(material.GetColor("_Tint"), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // Without a name GetColor answers for "_BaseColor". The JSON did not set it, so it is still
    // the white every new material starts with.
    EXPECT_EQ(material.GetColor(), glm::vec4(1.0f));
    EXPECT_FLOAT_EQ(material.GetFloat("_Glow"), 2.0f);

    // Reading again merges by name: the base colour is replaced, while "_Tint" from the first read
    // must survive.
    ObjectFields::Read(material, nlohmann::json::parse(R"({"colors": {"_BaseColor": [1, 0, 0, 1]}})"), reader);
    EXPECT_EQ(material.GetColor(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(material.GetColor("_Tint"), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(RenderTypesTest, RenderersAndCamerasReadTheirFields)
{
    auto material = std::make_shared<Material>();
    reader.targets["materials/red.json"] = material;

    auto renderer = std::make_shared<MeshRenderer>();
    ObjectFields::Read(*renderer, nlohmann::json::parse(R"({"mesh": "Quad", "sharedMaterial": {"$ref": "materials/red.json"}})"),
               reader);
    EXPECT_EQ(renderer->GetMesh(), "Quad");
    // Compares addresses: the renderer holds the very material from the map and not a copy of it.
    EXPECT_EQ(renderer->GetSharedMaterial().Get(), material.get());

    auto camera = std::make_shared<Camera>();
    ObjectFields::Read(*camera, nlohmann::json::parse(R"({"orthographic": true, "fieldOfView": 40, "orthographicSize": 7.5,
                                                  "nearClipPlane": 0.1, "farClipPlane": 50, "depth": 2,
                                                  "backgroundColor": [0, 0, 0, 1], "isMain": true})"),
               reader);
    EXPECT_TRUE(camera->IsOrthographic());
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 40.0f);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 7.5f);
    EXPECT_FLOAT_EQ(camera->GetNearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(camera->GetFarClipPlane(), 50.0f);
    EXPECT_FLOAT_EQ(camera->GetDepth(), 2.0f);
    EXPECT_EQ(camera->GetBackgroundColor(), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(camera->IsMain());
}

TEST_F(RenderTypesTest, WrongMaterialPropertiesFailWithTheirPath)
{
    struct Case {
        const char* json;
        const char* path;
        const char* fragment;
    };
    // The path leads to the innermost wrong value. A colour with three numbers is reported at the
    // colour itself, but a text among four numbers is reported at its index, 2.
    const Case cases[] = {
        {R"({"colors": [1, 0, 0, 1]})", "/colors", "expected an object of named values"},
        {R"({"colors": {"_BaseColor": [1, 0, 0]}})", "/colors/_BaseColor", "expected an array of 4 numbers"},
        {R"({"colors": {"_BaseColor": [1, 0, "red", 1]}})", "/colors/_BaseColor/2", "expected a number"},
        {R"({"floats": {"_Glow": "bright"}})", "/floats/_Glow", "expected a number"},
    };
    for (const Case& c : cases) {
        Material material;
        try {
            ObjectFields::Read(material, nlohmann::json::parse(c.json), reader);
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const ContentError& error) {
            // The file name is the one the reader was constructed with; nothing is read from disk.
            EXPECT_EQ(error.File(), "render.json");
            EXPECT_EQ(error.JsonPath(), c.path) << c.json;
            EXPECT_NE(error.Message().find(c.fragment), std::string::npos) << error.what();
        }
    }
}

TEST_F(RenderTypesTest, MaterialPropertiesAreWrittenBackAsNamedValues)
{
    // Writing needs some writer, but colours and floats hold no references, so answering null for
    // them is enough.
    class NoReferences : public ContentWriter {
    public:
        nlohmann::json WriteReference(const Object*) override { return nullptr; }
    } writer;
    Material material;
    material.SetFloat("_Glow", 0.5f);
    const TypeInfo& type = material.GetTypeInfo();
    // The field works on an untyped instance, which InstanceOf obtains from the material. The base
    // colour appears although the test never set it, because the default is stored like any other
    // named colour.
    EXPECT_EQ(type.FindField("colors")->Write(type.InstanceOf(material), writer),
              nlohmann::json::parse(R"({"_BaseColor": [1.0, 1.0, 1.0, 1.0]})"));
    EXPECT_EQ(type.FindField("floats")->Write(type.InstanceOf(material), writer),
              nlohmann::json::parse(R"({"_Glow": 0.5})"));
}

} // namespace
} // namespace Tarnwick::Engine
