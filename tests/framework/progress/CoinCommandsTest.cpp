/*
 * Runs the coin commands from content and checks both the stored coins and the amounts they
 * report. SetUp writes services, a bonus state, a channel and the command files, then loads the
 * shared objects so that a test can set their values before running a command by path. Two probes
 * tell the report routes apart: First hears the channel and Second hears the output list of the
 * command. Parameter tables cover the arithmetic and the missing references, and one test covers a
 * reference whose target is unloaded.
 */
#include "framework/commands/CommandSO.h"
#include "framework/commands/CommandWithTSO.h"
#include "framework/progress/CoinServiceSO.h"
#include "framework/progress/MultiplierServiceSO.h"
#include "framework/valuestate/IntValueStateSO.h"
#include "ProgressTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework::ProgressTesting {
namespace {

using Strings = std::vector<std::string>;

// The coin service, a multiplier service, a bonus state and a coin channel whose list passes the
// amount to the probe First; every command's own output list passes its amount to Second.
class CoinCommandsTest : public ProgressTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the files below are written on top of what it
        // prepares.
        ProgressTest::SetUp();
        Write("services/Coins.json", R"({"$type": "CoinServiceSO"})");
        Write("services/Multiplier.json", R"({"$type": "MultiplierServiceSO"})");
        Write("states/Bonus.json", R"({"$type": "IntValueStateSO"})");
        Write("events/Coins.json", R"({"$type": "IntEventSO", "onDispatchWithData": )" + IntsTo(First) + "}");
        const std::string coins = R"("coinService": {"$ref": "services/Coins.json"})";
        const std::string channel = R"("changeCoinsAmountEvent": {"$ref": "events/Coins.json"})";
        const std::string output = R"("onExecute": )" + IntsTo(Second);
        Write("commands/Add.json", R"({"$type": "AddCoinsCommandSO", )" + coins + ", " + channel + ", " + output + "}");
        Write("commands/Set.json", R"({"$type": "SetCoinsCommandSO", )" + coins + ", " + channel + ", " + output + "}");
        // The collecting commands name this field differently from the adding and setting ones, so
        // the two JSON fragments can't be shared.
        const std::string collectCoins = R"("_coinsService": {"$ref": "services/Coins.json"})";
        const std::string multiplier = R"("_multiplierService": {"$ref": "services/Multiplier.json"})";
        const std::string collected = R"("_onCollect": )" + IntsTo(Second);
        Write("commands/Collect.json",
              R"({"$type": "CollectCoinsCommandSO", )" + collectCoins + ", " + multiplier + ", " + collected + "}");
        // Leaves out the multiplier service, which this command accepts and treats as a multiplier
        // of 1.
        Write("commands/CollectAlone.json",
              R"({"$type": "CollectCoinsCommandSO", )" + collectCoins + ", " + collected + "}");
        Write("commands/Reward.json", R"({"$type": "CollectLevelRewardCommandSO", )" + collectCoins + ", " + multiplier +
                                          R"(, "_multiplier": {"$ref": "states/Bonus.json"}, )" + collected + "}");
        // Leaves out the bonus state only. The multiplier service stays because the reward command
        // fails without it.
        Write("commands/RewardNoBonus.json",
              R"({"$type": "CollectLevelRewardCommandSO", )" + collectCoins + ", " + multiplier + ", " + collected + "}");
        // The commands refer to these same paths, so values set through these references are what
        // the commands see when they run.
        coinService = Load<CoinServiceSO>("services/Coins.json");
        multiplierService = Load<MultiplierServiceSO>("services/Multiplier.json");
        bonus = Load<IntValueStateSO>("states/Bonus.json");
    }

    // Runs the command at `path`, with the payload when it takes one.
    void Run(const std::string& path, std::optional<int> payload)
    {
        // Loaded as the common base type because the commands differ in whether they take a
        // payload.
        Engine::Ref<Engine::Object> command = Load<Engine::Object>(path);
        if (auto* typed = dynamic_cast<CommandSO<int>*>(command.Get())) {
            // A command that needs a number gets 0 when the case has none.
            typed->Execute(payload.value_or(0));
        } else {
            // Casts to a reference, so an asset that is neither kind of command throws
            // std::bad_cast instead of giving a null pointer to call through.
            dynamic_cast<CommandSO<>&>(*command).Execute();
        }
    }

    Engine::Ref<CoinServiceSO> coinService;
    Engine::Ref<MultiplierServiceSO> multiplierService;
    Engine::Ref<IntValueStateSO> bonus;
};

