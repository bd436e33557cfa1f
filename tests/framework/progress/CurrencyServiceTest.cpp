/*
 * Covers a currency whose amount lives in the key-value store, and the command that adds to it.
 * The amount is written and read under the asset name, so the tests can look at it or change it
 * behind the service through the store. A listener on OnChange gathers the raised changes, and the
 * probe First gathers what the command reports on its channel. Keeping the two apart shows when
 * the stored amount changed and when a report was merely sent.
 */
#include "framework/progress/CurrencyServiceSO.h"

#include "engine/callbacks/Delegate.h"
#include "framework/commands/GameCommandSO.h"
#include "framework/events/IntEventSO.h"
#include "framework/progress/commands/AddCurrencyCommand.h"
#include "ProgressTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Tarnwick::Framework::ProgressTesting {
namespace {

// A currency "Gems" (stored under its name) and an AddCurrencyCommand that reports on a channel
// whose list passes the amount to the probe First.
class CurrencyServiceTest : public ProgressTest {
protected:
    void SetUp() override
    {
        ProgressTest::SetUp();
        Write("currencies/Gems.json", R"({"$type": "CurrencyServiceSO"})");
        Write("events/GemsChanged.json", R"({"$type": "IntEventSO", "onDispatchWithData": )" + IntsTo(First) + "}");
        Write("commands/AddGems.json", R"({"$type": "AddCurrencyCommand",
                                          "currencyService": {"$ref": "currencies/Gems.json"},
                                          "onCurrencyChanged": {"$ref": "events/GemsChanged.json"}})");
        gems = Load<CurrencyServiceSO>("currencies/Gems.json");
        // The listener captures the fixture and appends to its list, so a test that needs a clean
        // start has to clear changes after its own preparation.
        gems->OnChange.Add(Engine::Delegate<void(CurrencyOperation)>::FromCallable(
            [this](CurrencyOperation operation) { changes.push_back(operation); }));
    }

    Engine::Ref<CurrencyServiceSO> gems;
    std::vector<CurrencyOperation> changes;
};

TEST_F(CurrencyServiceTest, StoresUnderTheAssetNameFromZero)
{
    // Nothing is stored yet, and a missing key reads as 0.
    EXPECT_EQ(gems->Current(), Currency(0));
    gems->SetCurrent(10);
    EXPECT_EQ(store.GetInt("Gems", 0), 10);
    EXPECT_EQ(gems->CurrentValue(), 10);
    // Writes past the service. The next read gives 4, so the amount comes from the store each time
    // and is not a copy kept since SetCurrent.
    store.SetInt("Gems", 4);
    EXPECT_EQ(gems->CurrentValue(), 4);
}

TEST_F(CurrencyServiceTest, RaisesAChangeOnlyWhenTheAmountDiffers)
{
    // The fresh amount is already 0, so setting 0 is no change, although nothing was stored
    // before.
    gems->SetCurrent(0);
    EXPECT_TRUE(changes.empty());

    gems->SetCurrent(10);
    // Forgets the change from 0 to 10, so that only a repeated 10 could fill the list again.
    changes.clear();
    gems->SetCurrent(10);
    EXPECT_TRUE(changes.empty());

    gems->SetCurrent(25);
    ASSERT_EQ(changes.size(), 1U);
    // A change carries the new and the old amount, here 25 and 10, with a difference of 15.
    EXPECT_EQ(changes[0].current, Currency(25));
    EXPECT_EQ(changes[0].old, Currency(10));
    EXPECT_EQ(changes[0].Difference(), Currency(15));

    // Add stores the sum and raises nothing.
    gems->Add(5);
    EXPECT_EQ(gems->CurrentValue(), 30);
    EXPECT_EQ(changes.size(), 1U);
}

