/*
 * Checks the JSON description of a running game: its frame, screen, scenes and stored values, and
 * single objects looked up by path or name. The fixture builds one small world of a canvas with a
 * button and a camera above two plain objects, and the tests compare the described positions and
 * boxes with numbers worked out from that layout. Descriptions are made anew on each call, so a
 * test can change the world and ask again.
 */
#include "engine/platform/RuntimeStatus.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Tarnwick::Engine {
namespace {

// A running game on a 1080 x 1920 screen: a canvas with a button bar, and a camera looking down
// at a piece from above.
class RuntimeStatusTest : public UiFixture {
protected:
    RuntimeStatusTest()
    {
        // An element added without a parent hangs under the canvas, so the full path of this one
        // is Canvas/Bar.
        SceneObject& bar = AddElement("Bar").GetSceneObject();
        UiRect& button = AddElement("Play Button", &bar);
        // The button is centred on the screen's middle, (540, 960), so it reaches 100 to each side
        // and 50 up and down.
        button.SetSizeDelta({200, 100}); // 440..640 x 910..1010
        UiRect& label = AddElement("Label", &button.GetSceneObject());
        label.GetSceneObject().AddComponent<TextLabel>()->SetText("Play");

        SceneObject& camera = World().CreateObject("Main Camera");
        camera.GetTransform().SetPosition({0, 10, 0});
        // A quarter turn about x takes +z to -y, so the camera looks straight down. From its
        // height of 10 it has Piece in the middle of its view and Above, at 20, behind it.
        camera.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        camera.AddComponent<Camera>()->SetMain(true);
        World().CreateObject("Piece").GetTransform().SetPosition({0, 0, 0});
        World().CreateObject("Above").GetTransform().SetPosition({0, 20, 0});
    }

