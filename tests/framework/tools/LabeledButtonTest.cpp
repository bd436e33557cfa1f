/*
 * Exercises the labelled buttons from a tap on the screen down to the listeners it reaches. A
 * headless application loads a scene written as JSON, and the tests work on the same button from
 * two sides: the component's own methods, and the click list of the engine Button beneath it. The
 * component's forwarding to _onClick is one entry in that click list, next to listeners added by
 * others, and several tests pin which entries survive disabling, enabling and removal. Missing
 * references, and references filled in by the edit refresh, are tested on objects built by hand.
 */
#include "framework/tools/LabeledButton.h"

#include "engine/callbacks/Delegate.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "framework/tools/LabeledRichTextButton.h"
#include "framework/tools/ToolTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {
namespace {

using Listener = ILabeledButton::ClickListener;

// Counts the clicks that reach it. AsListener() builds a new listener on each call, but listeners
// bound to the same counter and method count as the same one, which is why a removal can be
// written with a fresh one. The listener holds only a pointer to the counter, so the counter must
// outlive any click that may still reach it.
struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
    Listener AsListener() { return Listener::Bind<&Counter::Hit>(this); }
};

// "Play" is a LabeledButton whose own _onClick, wired in content, writes "Go" on its label;
// "Shop" is a LabeledRichTextButton. Both sit in the middle of a 1080 x 1920 screen.
constexpr const char* MenuScene = R"({"$type": "Scene", "objects": [
  {"name": "Canvas", "components": [{"$type": "UiCanvas"}], "children": [
    {"name": "Play", "$id": "play", "components": [
      {"$type": "UiRect", "sizeDelta": [200, 100]},
      {"$type": "Button"},
      {"$type": "LabeledButton", "$id": "labeled", "_button": {"$ref": "#play"}, "_label": {"$ref": "#playText"},
       "_onClick": {"entries": [{"target": {"$ref": "#labeled"}, "method": "SetLabelText", "mode": "string", "value": "Go"}]}}
    ], "children": [
      {"name": "Text", "$id": "playText", "components": [{"$type": "UiRect"}, {"$type": "TextLabel", "text": "Play"}]}
    ]},
    {"name": "Shop", "$id": "shop", "components": [
      {"$type": "Button"},
      {"$type": "LabeledRichTextButton", "_button": {"$ref": "#shop"}, "_label": {"$ref": "#shopText"}}
    ], "children": [
      {"name": "Text", "$id": "shopText", "components": [{"$type": "TextLabel", "text": "<b>Shop</b>"}]}
    ]}
  ]}
]})";

// Loads the menu scene anew for each test and keeps plain pointers to its parts. The scene owns
// those parts, so the pointers hold only while it stays loaded.
class LabeledButtonTest : public ::testing::Test {
protected:
    // The types must be registered before the constructor loads a scene that names them by
    // "$type".
    static void SetUpTestSuite() { RegisterToolTypes(); }

    LabeledButtonTest()
    {
        // The file has to be in place before LoadScene looks for it by name. The scene can be used
        // as soon as that call returns, so the lookups below need no frame to run first.
        folder.Write("scenes/Menu.json", MenuScene);
        app.Scenes().LoadScene("Menu");
        Engine::Scene& menu = *app.Scenes().GetActiveScene();
        playObject = menu.FindObject("Play");
        play = playObject->GetComponent<LabeledButton>();
        playButton = playObject->GetComponent<Engine::Button>();
        shop = menu.FindObject("Shop")->GetComponent<LabeledRichTextButton>();
        shopButton = menu.FindObject("Shop")->GetComponent<Engine::Button>();
        // Joins the entry wired in content on the same _onClick list, so a click that is forwarded
        // both raises this count and sets the label to "Go".
        play->OnClick().AddListener([this] { ++designerClicks; });
    }

    // What a click on the button does: invoke its click list.
    void ClickPlay() { playButton->onClick.Invoke(); }

    // The folder and the backend come before `app`, which is built from them; members are
    // destroyed in reverse order, so the application goes first.
    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    Engine::Application app{backend, folder.Path()};
    Engine::SceneObject* playObject = nullptr;
    LabeledButton* play = nullptr;
    Engine::Button* playButton = nullptr;
    LabeledRichTextButton* shop = nullptr;
    Engine::Button* shopButton = nullptr;
    // Counts runs of Play's _onClick list, not clicks on its button, so it stands still while the
    // forwarding is off.
    int designerClicks = 0;
};