constexpr int Highest = std::numeric_limits<std::int32_t>::max();
constexpr int Lowest = std::numeric_limits<std::int32_t>::min();

// One row of the table: the state before the run, the command with its payload, and the probe
// calls and coins expected after it. The multiplier and bonus are set in every case, even where
// the command has no reference to them.
struct CoinCase {
    const char* name;
    const char* command;
    std::optional<int> payload;
    int coins;
    int multiplier;
    int bonus;
    // In call order, so for the adding and setting commands it also fixes that the channel comes
    // before the output list.
    Strings expectedCalls;
    int expectedCoins;
};

// GoogleTest finds this by argument lookup and prints the name of a failing case instead of its
// raw bytes.
void PrintTo(const CoinCase& coin, std::ostream* out)
{
    *out << coin.name;
}

// Adds only the parameter, because the fixture is already a test class and TestWithParam would
// bring in a second Test base.
class CoinCommandCaseTest : public CoinCommandsTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinCommandCaseTest, ChangesTheCoinsAndReportsTheAmount)
{
    const CoinCase& coin = GetParam();
    // Setting the coins directly reaches neither probe. The calls checked below come from the
    // command alone.
    coinService->SetCoins(coin.coins);
    multiplierService->SetMultiplier(coin.multiplier);
    bonus->SetValue(coin.bonus);

    Run(coin.command, coin.payload);

    EXPECT_EQ(Calls(), coin.expectedCalls);
    EXPECT_EQ(coinService->Coins(), coin.expectedCoins);
}

// Collecting multiplies and then empties the purse: 7 coins times 3 report 21 and leave 0. The
// reward multiplies coins, multiplier and bonus, so 7 * 2 * 4 gives 56, while a bonus of 0 or -5
// leaves 14. The wrapping row is 65536 * 2 * 32768, exactly 2 to the power of 32, whose low 32
// bits are 0.
INSTANTIATE_TEST_SUITE_P(
    Commands, CoinCommandCaseTest,
    ::testing::Values(
        // Adding reports the new total on the channel first, then on the output list.
        CoinCase{"AddFiveToTen", "commands/Add.json", 5, 10, 1, 0, {"First: 15", "Second: 15"}, 15},
        CoinCase{"AddNegative", "commands/Add.json", -4, 10, 1, 0, {"First: 6", "Second: 6"}, 6},
        CoinCase{"AddWrapsPastTheHighest", "commands/Add.json", 1, Highest, 1, 0,
                 {"First: " + std::to_string(Lowest), "Second: " + std::to_string(Lowest)}, Lowest},
        CoinCase{"SetToZero", "commands/Set.json", 0, 10, 1, 0, {"First: 0", "Second: 0"}, 0},
        CoinCase{"SetToTwelve", "commands/Set.json", 12, 3, 1, 0, {"First: 12", "Second: 12"}, 12},
        // Collecting spends the coins.
        CoinCase{"CollectSevenTimesThree", "commands/Collect.json", std::nullopt, 7, 3, 0, {"Second: 21"}, 0},
        CoinCase{"CollectWithoutMultiplierService", "commands/CollectAlone.json", std::nullopt, 7, 3, 0, {"Second: 7"}, 0},
        CoinCase{"CollectNothing", "commands/Collect.json", std::nullopt, 0, 3, 0, {"Second: 0"}, 0},
        // The level reward keeps the coins; a bonus below 2 counts as 1.
        CoinCase{"RewardBonusOneCountsAsOne", "commands/Reward.json", std::nullopt, 7, 2, 1, {"Second: 14"}, 7},
        CoinCase{"RewardBonusFour", "commands/Reward.json", std::nullopt, 7, 2, 4, {"Second: 56"}, 7},
        CoinCase{"RewardBonusZeroCountsAsOne", "commands/Reward.json", std::nullopt, 7, 2, 0, {"Second: 14"}, 7},
        CoinCase{"RewardNegativeBonusCountsAsOne", "commands/Reward.json", std::nullopt, 7, 2, -5, {"Second: 14"}, 7},
        CoinCase{"RewardWithoutBonusState", "commands/RewardNoBonus.json", std::nullopt, 7, 2, 4, {"Second: 14"}, 7},
        CoinCase{"RewardWrapsAtThirtyTwoBits", "commands/Reward.json", std::nullopt, 65536, 2, 32768, {"Second: 0"}, 65536}),
    [](const ::testing::TestParamInfo<CoinCase>& info) { return info.param.name; });