    nlohmann::json Object(const std::string& path) { return RuntimeStatus::DescribeObject(app.Scenes(), path); }
};

TEST_F(RuntimeStatusTest, DescribesTheFrameTheScreenTheScenesAndTheStore)
{
    app.RunFrames(2);
    // One value of each kind that is compared below. 0.5 is exact in binary, so the float can be
    // compared with a double without a tolerance.
    const KeyValueMap stored{{"Count", 3}, {"Volume", 0.5f}, {"Name", std::string("Ann")},
                             {"Broken", std::numeric_limits<float>::quiet_NaN()}};
    const nlohmann::json status = RuntimeStatus::Describe(app, &stored);
    EXPECT_EQ(status["frame"], 3);
    EXPECT_EQ(status["screen"], nlohmann::json::array({1080, 1920}));
    EXPECT_EQ(status["store"]["Count"], 3);
    EXPECT_EQ(status["store"]["Volume"], 0.5);
    EXPECT_EQ(status["store"]["Name"], "Ann");
    EXPECT_TRUE(status["store"]["Broken"].is_string()) << "JSON has no NaN";
    EXPECT_TRUE(status["scenes"].is_array());
    // Without a store the key is still there and holds an empty object rather than null.
    EXPECT_EQ(RuntimeStatus::Describe(app, nullptr)["store"], nlohmann::json::object());
}

TEST_F(RuntimeStatusTest, FindsObjectsByPathOrByName)
{
    struct Case {
        const char* path;
        const char* found; // full path, or nullptr when nothing is found
    };
    // A text with a slash is a path: it starts at a root, and each further part must be a direct
    // child of the one before. A bare name is searched at any depth, which is how Label is found
    // three levels down. The trailing slash leaves an empty last part, and that matches nothing.
    const Case cases[] = {
        {"Canvas/Bar/Play Button", "Canvas/Bar/Play Button"},
        {"Play Button", "Canvas/Bar/Play Button"},
        {"Label", "Canvas/Bar/Play Button/Label"},
        {"Canvas/Play Button", nullptr}, // not a direct child
        {"Bar/Play Button", nullptr},    // Bar is not a root
        {"Canvas/Bar/", nullptr},
        {"Nothing", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const nlohmann::json object = Object(c.path);
        if (c.found == nullptr) {
            EXPECT_TRUE(object.is_null()) << c.path;
        } else {
            EXPECT_EQ(object["path"], c.found) << c.path;
        }
    }
}

TEST_F(RuntimeStatusTest, AUiElementShowsItsRectangleAndItsLabelsText)
{
    const nlohmann::json button = Object("Canvas/Bar/Play Button");
    // The point is the centre of the element, while the rectangle is its corner followed by its
    // size: 440 + 200 / 2 = 540 and 910 + 100 / 2 = 960.
    EXPECT_EQ(button["screen"], nlohmann::json::array({540.0, 960.0}));
    EXPECT_EQ(button["rect"], nlohmann::json::array({440.0, 910.0, 200.0, 100.0}));
    // The text belongs to the Label child; the button has no text component of its own.
    EXPECT_EQ(button["text"], "Play");
    EXPECT_EQ(button["active"], true);

    EXPECT_FALSE(Object("Bar").contains("text")) << "no label, no text";
    // Direct children only, so the Label inside the button does not appear here.
    EXPECT_EQ(Object("Canvas/Bar")["children"], nlohmann::json::array({"Play Button"}));
    EXPECT_EQ(Object("Label")["children"], nlohmann::json::array());
}

TEST_F(RuntimeStatusTest, ASceneObjectShowsWhereTheMainCameraSeesIt)
{
    const nlohmann::json piece = Object("Piece");
    // An object out of the camera's view has null here, so the type is checked before the elements
    // are read.
    ASSERT_TRUE(piece["screen"].is_array());
    EXPECT_NEAR(piece["screen"][0].get<float>(), 540.0f, 0.01f);
    EXPECT_NEAR(piece["screen"][1].get<float>(), 960.0f, 0.01f);
    EXPECT_FALSE(piece.contains("rect"));
    EXPECT_TRUE(Object("Above")["screen"].is_null()) << "behind the camera";
    EXPECT_EQ(RuntimeStatus::ScreenPointOf(World().FindObject("Piece")->GetTransform().GetPosition()), piece["screen"])
        << "a world point is shown where an object standing on it is";

    World().FindObject("Piece")->SetActive(false);
    // An inactive object can still be found and described; only its flag changes.
    EXPECT_EQ(Object("Piece")["active"], false);
}

TEST_F(RuntimeStatusTest, AnObjectThatDrawsMeshesGivesTheScreenBoxAroundThem)
{
    // Two unit cubes side by side under one parent, seen straight from above: the box spans both.
    SceneObject& group = World().CreateObject("Group");
    for (float x : {-1.0f, 1.0f}) {
        SceneObject& cube = World().CreateObject("Cube");
        cube.GetTransform().SetParent(&group.GetTransform());
        // Set after the parent, as a world position; the group stands at the origin. The cubes
        // then cover -1.5 to -0.5 and 0.5 to 1.5.
        cube.GetTransform().SetPosition({x, 0, 0});
        cube.AddComponent<MeshRenderer>()->SetMesh("Cube");
    }
    const nlohmann::json rect = Object("Group")["rect"];
    ASSERT_TRUE(rect.is_array());
    // The box is given as corner and size, so its centre is the corner plus half the size. It must
    // fall on the middle of the screen, as the cubes lie evenly around the camera's axis.
    const float centreX = rect[0].get<float>() + rect[2].get<float>() * 0.5f;
    const float centreY = rect[1].get<float>() + rect[3].get<float>() * 0.5f;
    EXPECT_NEAR(centreX, 540.0f, 0.5f);
    EXPECT_NEAR(centreY, 960.0f, 0.5f);
    // The expected ratio is 3 to 1; the bound of 2.5 leaves room for inexact projection.
    EXPECT_GT(rect[2].get<float>(), 2.5f * rect[3].get<float>()) << "three units wide (-1.5 to 1.5) by one deep, seen from above";

    group.GetTransform().GetChild(0)->GetSceneObject().SetActive(false);
    const nlohmann::json one = Object("Group")["rect"];
    // One cube is one unit wide instead of three, about a third of the earlier width and so well
    // under half.
    EXPECT_LT(one[2].get<float>(), 0.5f * rect[2].get<float>()) << "a hidden cube is left out";
    group.GetTransform().GetChild(1)->GetSceneObject().SetActive(false);
    // With no mesh left to draw, the key is left out altogether instead of being null.
    EXPECT_FALSE(Object("Group").contains("rect")) << "nothing drawn, no box";
}

TEST_F(RuntimeStatusTest, ChildrenOfOneNameAreToldApartByTheirPositions)
{
    SceneObject& hand = World().CreateObject("Hand");
    for (const float x : {-2.0f, 2.0f}) {
        SceneObject& tile = World().CreateObject("Tile");
        tile.GetTransform().SetParent(&hand.GetTransform(), false);
        tile.GetTransform().SetLocalPosition({x, 0.0f, 1.0f});
    }
    const nlohmann::json described = Object("Hand");
    // Both lists follow the order in which the children were added, so an index into one names the
    // same child in the other. That is what tells two tiles of the same name apart.
    EXPECT_EQ(described["children"], nlohmann::json::array({"Tile", "Tile"}));
    EXPECT_EQ(described["childPositions"], nlohmann::json::parse("[[-2.0, 0.0, 1.0], [2.0, 0.0, 1.0]]"));
}

} // namespace
} // namespace Tarnwick::Engine
