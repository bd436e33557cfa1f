/*
 * Covers a board spot's two visible behaviours, the highlight state with its three event lists and
 * the projection renderer that shows a colour, together with its bounds. A change of state fires
 * the new state's list, and enabling the component fires the current one again. The default
 * projection material and the bounds area come from the editor refresh, which therefore has to run
 * after the renderer is assigned. Tests that need no renderer use a bare spot that records its
 * events, and the last test loads a spot from JSON to see its stored state take effect.
 */
#include "game/board/BoardSpot.h"

#include "ItemTestScene.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/BoundsArea.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using State = BoardSpotHighlightState;

class BoardSpotTest : public Testing::ItemTestScene {
protected:
    // A spot whose three state lists write the state's name into `fired`.
    BoardSpot& NewRecordedSpot()
    {
        auto* spot = NewObject("spot").AddComponent<BoardSpot>();
        BoardSpotHighlightStateField& field = spot->GetHighlightStateField();
        // The listeners are added after the component, so nothing that fires while it is being
        // added gets recorded. They write through the fixture, which must outlive the spot's
        // events.
        field.GetOnNormal().AddListener([this] { fired.push_back("normal"); });
        field.GetOnHighlight().AddListener([this] { fired.push_back("highlight"); });
        field.GetOnInactive().AddListener([this] { fired.push_back("inactive"); });
        return *spot;
    }

    // A spot with a projection renderer showing `defaultMaterial` and a bounds area, as the
    // editor's refresh leaves it.
    BoardSpot& NewFurnishedSpot(const Engine::Ref<Engine::Material>& defaultMaterial)
    {
        Engine::SceneObject& object = NewObject("spot", {2, 0, 3});
        auto* renderer = object.AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(defaultMaterial);
        // The box is centred on the object with a size of 1, so in the world it lies around (2, 0,
        // 3).
        object.AddComponent<BoundsArea>()->SetBounds(Engine::Bounds(glm::vec3(0.0f), glm::vec3(1.0f)));
        auto* spot = object.AddComponent<BoardSpot>();
        // Must come before the refresh, which takes the renderer's current material as the default
        // that a reset goes back to.
        SetField(*spot, "_projectionRenderer", Engine::Ref<Engine::MeshRenderer>(renderer));
        spot->RefreshFromEditor();
        return *spot;
    }

    // Shared by all the recorded spots of a test, so it has to be cleared before a new sequence is
    // measured.
    std::vector<std::string> fired;
};

// `writes` must hold at least one state, because the test reads its last element.
struct StateCase {
    const char* name;
    std::vector<State> writes;
    std::vector<std::string> fired;
};

TEST_F(BoardSpotTest, EachChangeFiresExactlyTheNewStatesList)
{
    // A new spot starts in NORMAL, so writing NORMAL is no change. In the last case five writes
    // give four events, because the second INACTIVE repeats the first.
    const StateCase cases[] = {
        {"writing the initial state fires nothing", {State::NORMAL}, {}},
        {"one change", {State::HIGHLIGHT}, {"highlight"}},
        {"the same state twice fires once", {State::HIGHLIGHT, State::HIGHLIGHT}, {"highlight"}},
        {"every state in turn", {State::HIGHLIGHT, State::INACTIVE, State::NORMAL}, {"highlight", "inactive", "normal"}},
        {"any state to any other", {State::INACTIVE, State::INACTIVE, State::HIGHLIGHT, State::NORMAL, State::INACTIVE},
         {"inactive", "highlight", "normal", "inactive"}},
    };
    for (const StateCase& test : cases) {
        SCOPED_TRACE(test.name);
        fired.clear();
        BoardSpot& spot = NewRecordedSpot();
        for (State state : test.writes) {
            spot.SetHighlightState(state);
        }
        EXPECT_EQ(fired, test.fired);
        EXPECT_EQ(spot.GetHighlightStateField().GetState(), test.writes.back());
    }
}

TEST_F(BoardSpotTest, EnablingFiresTheCurrentStatesListOnceMore)
{
    BoardSpot& spot = NewRecordedSpot();
    spot.SetHighlightState(State::INACTIVE);
    spot.SetEnabled(false);
    // Drops the event from the state change and anything fired by disabling, so what remains comes
    // from enabling alone.
    fired.clear();

    spot.SetEnabled(true);

    EXPECT_EQ(fired, std::vector<std::string>{"inactive"});
}

