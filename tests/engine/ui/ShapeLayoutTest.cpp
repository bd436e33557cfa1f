#include "engine/ui/ShapeLayout.h"

#include "engine/platform/Screen.h"
#include "engine/ui/UiFixture.h"

#include <vector>

namespace Tarnwick::Engine {
namespace {

// A bar along the top of a portrait screen that becomes a column down the left of a landscape
// one, with three items: a label pinned to the bar's top left, a wide goal row that stretches
// across, and a button pinned to the top right.
class ShapeLayoutTest : public UiFixture {
protected:
    ShapeLayoutTest()
    {
        bar = &AddElement("Bar");
        bar->SetAnchors({0, 1}, {1, 1});
        bar->SetPivot({0.5f, 1});
        bar->SetSizeDelta({0, 300});
        bar->SetLandscape(UiPlacement{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {400, 0}});
        layout = bar->GetSceneObject().AddComponent<ShapeLayout>();
        layout->SetSpacing(10);
        layout->SetPadding({0, 0, 20, 0});
        label = &AddItem("Label", {0, 1}, {0, 1}, {0, 1}, {30, -20}, {300, 40});
        goals = &AddItem("Goals", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 150});
        button = &AddItem("Button", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {280, 80});
    }

    UiRect& AddItem(const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position,
                    glm::vec2 size)
    {
        UiRect& item = AddElement(name, &bar->GetSceneObject());
        item.SetAnchors(anchorMin, anchorMax);
        item.SetPivot(pivot);
        item.SetAnchoredPosition(position);
        item.SetSizeDelta(size);
        return item;
    }

    void TurnTo(int width, int height) { Screen::SetSize(width, height); }
    void TearDown() override { Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight); }

    UiRect* bar = nullptr;
    ShapeLayout* layout = nullptr;
    UiRect* label = nullptr;
    UiRect* goals = nullptr;
    UiRect* button = nullptr;
};

TEST_F(ShapeLayoutTest, APortraitScreenKeepsTheItemsAtTheirAnchors)
{
    EXPECT_FALSE(layout->PlacesChildren());
    EXPECT_EQ(bar->GetScreenRect(), (PixelRect{{0, 1620}, {1080, 300}}));
    EXPECT_EQ(label->GetScreenRect(), (PixelRect{{30, 1860}, {300, 40}}));
    EXPECT_EQ(goals->GetScreenRect(), (PixelRect{{20, 1640}, {1040, 150}}));
    EXPECT_EQ(button->GetScreenRect(), (PixelRect{{780, 1820}, {280, 80}}));
}

TEST_F(ShapeLayoutTest, ALandscapeScreenStacksTheItemsDownTheSideColumn)
{
    TurnTo(1920, 1080);
    EXPECT_TRUE(layout->PlacesChildren());
    EXPECT_EQ(bar->GetScreenRect(), (PixelRect{{0, 0}, {400, 1080}}));
    // Top to bottom from the padding, 10 apart, each its own height; centred across, the
    // stretching row spanning the column less its own 40.
    EXPECT_EQ(label->GetScreenRect(), (PixelRect{{50, 1020}, {300, 40}}));
    EXPECT_EQ(goals->GetScreenRect(), (PixelRect{{20, 860}, {360, 150}}));
    EXPECT_EQ(button->GetScreenRect(), (PixelRect{{60, 770}, {280, 80}}));

    // Turning back puts everything where it was.
    TurnTo(1080, 1920);
    EXPECT_EQ(button->GetScreenRect(), (PixelRect{{780, 1820}, {280, 80}}));
}

TEST_F(ShapeLayoutTest, AnItemAddedOrHiddenMovesTheOthersAlongTheColumn)
{
    TurnTo(1920, 1080);
    UiRect& back = AddItem("Back", {0, 1}, {0, 1}, {0, 1}, {20, -20}, {200, 60});
    EXPECT_EQ(back.GetScreenRect(), (PixelRect{{100, 700}, {200, 60}})) << "a new item joins the end of the column";
    label->GetSceneObject().SetActive(false);
    EXPECT_EQ(goals->GetScreenRect(), (PixelRect{{20, 910}, {360, 150}})) << "a hidden item leaves no gap";
    back.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(back.GetScreenRect(), (PixelRect{{100, 1000}, {200, 60}})) << "the column follows the child order";
}

TEST_F(ShapeLayoutTest, EachShapeTakesItsOwnArrangement)
{
    struct Case {
        ShapeLayout::Arrangement portrait;
        ShapeLayout::Arrangement landscape;
        glm::ivec2 screen;
        bool places;
    };
    const Case cases[] = {
        {ShapeLayout::Arrangement::Row, ShapeLayout::Arrangement::Column, {1080, 1920}, true},
        {ShapeLayout::Arrangement::Free, ShapeLayout::Arrangement::Free, {1920, 1080}, false},
        {ShapeLayout::Arrangement::Free, ShapeLayout::Arrangement::Column, {1000, 1000}, false}, // square: portrait
    };
    for (const Case& c : cases) {
        layout->SetPortrait(c.portrait);
        layout->SetLandscape(c.landscape);
        TurnTo(c.screen.x, c.screen.y);
        EXPECT_EQ(layout->PlacesChildren(), c.places) << c.screen.x << "x" << c.screen.y;
    }
    // A row on the portrait bar: left to right from the padding, `spacing` apart, each centred in
    // the bar's height less the padding's top.
    layout->SetPortrait(ShapeLayout::Arrangement::Row);
    TurnTo(1080, 1920);
    EXPECT_EQ(label->GetScreenRect().min.x, 0.0f);
    EXPECT_EQ(goals->GetScreenRect().min.x, 310.0f);
    EXPECT_EQ(button->GetScreenRect().Center().y, 1760.0f);
    layout->SetEnabled(false);
    EXPECT_EQ(button->GetScreenRect(), (PixelRect{{780, 1820}, {280, 80}})) << "a disabled layout places nothing";
}

TEST_F(ShapeLayoutTest, ALandscapeCanvasCanMeasureItsHeightInMoreUnits)
{
    TurnTo(1920, 1080);
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 1.0f);
    canvas->SetLandscapeReferenceShortSide(1350);
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 0.8f);
    EXPECT_EQ(bar->GetScreenRect().size, glm::vec2(320, 1080)) << "the column is 400 units wide";
    TurnTo(1080, 1920);
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 1.0f) << "portrait keeps its own reference";
}

} // namespace
} // namespace Tarnwick::Engine