TEST_F(LabeledButtonTest, ATapRunsTheWiredClickList)
{
    app.RunFrames(1); // the button starts
    const int frame = backend.NextFrame();
    backend.PressAt(frame, {540, 960});
    backend.ReleaseAt(frame);
    app.RunFrames(2); // a tap inside one frame: pressed in it, released in the next
    EXPECT_EQ(designerClicks, 1);
    // "Go" comes only from the entry wired in the scene, so this proves that the content's call
    // ran as well as the listener added in C++.
    EXPECT_EQ(play->LabelText(), "Go");
}

TEST_F(LabeledButtonTest, TheLabelTextAndInteractabilityGoThroughTheParts)
{
    EXPECT_EQ(play->LabelText(), "Play");
    play->SetLabelText("Start");
    // Read from the child label itself, so the setter is shown to reach the component that draws
    // the text.
    EXPECT_EQ(playObject->GetComponentInChildren<Engine::TextLabel>()->GetText(), "Start");
    EXPECT_TRUE(play->IsInteractable());
    play->SetIsInteractable(false);
    EXPECT_FALSE(playButton->IsInteractable());
    EXPECT_FALSE(play->IsInteractable());

    // The markup comes back as written, tags included.
    EXPECT_EQ(shop->LabelText(), "<b>Shop</b>");
    shop->SetLabelText("<i>Sale</i>");
    EXPECT_EQ(shop->LabelText(), "<i>Sale</i>");
}

TEST_F(LabeledButtonTest, ListenersHearClicksUntilRemoved)
{
    Counter counter;
    Counter other;
    // The same listener is added twice on purpose: registrations are not merged, so one click
    // gives `counter` two hits and `other` one.
    play->AddOnCLickListener(counter.AsListener());
    play->AddOnCLickListener(counter.AsListener());
    play->AddOnCLickListener(other.AsListener());
    ClickPlay();
    EXPECT_EQ(counter.hits, 2);
    EXPECT_EQ(other.hits, 1);
    EXPECT_EQ(designerClicks, 1);

    play->RemoveOnClickListener(counter.AsListener()); // every registration of it
    play->RemoveOnClickListener(Counter().AsListener()); // one never added: nothing
    ClickPlay();
    EXPECT_EQ(counter.hits, 2);
    // The removal matches on the bound object too: `other` uses the same method and is still
    // called.
    EXPECT_EQ(other.hits, 2);
    EXPECT_EQ(designerClicks, 2);
}

// Disabling takes out only the component's own forwarding to _onClick: listeners that others
// added, through the component or to the button directly, still hear clicks after the button
// is hidden and shown again.
TEST_F(LabeledButtonTest, DisablingStopsOnlyTheOwnClickListAndKeepsOtherListeners)
{
    Counter counter;
    int direct = 0;
    play->AddOnCLickListener(counter.AsListener());
    playButton->onClick.AddListener([&direct] { ++direct; });

    play->SetEnabled(false);
    ClickPlay();
    EXPECT_EQ(designerClicks, 0);
    // The label would read "Go" if the entry wired in content had run.
    EXPECT_EQ(play->LabelText(), "Play");
    EXPECT_EQ(counter.hits, 1);
    EXPECT_EQ(direct, 1);

    // The extra round of enabling and disabling would leave two forwardings behind if enabling
    // added one without disabling taking it out.
    play->SetEnabled(true);
    play->SetEnabled(false);
    play->SetEnabled(true);
    ClickPlay();
    EXPECT_EQ(designerClicks, 1); // once: enabling again does not stack the forwarding
    EXPECT_EQ(counter.hits, 2);
    EXPECT_EQ(direct, 2);

    // Hiding and showing the whole object must also end with a single forwarding: the count goes
    // from 1 to 2, not to 3.
    playObject->SetActive(false);
    playObject->SetActive(true);
    ClickPlay();
    EXPECT_EQ(designerClicks, 2);
    EXPECT_EQ(counter.hits, 3);
}

TEST_F(LabeledButtonTest, RemovingAllListenersKeepsTheOwnClickListWired)
{
    Counter counter;
    int direct = 0;
    play->AddOnCLickListener(counter.AsListener());
    playButton->onClick.AddListener([&direct] { ++direct; });

    // Empties the button's whole click list, including the listener added to the button directly,
    // and leaves the forwarding wired.
    play->RemoveAllOnClickListeners();
    ClickPlay();
    EXPECT_EQ(counter.hits, 0);
    EXPECT_EQ(direct, 0);
    EXPECT_EQ(designerClicks, 1);
    // The one listener left is the forwarding to _onClick.
    EXPECT_EQ(playButton->onClick.ListenerCount(), 1u);

    // Disabled, nothing is wired again; enabled later, the forwarding comes back once.
    play->SetEnabled(false);
    // Disabling has already taken the forwarding out, so this call must leave the list empty and
    // not wire it back behind a disabled component.
    play->RemoveAllOnClickListeners();
    EXPECT_EQ(playButton->onClick.ListenerCount(), 0u);
    play->SetEnabled(true);
    ClickPlay();
    EXPECT_EQ(designerClicks, 2);
}

