#include "game/levelsource/LevelSourceReport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/progress/RequiredAsset.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/level/LevelPrototype.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/tile/TileController.h"
#include "game/tile/TileOrientation.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace Tarnwick::Game {

namespace {

std::string GoalLines(const std::vector<GoalSet>& goals)
{
    std::string text = "goals: " + std::to_string(goals.size()) + "\n";
    for (const GoalSet& goal : goals) {
        const GoalSO* asset = goal.GoalPrototype.Get();
        text += "  " + (asset != nullptr ? Framework::RequiredAsset::Describe(*asset) : std::string("(no goal asset)")) +
                ": target " + std::to_string(goal.target) + "\n";
    }
    return text;
}

// One board row as the list of its cell keys, as the board text writes it.
std::string RowText(const BoardGridPrototype& board, int y)
{
    std::string text = "[";
    for (int x = 0; x < board.columns; ++x) {
        const std::size_t index = static_cast<std::size_t>(x + y * board.columns);
        const std::string key = index < board.keys.size() ? board.keys[index].key : std::string();
        text += (x == 0 ? "" : ", ") + nlohmann::json(key).dump();
    }
    return text + "]";
}

std::string BoardLines(const BoardGridPrototype& board)
{
    std::string text = "board: " + std::to_string(board.rows) + " rows x " + std::to_string(board.columns) +
                       " columns, top row first\n";
    for (int y = board.rows - 1; y >= 0; --y) {
        text += "  " + RowText(board, y) + "\n";
    }
    return text;
}

std::string OrientationName(TileOrientation orientation)
{
    const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find<TileOrientation>();
    const std::string* name = type != nullptr ? type->EnumName(static_cast<long long>(orientation)) : nullptr;
    return name != nullptr ? *name : std::to_string(static_cast<int>(orientation));
}

// The tile template, its orientation, then each block's colour and drop as the editor labels them.
std::string HandSetText(const HandSet& set)
{
    const TileController* tile = set.tile.Get();
    std::string text = (tile != nullptr ? tile->GetObjectName() : std::string("(no tile)")) + " " +
                       OrientationName(set.orientation) + ":";
    for (std::size_t block = 0; block < set.handColorSets.size(); ++block) {
        HandColorSet label = set.handColorSets[block];
        label.UpdateTitle();
        text += (block == 0 ? " " : ", ") + label._title;
    }
    return text;
}

std::string HandLines(std::span<const HandSet> hand)
{
    std::string text = "hand sets: " + std::to_string(hand.size()) + "\n";
    for (std::size_t index = 0; index < hand.size(); ++index) {
        text += "  " + std::to_string(index + 1) + ". " + HandSetText(hand[index]) + "\n";
    }
    return text;
}

// Makes a fresh in-memory store current for its scope when no store is.
class FreshStoreWhenNoneIsCurrent {
public:
    FreshStoreWhenNoneIsCurrent() : _installed(!Framework::KeyValueStores::HasCurrent())
    {
        if (_installed) {
            Framework::KeyValueStores::SetCurrent(&_store);
        }
    }
    ~FreshStoreWhenNoneIsCurrent()
    {
        if (_installed) {
            Framework::KeyValueStores::SetCurrent(nullptr);
        }
    }
    FreshStoreWhenNoneIsCurrent(const FreshStoreWhenNoneIsCurrent&) = delete;
    FreshStoreWhenNoneIsCurrent& operator=(const FreshStoreWhenNoneIsCurrent&) = delete;

private:
    Engine::MemoryKeyValueStore _store;
    bool _installed;
};

} // namespace

std::string LevelSourceReport::Show(const std::filesystem::path& contentRoot, std::string_view path)
{
    const FreshStoreWhenNoneIsCurrent store;
    Engine::AssetDatabase database(contentRoot);
    return Describe(*database.Load<LevelPrototypeSO>(path));
}

std::string LevelSourceReport::Describe(const LevelPrototypeSO& source)
{
    const LevelPrototype prototype = source.GetLevelPrototype();
    return Framework::RequiredAsset::Describe(source) + "\n" + "moves: " + std::to_string(source.GetMoves()) + "\n" +
           "hand spots: " + std::to_string(source.GetHandSpots()) + "\n" + GoalLines(source.GetGoals()) +
           BoardLines(prototype.boardGrid) + HandLines(prototype.HandSets());
}

} // namespace Tarnwick::Game
