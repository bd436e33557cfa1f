/*
 * Checks that a comparer component runs its pass list when the compared value is the stored one
 * and its fail list when it is not. The tests write JSON assets, load a scene with probes and a
 * comparer, and read the outcome from the shared call list that the probe entries add to.
 * Comparisons are started directly from code and also from content, where an event listener calls
 * SetData or Compare on the comparer. The stored value comes from the scene JSON and can be
 * replaced later.
 */
#include "framework/listeners/DataComparer.h"

#include "framework/events/GameEventSO.h"
#include "framework/events/SceneObjectEventSO.h"
#include "framework/listeners/ComponentComparer.h"
#include "framework/listeners/GenericDataComparer.h"
#include "framework/listeners/IntValueStateComparer.h"
#include "framework/listeners/SceneObjectComparer.h"
#include "framework/valuestate/IntValueStateSO.h"
#include "ListenerProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Tarnwick::Framework::ListenerTests {
namespace {

class DataComparerTest : public ListenerSceneTest {
protected:
    void SetUp() override
    {
        ListenerSceneTest::SetUp();
        Write("states/Lives.json", R"({"$type": "IntValueStateSO"})");
        Write("states/Coins.json", R"({"$type": "IntValueStateSO"})");
    }

    // A scene with the probe "Probe" ("ProbeObject"), the object "Other" and the object
    // "Comparer" carrying a comparer of `type` storing `stored`, passing to the probe's Pass and
    // failing to its Fail.
    void LoadComparer(const std::string& type, const std::string& stored)
    {
        // Both lists call the same probe, so the text of the note tells which list ran. `stored`
        // is spliced in as it stands and must be a complete JSON value, such as a reference object
        // or null.
        LoadScene({ProbeObject("Probe"), ProbeObject("Other"),
                   R"({"name": "Comparer", "components": [{"$type": ")" + type + R"(", "_comparableData": )" + stored +
                       R"(, "_onPass": )" + Entries("Probe", "Pass") + R"(, "_onFail": )" + Entries("Probe", "Fail") + "}]}"});
    }

    // The calls one comparison makes.
    Strings CallsOf(const std::function<void()>& compare)
    {
        // Clearing first keeps the calls of an earlier comparison out of the result. Comparing the
        // whole list with one expected note also shows that the other list stayed silent.
        Calls().clear();
        compare();
        return Calls();
    }

