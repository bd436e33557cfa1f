/*
 * Checks how images and labels become the vertices, indices and batches of one UiDrawList, and how
 * a Sprite loads its picture. The fixture's helpers add elements to the shared canvas or a given
 * parent, then a test calls Build with the application's scenes and reads the list. Four vertices
 * stand for one quad, so vertex counts and the colour at multiples of four show what was drawn and
 * in which order. The sprite test works on real files in a temporary content folder.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiFixture.h"

#include "engine/log/LogCapture.h"

#include <fstream>

#include <memory>

namespace Tarnwick::Engine {
namespace {

class UiDrawListTest : public UiFixture {
protected:
    // Without a parent the element goes on the fixture's canvas.
    Image& AddImage(const std::string& name, glm::vec4 color, SceneObject* parent = nullptr)
    {
        UiRect& rect = AddElement(name, parent);
        auto* image = rect.GetSceneObject().AddComponent<Image>();
        image->SetColor(color);
        return *image;
    }

    TextLabel& AddLabel(const std::string& text, SceneObject* parent = nullptr)
    {
        UiRect& rect = AddElement(text, parent);
        rect.SetSizeDelta({400, 100});
        auto* label = rect.GetSceneObject().AddComponent<TextLabel>();
        label->SetText(text);
        return *label;
    }

    std::shared_ptr<Sprite> MakeSprite()
    {
        auto sprite = std::make_shared<Sprite>();
        // Twice as wide as high, which the aspect ratio test relies on.
        sprite->SetImage(PixelImage(4, 2, 0x112233ffu));
        return sprite;
    }

    // Built repeatedly within a test, so each Build has to replace the earlier contents.
    UiDrawList list;
};

TEST_F(UiDrawListTest, FlatColoursAndTextShareOneBatchAndSpritesBreakIt)
{
    Image& button = AddImage("Button", {1, 0, 0, 1});
    AddLabel("Go", &button.GetSceneObject());
    AddImage("Second", {0, 1, 0, 1});
    AddLabel("Stop");
    list.Build(app.Scenes());
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].texture.kind, UiTexture::Kind::Atlas);
    // One quad for each image and one for each letter: 1 + 2 for "Go" + 1 + 4 for "Stop" = 8
    // quads, 32 vertices.
    EXPECT_EQ(list.Batches()[0].vertexCount, 4u * (1 + 2 + 1 + 4));
    // Drawing order: the button, then its label, then the next image.
    EXPECT_EQ(list.Vertices()[0].color, glm::vec4(1, 0, 0, 1));
    // The button takes vertices 0 to 3 and the two letters 4 to 11, so the second image starts at
    // 12. Black is the label's colour when none is set.
    EXPECT_EQ(list.Vertices()[4].color, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(list.Vertices()[12].color, glm::vec4(0, 1, 0, 1));
    // A flat quad samples the solid corner.
    EXPECT_EQ(list.Vertices()[0].uv, glm::vec2(0, 0));

    auto sprite = MakeSprite();
    AddImage("Icon", {1, 1, 1, 1}).SetSprite(sprite);
    AddImage("After", {0, 0, 1, 1});
    list.Build(app.Scenes());
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[1].texture.kind, UiTexture::Kind::Sprite);
    EXPECT_EQ(list.Batches()[1].texture.sprite, sprite.get());
    // A flat image after the sprite has no text in its batch to borrow an atlas from, so it gets
    // the white texture.
    EXPECT_EQ(list.Batches()[2].texture.kind, UiTexture::Kind::White);
    EXPECT_EQ(list.Batches()[1].firstVertex, list.Batches()[0].vertexCount);
}

TEST_F(UiDrawListTest, CanvasesDrawInSortingOrderAndHiddenElementsNotAtAll)
{
    SceneObject& overlay = World().CreateObject("Overlay");
    overlay.AddComponent<UiCanvas>()->SetSortingOrder(5);
    // Added before the image below it, so the final order can come from the sorting order and not
    // from creation.
    AddImage("On top", {0, 0, 1, 1}, &overlay);
    AddImage("Below", {1, 0, 0, 1});
    AddImage("Hidden", {0, 1, 0, 1}).GetSceneObject().SetActive(false);
    AddImage("Disabled", {0, 1, 0, 1}).SetEnabled(false);
    AddImage("Clear", {0, 1, 0, 0});
    list.Build(app.Scenes());
    // Two quads are left: the inactive, the disabled and the fully transparent image add no
    // vertices.
    ASSERT_EQ(list.Vertices().size(), 8u);
    EXPECT_EQ(list.Vertices()[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list.Vertices()[4].color, glm::vec4(0, 0, 1, 1));

    // A canvas inside another draws once, in its own order.
    overlay.GetTransform().SetParent(&canvasObject->GetTransform());
    list.Build(app.Scenes());
    // Drawing the inner canvas both by itself and as a child would give 12.
    EXPECT_EQ(list.Vertices().size(), 8u);

    canvas->SetEnabled(false);
    list.Build(app.Scenes());
    // Disabling the outer canvas removes its own image, while the nested canvas still draws its
    // four vertices.
    EXPECT_EQ(list.Vertices().size(), 4u);
}

TEST_F(UiDrawListTest, QuadsCoverTheirRectangleWithTheTextureTheRightWayUp)
{
    Image& image = AddImage("Icon", {1, 1, 1, 1});
    image.GetSceneObject().GetComponent<UiRect>()->SetSizeDelta({100, 50});
    auto sprite = MakeSprite();
    image.SetSprite(sprite);
    list.Build(app.Scenes());
    ASSERT_EQ(list.Vertices().size(), 4u);
    const UiVertex* v = list.Vertices().data();
    // The screen's centre is (540, 960), so 100 x 50 spans 490..590 and 935..985. Screen y grows
    // upwards but picture rows run down, hence v = 1 at the bottom.
    EXPECT_EQ(v[0].position, glm::vec2(490, 935)); // bottom left
    EXPECT_EQ(v[2].position, glm::vec2(590, 985)); // top right
    EXPECT_EQ(v[0].uv, glm::vec2(0, 1));           // the picture's last row at the bottom
    EXPECT_EQ(v[2].uv, glm::vec2(1, 0));
    EXPECT_EQ(list.Indices().size(), 6u);

    // Fitted without stretching: a 2:1 picture in a 100 x 100 square.
    image.GetSceneObject().GetComponent<UiRect>()->SetSizeDelta({100, 100});
    image.SetPreserveAspect(true);
    // The width limits the fit: 100 wide at 2:1 is 50 high, centred in 910..1010, which puts the
    // bottom at 960 - 25 = 935.
    EXPECT_EQ(image.GetDrawRect(), (PixelRect{{490, 935}, {100, 50}}));
}

TEST(SpriteTest, LoadsItsPictureFromTheContentFolderOrShowsAPlaceholder)
{
    RegisterEngineTypes();
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "sprites");
    PixelImage picture(3, 2, 0xff8000ffu);
    picture.SavePng(folder.Path() / "sprites" / "Dot.png");
    std::ofstream(folder.Path() / "sprites" / "Bad.png") << "not a png";
    HeadlessBackend backend;
    Application app(backend, folder.Path());

    struct Case {
        const char* texture;
        bool valid;
        const char* error;
    };
    const Case cases[] = {{"sprites/Dot.png", true, ""},
                          {"sprites/Missing.png", false, "cannot open"},
                          {"sprites/Bad.png", false, "cannot decode"},
                          {"../outside.png", false, "texture \"../outside.png\""},
                          {"", false, "no texture file"}};
    for (const Case& c : cases) {
        // A new capture for each case keeps the error counts apart.
        LogCapture log;
        Sprite sprite;
        sprite.SetTexture(c.texture);
        EXPECT_EQ(sprite.IsValid(), c.valid) << c.texture;
        if (c.valid) {
            EXPECT_EQ(sprite.Size(), glm::ivec2(3, 2));
            EXPECT_EQ(sprite.Image().At(2, 1), 0xff8000ffu);
            EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);
        } else {
            // The placeholder is opaque magenta, so a failed texture still yields a picture to
            // draw.
            EXPECT_EQ(sprite.Image().At(0, 0), 0xff00ffffu) << c.texture;
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.texture;
            // Another read after the failure; the result has to be remembered, or every use would
            // try the file and log again.
            sprite.Image();
            EXPECT_EQ(log.CountOf(LogLevel::Error), 1u) << "reported once";
        }
    }
}

} // namespace
} // namespace Tarnwick::Engine