TEST_F(BoardSpotTest, FiringAValueOutsideTheStatesFiresNothing)
{
    BoardSpotHighlightStateField field;
    int calls = 0;
    field.GetOnNormal().AddListener([&] { ++calls; });
    field.GetOnHighlight().AddListener([&] { ++calls; });
    field.GetOnInactive().AddListener([&] { ++calls; });

    // 7 matches none of the three states. The field stores it as given, and firing then finds no
    // list to call.
    field.SetState(static_cast<State>(7));
    field.FireStateEvent();

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(field.GetState(), static_cast<State>(7));
}

TEST_F(BoardSpotTest, TheTransformIsTheComponentsOwnAndPositionWritesMoveIt)
{
    BoardSpot& spot = NewRecordedSpot();
    Engine::Transform& own = spot.GetSceneObject().GetTransform();

    spot.SetWorldPosition({4, 0, 1});

    EXPECT_EQ(&spot.GetTransform(), &own);
    // Unlike a Block, which keeps a position of its own, a spot passes the write on to its
    // transform.
    EXPECT_EQ(own.GetPosition(), glm::vec3(4, 0, 1));
    EXPECT_EQ(spot.GetWorldPosition(), glm::vec3(4, 0, 1));
}

TEST_F(BoardSpotTest, TheIntersectAreaIsTheWorldBoxOfItsBounds)
{
    BoardSpot& spot = NewFurnishedSpot(NewMaterial("plain", glm::vec4(1.0f)));

    // The local centre (0, 0, 0) moves with the object to (2, 0, 3), and the size stays 1 because
    // the object is not scaled.
    EXPECT_EQ(spot.GetIntersectArea().GetCenter(), glm::vec3(2, 0, 3));
    EXPECT_EQ(spot.GetIntersectArea().GetSize(), glm::vec3(1.0f));
}

TEST_F(BoardSpotTest, ProjectionShowsTheColoursMaterialAndResetShowsTheDefault)
{
    const Engine::Ref<Engine::Material> plain = NewMaterial("plain", glm::vec4(1.0f));
    BoardSpot& spot = NewFurnishedSpot(plain);
    const Engine::Ref<ColorPrototypeSO> red = NewColor("red", {1, 0, 0, 1});
    const auto* renderer = spot.GetSceneObject().GetComponent<Engine::MeshRenderer>();

    spot.SetProjectionColor(red);
    EXPECT_EQ(renderer->GetSharedMaterial(), red->GetMaterial());

    // The default was recorded by the refresh in NewFurnishedSpot, so showing red in between must
    // not have replaced it.
    spot.ResetProjectionColor();
    EXPECT_EQ(renderer->GetSharedMaterial(), plain);
}

TEST_F(BoardSpotTest, TheProjectionSymbolShowsTheProjectedColoursSymbolUntilReset)
{
    BoardSpot& spot = NewFurnishedSpot(NewMaterial("plain", glm::vec4(1.0f)));
    auto* symbol = NewObject("symbol").AddComponent<Engine::MeshRenderer>();
    const Engine::Ref<Engine::Material> ink = NewMaterial("ink", glm::vec4(0.1f));
    symbol->SetSharedMaterial(ink);
    // The symbol renderer is a second, separate field, and here it sits on another object than the
    // projection renderer.
    SetField(spot, "_projectionSymbolRenderer", Engine::Ref<Engine::MeshRenderer>(symbol));
    const Engine::Ref<ColorPrototypeSO> blue = NewColor("blue", {0, 0, 1, 1});
    const Engine::Ref<Engine::Material> white = NewMaterial("white", glm::vec4(1.0f));
    blue->SetSymbolMesh("SymbolRing");
    blue->SetSymbolMaterial(white);
    const Engine::Ref<ColorPrototypeSO> unmarked = NewColor("unmarked");

    spot.SetProjectionColor(blue);
    EXPECT_EQ(symbol->GetMesh(), "SymbolRing");
    EXPECT_EQ(symbol->GetSharedMaterial(), white);

    // Projected straight after blue, so the ring left from blue must be removed actively, not
    // merely left unset.
    spot.SetProjectionColor(unmarked);
    EXPECT_EQ(symbol->GetMesh(), "") << "a colour without a symbol shows none";

    // Puts the ring back first, so that the reset has a symbol to clear.
    spot.SetProjectionColor(blue);
    spot.ResetProjectionColor();
    EXPECT_EQ(symbol->GetMesh(), "");
}