    Engine::Ref<Engine::SceneObject> Object(const std::string& name)
    {
        return app.Scenes().GetActiveScene()->FindObject(name);
    }
};

const Strings kPass = {"Probe: pass"};
const Strings kFail = {"Probe: fail"};

TEST_F(DataComparerTest, PassesOnlyForTheStoredObjectItself)
{
    // "#ProbeObject" refers to the scene object, while "#Probe" further down refers to the probe
    // component on it.
    LoadComparer("SceneObjectComparer", R"({"$ref": "#ProbeObject"})");
    SceneObjectComparer& objects = Find<SceneObjectComparer>("Comparer");
    EXPECT_EQ(CallsOf([&] { objects.Compare(Object("Probe")); }), kPass);
    EXPECT_EQ(CallsOf([&] { objects.Compare(Object("Other")); }), kFail);
    // Null against a stored object counts as a mismatch and runs the fail list; it is not skipped.
    EXPECT_EQ(CallsOf([&] { objects.Compare(nullptr); }), kFail);

    LoadComparer("ComponentComparer", R"({"$ref": "#Probe"})");
    ComponentComparer& components = Find<ComponentComparer>("Comparer");
    EXPECT_EQ(CallsOf([&] { components.Compare(Engine::Ref<Engine::Component>(&Find<ListenerProbe>("Probe"))); }), kPass);
    EXPECT_EQ(CallsOf([&] { components.Compare(Engine::Ref<Engine::Component>(&Find<ListenerProbe>("Other"))); }), kFail);
    // The transform belongs to the same object as the stored probe, so a failure here shows that
    // the component itself is compared and not its owner.
    EXPECT_EQ(CallsOf([&] { components.Compare(Engine::Ref<Engine::Component>(&Object("Probe")->GetTransform())); }), kFail);

    LoadComparer("IntValueStateComparer", R"({"$ref": "states/Lives.json"})");
    IntValueStateComparer& states = Find<IntValueStateComparer>("Comparer");
    // Both state files have the same content, so nothing but the identity of the asset can tell
    // them apart.
    EXPECT_EQ(CallsOf([&] { states.Compare(Asset<IntValueStateSO>("states/Lives.json")); }), kPass);
    EXPECT_EQ(CallsOf([&] { states.Compare(Asset<IntValueStateSO>("states/Coins.json")); }), kFail)
        << "two states compare as assets, not by the values they hold";
}

TEST_F(DataComparerTest, AGenericComparerTakesNewDataFromContent)
{
    Write("events/Pick.json", R"({"$type": "GameEventSO"})");
    // The listener entry passes Coins.json to SetData as a fixed object, so dispatching Pick.json
    // replaces the stored Lives.json.
    LoadScene({ProbeObject("Probe"),
               R"({"name": "Comparer", "components": [
                   {"$type": "GenericDataComparer", "$id": "comparer", "_comparableData": {"$ref": "states/Lives.json"},
                    "_onPass": )" + Entries("Probe", "Pass") + R"(, "_onFail": )" + Entries("Probe", "Fail") + R"(},
                   {"$type": "EventListener", "eventToListen": {"$ref": "events/Pick.json"}, "onTrigged": {"entries": [
                    {"target": {"$ref": "#comparer"}, "method": "SetData", "mode": "object", "value": {"$ref": "states/Coins.json"}}]}}]})"});
    GenericDataComparer& comparer = Find<GenericDataComparer>("Comparer");
    const Engine::Ref<Engine::AssetObject> coins = Asset<Engine::AssetObject>("states/Coins.json");
    // This must fail before the dispatch: the same call passes afterwards, which ties the change
    // to SetData.
    EXPECT_EQ(CallsOf([&] { comparer.Compare(coins); }), kFail);

    Asset<GameEventSO>("events/Pick.json")->Dispatch();
    EXPECT_EQ(comparer.ComparableData(), coins);
    EXPECT_EQ(CallsOf([&] { comparer.Compare(coins); }), kPass);
}

TEST_F(DataComparerTest, NothingStoredEqualsOnlyNothing)
{
    LoadComparer("SceneObjectComparer", "null");
    SceneObjectComparer& comparer = Find<SceneObjectComparer>("Comparer");
    EXPECT_EQ(CallsOf([&] { comparer.Compare(Object("Probe")); }), kFail);
    // Null equals null, so an unset comparer passes for a null argument.
    EXPECT_EQ(CallsOf([&] { comparer.Compare(nullptr); }), kPass);
}

TEST_F(DataComparerTest, ContentComparesThePayloadOfAListener)
{
    Write("events/Picked.json", R"({"$type": "SceneObjectEventSO"})");
    // In payload mode Compare receives the object that was dispatched, not a value written in the
    // entry.
    LoadScene({ProbeObject("Probe"), ProbeObject("Other"),
               R"({"name": "Comparer", "components": [
                   {"$type": "SceneObjectComparer", "$id": "comparer", "_comparableData": {"$ref": "#ProbeObject"},
                    "_onPass": )" + Entries("Probe", "Pass") + R"(, "_onFail": )" + Entries("Probe", "Fail") + R"(},
                   {"$type": "SceneObjectEventListener", "_eventToListen": {"$ref": "events/Picked.json"},
                    "_onEventListener": {"entries": [{"target": {"$ref": "#comparer"}, "method": "Compare", "mode": "payload"}]}}]})"});
    Engine::Ref<SceneObjectEventSO> picked = Asset<SceneObjectEventSO>("events/Picked.json");
    EXPECT_EQ(CallsOf([&] { picked->Dispatch(Object("Other")); }), kFail);
    EXPECT_EQ(CallsOf([&] { picked->Dispatch(Object("Probe")); }), kPass);
}

} // namespace
} // namespace Tarnwick::Framework::ListenerTests
