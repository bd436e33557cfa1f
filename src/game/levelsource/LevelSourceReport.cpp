/*
 * Describes a level source as ordered JSON. Showing a file first settles which key-value store is
 * current, then loads the asset and describes it while that store is still in place. The
 * description asks the source for its prototype and hands the parts to small helpers that each
 * build one piece. Hand and queue come from the same dealing sequence, split at the number of hand
 * spots, so no tile appears in both.
 */
#include "game/levelsource/LevelSourceReport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflection/ContentError.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/progress/LevelService.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/level/LevelLimits.h"
#include "game/level/LevelPrototype.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/levelsource/TileTurnsReport.h"
#include "game/tile/TileController.h"
#include "game/tile/TileOrientation.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace Tarnwick::Game {

namespace {

// The object's name, or null for none.
nlohmann::ordered_json NameOrNull(const Engine::Object* object)
{
    return object != nullptr ? nlohmann::ordered_json(object->GetName()) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json SourceJson(const LevelPrototypeSO& source)
{
    return {{"type", source.GetTypeInfo().Name()}, {"name", source.GetName()}, {"path", source.GetAssetPath()}};
}

// A goal without an asset keeps its entry, with null type and asset beside its target, so the list
// matches the source's goal sets one for one.
nlohmann::ordered_json GoalsJson(const std::vector<GoalSet>& goals)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const GoalSet& goal : goals) {
        const GoalSO* asset = goal.GoalPrototype.Get();
        const nlohmann::ordered_json type = asset != nullptr ? nlohmann::ordered_json(asset->GetTypeInfo().Name()) : nlohmann::ordered_json(nullptr);
        list.push_back({{"type", type}, {"asset", NameOrNull(asset)}, {"target", goal.target}});
    }
    return list;
}

// One board row as the list of its cell keys.
nlohmann::ordered_json RowJson(const BoardGridPrototype& board, int y)
{
    nlohmann::ordered_json row = nlohmann::ordered_json::array();
    for (int x = 0; x < board.columns; ++x) {
        // Keys are stored row by row from row 0: with 5 columns, x = 2 in row 1 is index 7.
        const std::size_t index = static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(board.columns);
        // A key list shorter than rows times columns yields empty strings for the cells it lacks
        // instead of a read past its end.
        row.push_back(index < board.keys.size() ? board.keys[index].key : std::string());
    }
    return row;
}

// The board's size and its rows, top row first. A board beyond the game's bounds is refused
// rather than listed cell by cell.
nlohmann::ordered_json BoardJson(const BoardGridPrototype& board, const LevelPrototypeSO& source)
{
    // Checked before any row is built, so the loops below run over bounded, non-negative sizes.
    // Zero rows or columns are allowed.
    if (board.rows < 0 || board.columns < 0 || board.rows > LevelLimits::MaxBoardSide ||
        board.columns > LevelLimits::MaxBoardSide) {
        throw Engine::ContentError(source.GetAssetPath(), "/_boardPrototype", "the board of " + std::to_string(board.rows) + " rows and " +
                                    std::to_string(board.columns) + " columns is outside 0 to " +
                                    std::to_string(LevelLimits::MaxBoardSide) + " rows and columns");
    }
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // Counts down because row 0 is the bottom one: a board of 3 rows is listed as 2, 1, 0.
    for (int y = board.rows - 1; y >= 0; --y) {
        rows.push_back(RowJson(board, y));
    }
    return {{"rows", board.rows}, {"columns", board.columns}, {"keys", rows}};
}

// Falls back to the orientation's number as text when the enum is not registered or has no name
// for the value, so a report can still be made.
std::string OrientationName(TileOrientation orientation)
{
    const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find<TileOrientation>();
    const std::string* name = type != nullptr ? type->EnumName(static_cast<long long>(orientation)) : nullptr;
    return name != nullptr ? *name : std::to_string(static_cast<int>(orientation));
}

