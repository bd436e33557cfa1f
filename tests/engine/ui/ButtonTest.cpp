/*
 * Drives a Button with scripted pointer events on a headless backend and checks when it clicks,
 * how it looks while held and when it lets go. The fixture puts an Image and a Button on one
 * object and counts clicks through a listener. Each test schedules presses, moves and releases at
 * frame numbers counted from the backend's next frame, then runs frames up to a chosen one and
 * reads the button's state. Events have to be scheduled before their frame is run.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

namespace Tarnwick::Engine {
namespace {

class ButtonTest : public UiFixture {
protected:
    ButtonTest()
    {
        UiRect& rect = AddElement("Button");
        rect.SetSizeDelta({200, 100}); // 440..640 x 910..1010
        image = rect.GetSceneObject().AddComponent<Image>();
        image->SetColor({0.5f, 1.0f, 1.0f, 1.0f});
        button = rect.GetSceneObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        app.RunFrames(1); // the button starts
    }

    // Runs frames until `frame` (a frame number of the backend) is done.
    void RunUntil(int frame) { app.RunFrames(frame - backend.NextFrame() + 1); }

    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenThePressStartsAndEndsOnIt)
{
    struct Step {
        // Counted from the case's start frame, so cases can follow one another in the same
        // application.
        int frame;
        char action; // p press, m move, r release
        glm::vec2 at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int clicks;
    };
    const glm::vec2 inside{540, 960};
    const glm::vec2 outside{100, 100};
    // The button covers x from 440 up to but not including 640, so a press at x = 640 misses it.
    const Case cases[] = {
        {"press and release on it", {{1, 'p', inside}, {3, 'r', {}}}, 1},
        {"a tap inside one frame", {{1, 'p', inside}, {1, 'r', {}}}, 1},
        {"slides off before the release", {{1, 'p', inside}, {2, 'm', outside}, {3, 'r', {}}}, 0},
        {"slides off and back", {{1, 'p', inside}, {2, 'm', outside}, {3, 'm', inside}, {4, 'r', {}}}, 1},
        {"starts elsewhere", {{1, 'p', outside}, {2, 'm', inside}, {3, 'r', {}}}, 0},
        {"on the edge, just outside", {{1, 'p', {640, 960}}, {2, 'r', {}}}, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        const int start = backend.NextFrame();
        for (const Step& step : c.steps) {
            if (step.action == 'p') {
                backend.PressAt(start + step.frame, step.at);
            } else if (step.action == 'm') {
                backend.MoveTo(start + step.frame, step.at);
            } else {
                backend.ReleaseAt(start + step.frame);
            }
        }
        // The latest step in the table falls on start + 4, so one more frame leaves nothing
        // pending for the next case.
        RunUntil(start + 5);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_FALSE(button->IsPressed()) << c.name;
    }
}

TEST_F(ButtonTest, ShowsThePressWhileHeldAndRestoresAfter)
{
    button->SetPressedTint({0.5f, 0.5f, 0.5f, 1.0f});
    button->SetPressedScale(0.9f);
    const int start = backend.NextFrame();
    backend.PressAt(start, {540, 960});
    backend.MoveTo(start + 1, {100, 100});
    backend.MoveTo(start + 2, {540, 960});
    backend.ReleaseAt(start + 3);

    RunUntil(start);
    EXPECT_TRUE(button->IsPressed());
    // The tint multiplies the image's own colour: 0.5 x 0.5 = 0.25 for red, 1.0 x 0.5 = 0.5 for
    // green and blue.
    EXPECT_EQ(image->GetColor(), glm::vec4(0.25f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(button->GetTransform().GetLocalScale(), glm::vec3(0.9f));
    RunUntil(start + 1); // off the button: shown released, still tracking
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->GetColor(), glm::vec4(0.5f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(button->GetTransform().GetLocalScale(), glm::vec3(1.0f));
    RunUntil(start + 2);
    EXPECT_TRUE(button->IsPressed());
    RunUntil(start + 3);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->GetColor(), glm::vec4(0.5f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(button->GetTransform().GetLocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ANonInteractableOrDisabledButtonIgnoresThePointer)
{
    const int start = backend.NextFrame();
    backend.PressAt(start, {540, 960});
    RunUntil(start);
    ASSERT_TRUE(button->IsPressed());
    button->SetInteractable(false); // in the middle of a press: it lets go at once
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(button->GetTransform().GetLocalScale(), glm::vec3(1.0f));
    // This release belongs to the press that was already dropped, and the press and release after
    // it come while the button is not interactable; neither may count as a click.
    backend.ReleaseAt(start + 1);
    backend.PressAt(start + 2, {540, 960});
    backend.ReleaseAt(start + 3);
    RunUntil(start + 3);
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    backend.PressAt(start + 4, {540, 960});
    RunUntil(start + 4);
    // No frame runs between this and the checks, so disabling has to undo the press and its tint
    // by itself.
    button->SetEnabled(false);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->GetColor(), glm::vec4(0.5f, 1.0f, 1.0f, 1.0f));
    backend.ReleaseAt(start + 5);
    RunUntil(start + 5);
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace Tarnwick::Engine