TEST_F(LabeledButtonTest, TheRichTextButtonHasListenersButNoEnableHandling)
{
    Counter counter;
    shop->AddOnCLickListener(counter.AsListener());
    // Unlike LabeledButton, this component has nothing that reacts to being disabled, and the
    // listener on the button still hears the click.
    shop->SetEnabled(false);
    shopButton->onClick.Invoke();
    EXPECT_EQ(counter.hits, 1);
    shop->RemoveOnClickListener(counter.AsListener());
    shopButton->onClick.Invoke();
    EXPECT_EQ(counter.hits, 1);

    shop->AddOnCLickListener(counter.AsListener());
    shop->RemoveAllOnClickListeners();
    // There is no forwarding of its own to keep here, so the count drops to 0 where a
    // LabeledButton that is enabled would leave 1.
    EXPECT_EQ(shopButton->onClick.ListenerCount(), 0u);
}

TEST_F(LabeledButtonTest, MissingPartsAreReported)
{
    Engine::SceneObject& bare = app.Scenes().GetActiveScene()->CreateObject("Bare");
    // The capture has to exist before the component is added, because the first error is logged
    // during AddComponent.
    Engine::LogCapture capture;
    LabeledButton* button = bare.AddComponent<LabeledButton>();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                                 "LabeledButton on \"Bare\" cannot forward its clicks to _onClick: _button is not set"));

    // Without its parts the component answers with neutral values, an empty text and not
    // interactable, and logs an error for the calls that cannot do their work.
    EXPECT_EQ(button->LabelText(), "");
    button->SetLabelText("Hi");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "cannot show the text \"Hi\": _label is not set"));
    EXPECT_FALSE(button->IsInteractable());
    button->SetIsInteractable(true);
    Counter counter;
    button->AddOnCLickListener(counter.AsListener());
    button->RemoveOnClickListener(counter.AsListener());
    button->RemoveAllOnClickListeners();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "cannot add a click listener: _button is not set"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "cannot remove a click listener: _button is not set"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "cannot remove its click listeners: _button is not set"));

    // An empty listener is a caller's mistake and throws, whereas a missing part is only logged.
    // `play` has its button set, so the missing reference cannot be the cause here.
    EXPECT_THROW(play->AddOnCLickListener(Listener()), std::invalid_argument);
}

// Runs without the fixture, so it registers the types itself and builds its scene in code, with
// neither _button nor _label set.
TEST(LabeledButtonEditTest, TheRefreshFindsAMissingButtonAndLabel)
{
    RegisterToolTypes();
    Engine::Scene store("Store", Engine::Scene::Mode::Template);
    Engine::SceneObject& object = store.CreateObject("Play");
    Engine::Button* button = object.AddComponent<Engine::Button>();
    Engine::SceneObject& child = store.CreateObject("Text");
    child.GetTransform().SetParent(&object.GetTransform());
    // The label's object is inactive, so the search has to look at hidden children as well.
    child.SetActive(false);
    Engine::TextLabel* label = child.AddComponent<Engine::TextLabel>();
    label->SetText("Play");
    LabeledButton* labeled = object.AddComponent<LabeledButton>();

    // Runs the type's edit step by hand; it looks for the button on the object itself and for the
    // label among its children.
    labeled->GetTypeInfo().RunOnEdit(*labeled);
    EXPECT_EQ(labeled->LabelText(), "Play");
    labeled->SetIsInteractable(false);
    // The change shows on `button`, so the refresh found this very component.
    EXPECT_FALSE(button->IsInteractable());

    // Set references are kept.
    Engine::SceneObject& other = store.CreateObject("Other");
    other.AddComponent<Engine::TextLabel>()->SetText("Other");
    // A second label is now below the object, yet the refresh must keep the first one because the
    // reference is already set.
    other.GetTransform().SetParent(&object.GetTransform());
    labeled->GetTypeInfo().RunOnEdit(*labeled);
    EXPECT_EQ(labeled->LabelText(), "Play");
}

} // namespace
} // namespace Tarnwick::Framework