TEST_F(BoardSpotTest, MissingEditorReferencesAndANoneColourAreClearErrors)
{
    BoardSpot& bare = NewRecordedSpot();
    // Returns the text of whatever the call throws, or "no error", so a call that wrongly succeeds
    // shows up as a readable mismatch.
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };

    EXPECT_EQ(message([&] { bare.GetIntersectArea(); }), "BoardSpot on \"spot\" has no _bounds set");
    EXPECT_EQ(message([&] { bare.ResetProjectionColor(); }), "BoardSpot on \"spot\" has no _projectionRenderer set");
    EXPECT_EQ(message([&] { bare.SetProjectionColor(NewColor("red")); }),
              "BoardSpot on \"spot\" has no _projectionRenderer set");
    // Uses a spot that has its renderer, so the none colour is the one thing left to object to.
    BoardSpot& furnished = NewFurnishedSpot(NewMaterial("plain", glm::vec4(1.0f)));
    EXPECT_THROW(furnished.SetProjectionColor(nullptr), std::invalid_argument);
}

TEST_F(BoardSpotTest, TheEditorRefreshFillsOnlyAnEmptyBoundsArea)
{
    Engine::SceneObject& object = NewObject("spot");
    auto* own = object.AddComponent<BoundsArea>();
    auto* spot = object.AddComponent<BoardSpot>();

    spot->RefreshFromEditor();
    // With `_bounds` empty, the refresh picks up the area on the spot's own object.
    EXPECT_EQ(spot->GetIntersectArea(), own->GetBounds());

    // Placed at (5, 0, 5) so that its world box differs from the own area's. If the refresh
    // overwrote a reference that was already set, the comparison would fail.
    auto* other = NewObject("other", {5, 0, 5}).AddComponent<BoundsArea>();
    SetField(*spot, "_bounds", Engine::Ref<BoundsArea>(other));
    spot->RefreshFromEditor();
    EXPECT_EQ(spot->GetIntersectArea(), other->GetBounds());
}

TEST_F(BoardSpotTest, ALoadedSpotFiresItsStoredStatesEditorBoundListWhenEnabled)
{
    Engine::TemporaryFolder folder;
    // Both lists rename the same probe to different texts, so its name tells which list fired
    // last.
    folder.Write("spot.json", R"({"$type": "Template", "root": {"name": "Spot", "components": [
        {"$type": "BoardSpot", "_state": {"_state": "INACTIVE",
            "_onInactive": {"entries": [{"target": {"$ref": "#probe"}, "method": "SetName", "mode": "string",
                                         "value": "shows inactive"}]},
            "_onNormal": {"entries": [{"target": {"$ref": "#probe"}, "method": "SetName", "mode": "string",
                                       "value": "shows normal"}]}}}],
        "children": [{"name": "Probe", "$id": "probe"}]}})");
    Engine::AssetDatabase database(folder.Path());
    const Engine::Ref<Engine::SceneObject> original = database.Load<Engine::SceneObject>("spot.json");

    // Enabling the copy fires the list for the stored INACTIVE state, with no call to
    // SetHighlightState.
    Engine::SceneObject& copy = scene.Instantiate(*original);

    // Looked up through the copy, because the "#probe" targets must act on the copy's child and
    // not on the template's.
    Engine::SceneObject& probe = copy.GetTransform().GetChild(0)->GetSceneObject();
    EXPECT_EQ(probe.GetName(), "shows inactive");
    copy.GetComponent<BoardSpot>()->SetHighlightState(State::NORMAL);
    EXPECT_EQ(probe.GetName(), "shows normal");
}

} // namespace
} // namespace Tarnwick::Game