TEST_F(CoinCommandsTest, AnUnloadedMultiplierServiceCountsAsOne)
{
    coinService->SetCoins(7);
    // The command must be loaded before the service is unloaded, so that the test meets a
    // reference whose target has gone and not a file loaded afresh.
    Engine::Ref<Engine::Object> collect = Load<Engine::Object>("commands/Collect.json");
    database.Unload("services/Multiplier.json");

    dynamic_cast<CommandSO<>&>(*collect).Execute();

    // 7 times 1, the same result as for the command that has no multiplier service at all.
    EXPECT_EQ(Calls(), Strings{"Second: 7"});
}

// A command file that lacks one required reference, with the name of the field that the error must
// mention.
struct MissingCase {
    const char* name;
    const char* file;
    const char* field;
};

void PrintTo(const MissingCase& missing, std::ostream* out)
{
    *out << missing.name;
}

class CoinCommandMissingTest : public CoinCommandsTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(CoinCommandMissingTest, FailsNamingTheFieldAndChangesNothing)
{
    const MissingCase& missing = GetParam();
    Write("commands/Faulty.json", missing.file);
    coinService->SetCoins(7);

    try {
        // The payload matters to the adding and setting commands only. Run drops it for the
        // collecting ones.
        Run("commands/Faulty.json", 5);
        ADD_FAILURE() << "the command ran without its " << missing.field;
    } catch (const std::logic_error& error) {
        // The error must name both the field and the asset, so that whoever edits the content can
        // find the faulty file.
        EXPECT_NE(std::string(error.what()).find(missing.field), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("commands/Faulty.json"), std::string::npos) << error.what();
    }
    // References are checked before coins are touched. An add that noticed the missing channel
    // only after storing would leave 12 here, not 7.
    EXPECT_EQ(coinService->Coins(), 7);
    EXPECT_TRUE(Calls().empty());
}

// A collecting command without a multiplier service is absent from these rows because that case is
// valid, but the level reward requires one.
INSTANTIATE_TEST_SUITE_P(
    Fields, CoinCommandMissingTest,
    ::testing::Values(
        MissingCase{"AddWithoutService",
                    R"({"$type": "AddCoinsCommandSO", "changeCoinsAmountEvent": {"$ref": "events/Coins.json"}})",
                    "coinService"},
        MissingCase{"AddWithoutChannel",
                    R"({"$type": "AddCoinsCommandSO", "coinService": {"$ref": "services/Coins.json"}})",
                    "changeCoinsAmountEvent"},
        MissingCase{"SetWithoutChannel",
                    R"({"$type": "SetCoinsCommandSO", "coinService": {"$ref": "services/Coins.json"}})",
                    "changeCoinsAmountEvent"},
        MissingCase{"CollectWithoutCoins",
                    R"({"$type": "CollectCoinsCommandSO", "_multiplierService": {"$ref": "services/Multiplier.json"}})",
                    "_coinsService"},
        MissingCase{"RewardWithoutMultiplierService",
                    R"({"$type": "CollectLevelRewardCommandSO", "_coinsService": {"$ref": "services/Coins.json"}})",
                    "_multiplierService"},
        MissingCase{"RewardWithoutCoins",
                    R"({"$type": "CollectLevelRewardCommandSO", "_multiplierService": {"$ref": "services/Multiplier.json"}})",
                    "_coinsService"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return info.param.name; });

} // namespace
} // namespace Tarnwick::Framework::ProgressTesting