nlohmann::ordered_json HandSetJson(const HandSet& set)
{
    const TileController* tile = set.tile.Get();
    nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
    for (const HandColorSet& block : set.handColorSets) {
        blocks.push_back({{"color", NameOrNull(block.Color.Get())}, {"drop", NameOrNull(block.Drop.Get())}});
    }
    nlohmann::ordered_json json = {
        {"tile", tile != nullptr ? nlohmann::ordered_json(tile->GetObjectName()) : nlohmann::ordered_json(nullptr)},
        {"orientation", OrientationName(set.orientation)},
        {"blocks", blocks}};
    if (tile != nullptr) {
        // Merges the turn details into this object after its own keys. A set without a tile has
        // nothing to turn and goes without them.
        json.update(TileTurnsReport::Describe(*tile, set.orientation));
    }
    return json;
}

// The hand as the level starts, spot 0 (the leftmost) first: the first tile dealt takes the last
// spot, the next one the spot before it, and so on; a spot left without a tile is null.
nlohmann::ordered_json HandJson(std::span<const HandSet> hand, int spots)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int spot = 0; spot < spots; ++spot) {
        // With 3 spots, spot 2 shows the first tile dealt and spot 0 the third; if only two tiles
        // exist, spot 0 is the empty one.
        const std::size_t dealt = static_cast<std::size_t>(spots - 1 - spot);
        nlohmann::ordered_json entry = {{"spot", spot}};
        if (dealt < hand.size()) {
            // Merging into the entry that already holds "spot" keeps that key in front of the
            // tile's own.
            entry.update(HandSetJson(hand[dealt]));
        } else {
            entry["tile"] = nullptr;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

// The tiles not in the first hand, in the order they will be dealt.
nlohmann::ordered_json QueueJson(std::span<const HandSet> hand, int spots)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Starts where the first hand ends: 10 tiles and 3 spots queue indices 3 to 9. A negative spot
    // count is raised to 0 first, since its cast would give a huge index and hide every tile.
    for (std::size_t index = static_cast<std::size_t>(std::max(spots, 0)); index < hand.size(); ++index) {
        list.push_back(HandSetJson(hand[index]));
    }
    return list;
}

// For its scope, makes a fresh in-memory store current when a level number is given (holding it)
// or when no store is current, and puts the previous one back afterwards.
class StoreForTheCall {
public:
    // Whether to install is decided before anything changes the current store. A caller's store
    // stays in use only when no level is given; with neither a level nor a current store, an empty
    // one is installed.
    explicit StoreForTheCall(std::optional<int> level)
        : _installed(level.has_value() || !Framework::KeyValueStores::HasCurrent())
    {
        if (level) {
            _store.SetInt(Framework::LevelService::Key, *level);
        }
        if (_installed) {
            _previous = Framework::KeyValueStores::SetCurrent(&_store);
        }
    }
    // Puts the previous store back, even if that was none, and leaves things alone when nothing
    // was installed.
    ~StoreForTheCall()
    {
        if (_installed) {
            Framework::KeyValueStores::SetCurrent(_previous);
        }
    }
    // Copying is barred because the current-store pointer refers to this object's own member, and
    // a copy would restore the previous store a second time.
    StoreForTheCall(const StoreForTheCall&) = delete;
    StoreForTheCall& operator=(const StoreForTheCall&) = delete;

private:
    Engine::MemoryKeyValueStore _store;
    Engine::IKeyValueStore* _previous = nullptr;
    bool _installed;
};

} // namespace

nlohmann::ordered_json LevelSourceReport::Show(const std::filesystem::path& contentRoot, std::string_view path,
                                       std::optional<int> level)
{
    // Must be a named object declared before the database: it then covers both loading and
    // describing, and outlives the database when the call ends.
    const StoreForTheCall store(level);
    Engine::AssetDatabase database(contentRoot);
    return Describe(*database.Load<LevelPrototypeSO>(path));
}

nlohmann::ordered_json LevelSourceReport::Describe(const LevelPrototypeSO& source)
{
    // Asked for once, so moves, board, hand and queue all describe the same built level. The goals
    // are read from the source's own sets instead, which carry the asset and target the report
    // lists.
    const LevelPrototype prototype = source.GetLevelPrototype();
    return {{"source", SourceJson(source)},
            {"moves", prototype.movements},
            {"handSpots", prototype.handSpots},
            {"goals", GoalsJson(source.GetGoals())},
            {"board", BoardJson(prototype.boardGrid, source)},
            {"hand", HandJson(prototype.HandSets(), prototype.handSpots)},
            {"queue", QueueJson(prototype.HandSets(), prototype.handSpots)}};
}

} // namespace Tarnwick::Game