TEST_F(CurrencyServiceTest, AChangeIsStoredBeforeItIsRaised)
{
    // Reads the amount from inside the listener. If the change were raised before storing, the
    // listener would see 0 instead of 8.
    std::vector<int> seen;
    gems->OnChange.Add(Engine::Delegate<void(CurrencyOperation)>::FromCallable(
        [&](CurrencyOperation) { seen.push_back(gems->CurrentValue()); }));
    gems->SetCurrent(8);
    EXPECT_EQ(seen, (std::vector<int>{8}));
}

TEST_F(CurrencyServiceTest, MadeInCodeItStillUsesItsName)
{
    // An asset made in code has no file, so the key can come only from the name given here.
    auto coins = MakeAsset<CurrencyServiceSO>("Coins");
    coins->Add(3);
    EXPECT_EQ(store.GetInt("Coins", 0), 3);
}

// Amounts before and after an addition, and how many changes the currency must raise for it.
struct AddCase {
    const char* name;
    int before;
    int added;
    int expectedAmount;
    std::size_t expectedChanges;
};

void PrintTo(const AddCase& add, std::ostream* out)
{
    *out << add.name;
}

class AddCurrencyCommandTest : public CurrencyServiceTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddCurrencyCommandTest, StoresTheSumAndReportsTheStoredAmount)
{
    const AddCase& add = GetParam();
    // Goes straight to the store, so preparing the amount raises no change that the count below
    // would include.
    store.SetInt("Gems", add.before);

    Load<AddCurrencyCommand>("commands/AddGems.json")->Execute(add.added);

    EXPECT_EQ(store.GetInt("Gems", 0), add.expectedAmount);
    // A real change raises OnChange once even though the service's own Add raises nothing, so
    // replacing the command's way of storing with Add would break the rows that expect 1.
    EXPECT_EQ(changes.size(), add.expectedChanges);
    // The channel gets the new total and not the amount added: 10 and 5 report 15. It is told even
    // when nothing changed, as 12 plus 0 still reports 12.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"First: " + std::to_string(add.expectedAmount)}));
}

INSTANTIATE_TEST_SUITE_P(Amounts, AddCurrencyCommandTest,
                         ::testing::Values(AddCase{"Zero", 12, 0, 12, 0}, AddCase{"Five", 10, 5, 15, 1},
                                           AddCase{"Negative", 10, -4, 6, 1}, AddCase{"ZeroOnAFreshStore", 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<AddCase>& info) { return info.param.name; });

// Both references are needed. Without the channel the command could still store the sum, but it
// must refuse before doing so.
TEST_F(CurrencyServiceTest, AddCurrencyWithoutItsReferencesChangesNothing)
{
    Write("commands/NoChannel.json",
          R"({"$type": "AddCurrencyCommand", "currencyService": {"$ref": "currencies/Gems.json"}})");
    Write("commands/NoService.json",
          R"({"$type": "AddCurrencyCommand", "onCurrencyChanged": {"$ref": "events/GemsChanged.json"}})");
    store.SetInt("Gems", 2);

    for (const char* path : {"commands/NoChannel.json", "commands/NoService.json"}) {
        Engine::Ref<AddCurrencyCommand> command = Load<AddCurrencyCommand>(path);
        EXPECT_THROW(command->Execute(5), std::logic_error) << path;
    }
    // Still 2 after both attempts, where a single addition that slipped through would have made 7.
    EXPECT_EQ(store.GetInt("Gems", 0), 2);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(CurrencyServiceTest, ContentRunsAddCurrencyWithAConstant)
{
    // The entry calls Execute with the fixed number 7 from content, so the outer command needs no
    // payload. Starting from an empty store, the amount becomes 7.
    Write("commands/Run.json", R"({"$type": "GameCommandSO", "_onExecute": )" +
                                   List({Entry("commands/AddGems.json", "Execute", "int", "7")}) + "}");
    Load<GameCommandSO>("commands/Run.json")->Execute();
    EXPECT_EQ(gems->CurrentValue(), 7);
}

} // namespace
} // namespace Tarnwick::Framework::ProgressTesting
