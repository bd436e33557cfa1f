/*
 * Checks where UiRect elements end up on screen, through anchors, pivots, parents, canvas scale
 * and HorizontalLayout. Tests set properties and read GetScreenRect straight away, without running
 * a frame, so results have to be up to date at every read. Rectangles are written as lower left
 * corner and size, with y upwards. Most tests use the fixture's 1080 x 1920 screen, where one unit
 * is one pixel; the canvas scale test builds an application for each screen size instead.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/UiFixture.h"

namespace Tarnwick::Engine {
namespace {

class UiRectTest : public UiFixture {};

TEST_F(UiRectTest, AnchorsPivotsAndOffsetsPlaceTheElement)
{
    struct Case {
        const char* name;
        // Where the anchors coincide on an axis, size is the element's size; where they differ, it
        // is added to the distance between them.
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        PixelRect expected; // on a 1080 x 1920 screen, one pixel per unit
    };
    // The top bar, traced: its width is 1080 - 80 = 1000, and the middle pivot puts the left edge
    // at 540 - 500 = 40. Its top is 1920 - 40 = 1880, and 150 of height puts the bottom at 1730.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {{440, 910}, {200, 100}}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {{20, 1790}, {200, 100}}},
        {"bottom right corner", {1, 0}, {1, 0}, {1, 0}, {-20, 30}, {200, 100}, {{860, 30}, {200, 100}}},
        {"stretched along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 150}, {{40, 1730}, {1000, 150}}},
        {"filling", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{0, 0}, {1080, 1920}}},
    };
    for (const Case& c : cases) {
        UiRect& rect = AddElement(c.name);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.position);
        rect.SetSizeDelta(c.size);
        EXPECT_EQ(rect.GetScreenRect(), c.expected) << c.name;
    }
}

TEST_F(UiRectTest, ChildrenAnchorToTheirParentAndFollowItsScale)
{
    UiRect& panel = AddElement("Panel");
    panel.SetSizeDelta({400, 200}); // centred: 340..740 x 860..1060
    UiRect& child = AddElement("Child", &panel.GetSceneObject());
    child.SetAnchors({1, 0}, {1, 0});
    child.SetPivot({1, 0});
    child.SetSizeDelta({100, 50});
    // Anchor and pivot are both the lower right corner, so the child's corner sits on the panel's
    // at (740, 860) and its left edge at 740 - 100 = 640.
    EXPECT_EQ(child.GetScreenRect(), (PixelRect{{640, 860}, {100, 50}}));

    // A plain object between them passes the parent's rectangle through.
    SceneObject& group = World().CreateObject("Group");
    group.GetTransform().SetParent(&panel.GetTransform());
    child.GetTransform().SetParent(&group.GetTransform());
    EXPECT_EQ(child.GetScreenRect(), (PixelRect{{640, 860}, {100, 50}}));

    // Scaling the panel about its centre moves and shrinks the child with it.
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(panel.GetScreenRect(), (PixelRect{{440, 910}, {200, 100}}));
    // The layout rectangle leaves out the panel's own scale, while the screen rectangle above is
    // halved about the centre (540, 960).
    EXPECT_EQ(panel.GetLayoutRect(), (PixelRect{{340, 860}, {400, 200}}));
    EXPECT_EQ(child.GetScreenRect(), (PixelRect{{540, 910}, {100, 50}}));
}

TEST(UiCanvasScaleTest, TheShortSideSetsTheScaleInEveryOrientation)
{
    struct Case {
        glm::ivec2 screen;
        float scale;
    };
    // The scale is the shorter side divided by 1080, for example 1440 / 1080 = 1.333333. The
    // longer side has no say, so 1920 and 2520 high screens give the same scale.
    const Case cases[] = {
        {{1080, 1920}, 1.0f},  // 9:16 portrait
        {{1080, 2520}, 1.0f},  // 9:21 portrait
        {{540, 960}, 0.5f},    // low density
        {{1440, 3200}, 1.333333f},
        {{1920, 1080}, 1.0f},  // landscape window
    };
    RegisterEngineTypes();
    for (const Case& c : cases) {
        TemporaryFolder folder;
        HeadlessBackend backend(c.screen);
        Application app(backend, folder.Path());
        // The application takes over the backend's screen size in its first frame, so this comes
        // before anything is measured.
        app.RunFrames(1);
        SceneObject& root = app.Scenes().PersistentScene().CreateObject("Canvas");
        root.AddComponent<UiCanvas>();
        SceneObject& object = app.Scenes().PersistentScene().CreateObject("Bar");
        object.GetTransform().SetParent(&root.GetTransform());
        auto* bar = object.AddComponent<UiRect>();
        bar->SetAnchors({0, 0}, {1, 0});
        bar->SetPivot({0.5f, 0});
        bar->SetAnchoredPosition({0, 60});
        bar->SetSizeDelta({-80, 150});
        EXPECT_NEAR(bar->GetScaleFactor(), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
        // The bar keeps its margins and height in units, spans the screen's width, hugs the bottom.
        const PixelRect rect = bar->GetScreenRect();
        // On 540 x 960 the scale is 0.5: the left edge is at 20, the width 540 - 40 = 500, the
        // bottom at 30 and the height 75. Only the margins scale, as the anchors already span real
        // pixels.
        EXPECT_NEAR(rect.min.x, 40 * c.scale, 1e-3f);
        EXPECT_NEAR(rect.size.x, static_cast<float>(c.screen.x) - 80 * c.scale, 1e-3f);
        EXPECT_NEAR(rect.min.y, 60 * c.scale, 1e-3f);
        EXPECT_NEAR(rect.size.y, 150 * c.scale, 1e-3f);
    }
}

class HorizontalLayoutTest : public UiFixture {
protected:
    HorizontalLayoutTest()
    {
        row = &AddElement("Row");
        row->SetSizeDelta({1000, 200}); // 40..1040 x 860..1060
        layout = row->GetSceneObject().AddComponent<HorizontalLayout>();
        // Different widths make a mix-up of children show in the positions.
        for (float width : {100.0f, 200.0f, 300.0f}) {
            UiRect& child = AddElement("Child", &row->GetSceneObject());
            child.SetSizeDelta({width, 100});
            children.push_back(&child);
        }
    }

    // The left edges in the order the children were added, so one comparison covers the whole row.
    std::vector<float> Lefts() const
    {
        std::vector<float> lefts;
        for (const UiRect* child : children) {
            lefts.push_back(child->GetScreenRect().min.x);
        }
        return lefts;
    }

    UiRect* row = nullptr;
    HorizontalLayout* layout = nullptr;
    std::vector<UiRect*> children;
};

TEST_F(HorizontalLayoutTest, PlacesChildrenInARowByAlignment)
{
    struct Case {
        HorizontalLayout::Alignment alignment;
        std::vector<float> lefts;
    };
    // 600 of width and 2 gaps of 50 in 1000 less 20 of padding on each side: 260 to spare.
    const Case cases[] = {{HorizontalLayout::Alignment::Start, {60, 210, 460}},
                          {HorizontalLayout::Alignment::Center, {190, 340, 590}},
                          {HorizontalLayout::Alignment::End, {320, 470, 720}}};
    layout->SetSpacing(50);
    // The first two values are the left and right padding, leaving 1000 - 40 = 960 for children
    // and gaps.
    layout->SetPadding({20, 20, 0, 0});
    // Start begins at 40 + 20 = 60, then 60 + 100 + 50 = 210 and 210 + 200 + 50 = 460. Center
    // shifts these by half the spare 260, which is 130, and End by all of it.
    for (const Case& c : cases) {
        layout->SetAlignment(c.alignment);
        EXPECT_EQ(Lefts(), c.lefts) << static_cast<int>(c.alignment);
    }
    // Centred vertically, each keeping its own size.
    EXPECT_EQ(children[1]->GetScreenRect().size, glm::vec2(200, 100));
    // The row is centred on y = 960, so a child 100 high starts at 960 - 50 = 910.
    EXPECT_EQ(children[1]->GetScreenRect().min.y, 910.0f);
}

TEST_F(HorizontalLayoutTest, ExpandingSharesTheWidthAndInactiveChildrenTakeNoRoom)
{
    layout->SetSpacing(50);
    layout->SetExpandWidth(true);
    // Two gaps leave 1000 - 100 = 900, or 300 for each child whatever its own width, so the lefts
    // step by 350 from 40.
    EXPECT_EQ(Lefts(), (std::vector<float>{40, 390, 740}));
    EXPECT_EQ(children[0]->GetScreenRect().size.x, 300.0f);

    children[1]->GetSceneObject().SetActive(false);
    // With the middle child inactive one gap goes too: (1000 - 50) / 2 = 475.
    EXPECT_EQ(children[0]->GetScreenRect().size.x, 475.0f);
    EXPECT_EQ(children[2]->GetScreenRect().min.x, 40.0f + 475.0f + 50.0f);

    // A disabled layout leaves the children to their anchors.
    layout->SetEnabled(false);
    // The child's own size of 100 x 100 comes back, centred on (540, 960), so the layout must not
    // have overwritten the size it was given.
    EXPECT_EQ(children[0]->GetScreenRect(), (PixelRect{{490, 910}, {100, 100}}));
}

} // namespace
} // namespace Tarnwick::Engine
