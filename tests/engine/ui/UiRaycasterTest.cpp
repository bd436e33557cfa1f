/*
 * Checks which UI element takes a press when several lie under the same point. The fixture stacks
 * a blocking panel over a button; tests rearrange the two, then either tap the button's centre
 * through the headless backend and count its clicks, or ask UiRaycaster::TopmostBlockingAt
 * directly. Between them they cover sibling order, the sorting order of two canvases, elements
 * that are switched off, and a panel that blocks the whole screen.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"

#include <functional>

namespace Tarnwick::Engine {
namespace {

// A button in the middle of the screen (440..640 x 910..1010) and a panel over the whole screen,
// drawn after it (a later sibling), so that the panel covers the button.
class UiRaycasterTest : public UiFixture {
public: // the table's arrangements reach the elements through the fixture
    UiRaycasterTest()
    {
        buttonRect = &AddElement("Button");
        buttonRect->SetSizeDelta({200, 100});
        button = buttonRect->GetSceneObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        panel = &AddElement("Panel");
        panel->SetAnchors({0, 0}, {1, 1});
        panel->SetSizeDelta({0, 0});
        panel->SetBlocksPointer(true);
        app.RunFrames(1);
    }

    // Taps the middle of the 1080 x 1920 screen, which is also the button's centre, and returns
    // the clicks of this tap alone. The press is set for the coming frame and the release for the
    // one after; three frames are run so that both are handled before the count is read.
    int TapButton()
    {
        clicks = 0;
        const int frame = backend.NextFrame();
        backend.PressAt(frame, {540, 960});
        backend.ReleaseAt(frame + 1);
        app.RunFrames(3);
        return clicks;
    }

    UiRect* buttonRect = nullptr;
    Button* button = nullptr;
    UiRect* panel = nullptr;
    int clicks = 0;
};

TEST_F(UiRaycasterTest, AButtonUnderABlockingPanelDoesNotFire)
{
    struct Case {
        const char* name;
        std::function<void(UiRaycasterTest&)> arrange;
        int clicks;
    };
    const Case cases[] = {
        {"covered by the blocking panel", [](UiRaycasterTest&) {}, 0},
        {"the panel does not block", [](UiRaycasterTest& t) { t.panel->SetBlocksPointer(false); }, 1},
        {"the panel is hidden", [](UiRaycasterTest& t) { t.panel->GetSceneObject().SetActive(false); }, 1},
        {"the panel's rectangle is off", [](UiRaycasterTest& t) { t.panel->SetEnabled(false); }, 1},
        {"the panel lies elsewhere",
         [](UiRaycasterTest& t) {
             // Both anchors sit in one corner, so the panel is 300 x 300 there and ends well short
             // of the button, which starts at x 440.
             t.panel->SetAnchors({0, 0}, {0, 0});
             t.panel->SetSizeDelta({300, 300});
         },
         1},
        {"the button is in the panel",
         [](UiRaycasterTest& t) { t.buttonRect->GetTransform().SetParent(&t.panel->GetTransform(), false); }, 1},
        {"the panel is drawn first",
         [](UiRaycasterTest& t) { t.panel->GetTransform().SetSiblingIndex(0); }, 1},
    };
    for (const Case& c : cases) {
        UiRaycasterTest& self = *this;
        c.arrange(self);
        EXPECT_EQ(TapButton(), c.clicks) << c.name;
        // Back to the covered arrangement for the next case.
        buttonRect->GetTransform().SetParent(&canvasObject->GetTransform(), false);
        // Every property that some row changes is put back, whichever row has just run, so a new
        // row that changes something else needs its own line here. The two indices put the button
        // before the panel again.
        buttonRect->GetTransform().SetSiblingIndex(0);
        panel->GetTransform().SetSiblingIndex(1);
        panel->SetAnchors({0, 0}, {1, 1});
        panel->SetSizeDelta({0, 0});
        panel->SetBlocksPointer(true);
        panel->SetEnabled(true);
        panel->GetSceneObject().SetActive(true);
    }
}

TEST_F(UiRaycasterTest, TheCanvasOfTheHigherSortingOrderWinsWhateverTheSceneOrder)
{
    SceneObject& overlayObject = World().CreateObject("Overlay Canvas");
    UiCanvas* overlay = overlayObject.AddComponent<UiCanvas>();
    panel->GetTransform().SetParent(&overlayObject.GetTransform(), false);
    // The button's canvas comes first in the scene; the panel's canvas draws over it only when its
    // order is not lower.
    const struct {
        int order;
        int clicks;
    } cases[] = {{1, 0}, {0, 0}, {-1, 1}};
    for (const auto& c : cases) {
        overlay->SetSortingOrder(c.order);
        EXPECT_EQ(TapButton(), c.clicks) << "overlay order " << c.order;
        // The expected element follows from the clicks: none means the panel is on top, as at
        // orders 1 and 0, and one means the button is, as at order -1.
        EXPECT_EQ(UiRaycaster::TopmostBlockingAt({540, 960}), c.clicks == 0 ? panel : buttonRect);
    }
    overlay->SetEnabled(false);
    EXPECT_EQ(TapButton(), 1) << "a canvas that is off draws nothing and blocks nothing";
}

TEST_F(UiRaycasterTest, ButtonsBlockTooAndOnlyBlockingElementsAreFound)
{
    panel->SetBlocksPointer(false);
    EXPECT_EQ(UiRaycaster::TopmostBlockingAt({540, 960}), buttonRect);
    EXPECT_EQ(UiRaycaster::TopmostBlockingAt({100, 100}), nullptr) << "the panel does not block";
    button->SetInteractable(false);
    EXPECT_EQ(UiRaycaster::TopmostBlockingAt({540, 960}), buttonRect) << "a greyed-out button still covers";
    // Switching the Button component off leaves its rectangle on, yet the rectangle stops
    // blocking, so here the blocking comes from the component.
    button->SetEnabled(false);
    EXPECT_EQ(UiRaycaster::TopmostBlockingAt({540, 960}), nullptr);
}

TEST_F(UiRaycasterTest, AModalPanelAtTheSideTakesPressesAllOverTheScreen)
{
    // The panel shrinks to a strip along the right edge, away from the button.
    panel->SetAnchors({1, 0}, {1, 1});
    // Pivoted on its right edge, the strip covers x 780 to 1080 at full height, while the button
    // ends at x 640.
    panel->SetPivot({1, 0.5f});
    panel->SetSizeDelta({300, 0});
    EXPECT_EQ(TapButton(), 1) << "a panel that only blocks its own rectangle leaves the button free";
    panel->SetBlocksScreen(true);
    EXPECT_EQ(UiRaycaster::TopmostBlockingAt({100, 100}), panel);
    EXPECT_EQ(TapButton(), 0) << "a modal panel takes the press wherever it lands";
    SceneObject& inside = panel->GetSceneObject();
    UiRect& close = AddElement("Close", &inside);
    close.GetSceneObject().AddComponent<Button>();
    EXPECT_EQ(UiRaycaster::TopmostBlockingAt(close.GetScreenRect().Center()), &close) << "its own buttons still work";
    inside.SetActive(false);
    EXPECT_EQ(TapButton(), 1) << "a hidden modal panel blocks nothing";
}

} // namespace
} // namespace Tarnwick::Engine
