/*
 * Builds a level from an authored board and a hand drawn from weighted tables.
 * GenerateLevelPrototype turns the tile and colour tables into consecutive number ranges, copies
 * the authored head, fills the remaining slots through DrawHandSet, spreads collectables over
 * those slots and finally drops the ones that stayed empty. One SeededRandom passes through all
 * the random steps, so the hand depends on the number and order of draws as well as on the seed:
 * adding, removing or moving a draw changes the hand that an existing seed gives.
 */
#include "game/levelsource/ProceduralLevelPrototypeSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/ArrayPool.h"
#include "framework/extensions/ArrayExtensions.h"
#include "framework/progress/RequiredAsset.h"
#include "framework/random/SeededRandom.h"
#include "framework/text/TextHash.h"
#include "game/board/Collectable.h"
#include "game/goals/CollectableGoalSO.h"
#include "game/goals/Goal.h"
#include "game/level/LevelLimits.h"
#include "game/tile/TileOrientation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Tarnwick::Game {

namespace {

// The board text's character for a collectable lying on the board.
constexpr char BoardCollectableKey = 'c';

// Caps a table at the length of a range table: 5 entries give 5, 20 give 16. Filling, reporting
// and the lookup spans share this cap, so a lookup never reaches an entry that was not filled.
std::size_t UsedEntries(std::size_t tableSize)
{
    return std::min(tableSize, ProceduralLevelPrototypeSO::RangeTableLength);
}

std::string FormatWeight(float probability)
{
    // std::to_string writes six decimals, so 2.5 arrives as "2.500000" and leaves as "2.5".
    // Stripping zeros stops at the point, so 1000000 keeps its own zeros and only loses the point.
    // A NaN text has no zeros and stays whole.
    std::string text = std::to_string(probability);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// Board cells whose key holds the collectable character; a cell counts once.
std::int64_t CountBoardCollectables(const BoardGridPrototype& board)
{
    return std::count_if(board.keys.begin(), board.keys.end(), [](const BoardGridPrototypeCell& cell) {
        return cell.key.find(BoardCollectableKey) != std::string::npos;
    });
}

// Colour sets of the head (the first `start` slots) that carry `drop`.
std::int64_t CountCarried(const std::vector<HandSet>& hand, std::size_t start, const Engine::SceneObject* drop)
{
    std::int64_t count = 0;
    for (std::size_t slot = 0; slot < start; ++slot) {
        for (const HandColorSet& set : hand[slot].handColorSets) {
            count += set.Drop.Get() == drop ? 1 : 0;
        }
    }
    return count;
}

// The blocks a collectable may be put on: every block but the last of a tile of three or more
// blocks, block 0 of a tile of one or two.
std::size_t EligibleBlocks(const HandSet& slot)
{
    const std::size_t blocks = slot.handColorSets.size();
    return blocks <= 2 ? std::min<std::size_t>(blocks, 1) : blocks - 1;
}

// Has to count the same blocks that PlaceCollectables can draw. A count that is too high would
// leave its search loop looking for a free block that does not exist.
std::int64_t CountFreeEligibleBlocks(const std::vector<HandSet>& hand, const std::vector<int>& candidates)
{
    std::int64_t count = 0;
    for (const int slot : candidates) {
        const HandSet& set = hand[static_cast<std::size_t>(slot)];
        for (std::size_t block = 0; block < EligibleBlocks(set); ++block) {
            count += set.handColorSets[block].Drop.Get() == nullptr ? 1 : 0;
        }
    }
    return count;
}

// Puts `needed` collectables on the candidate slots in candidate order, going round them: each
// visit draws one of the slot's eligible blocks and takes it when it carries nothing yet. A slot
// without blocks (one that stayed empty) is passed over without a draw. Stops when no candidate
// has a free eligible block left, so it always finishes; returns how many could not be placed.
std::int64_t PlaceCollectables(std::vector<HandSet>& hand, const std::vector<int>& candidates,
                               const Engine::Ref<Engine::SceneObject>& drop, std::int64_t needed,
                               Framework::SeededRandom& random)
{
    std::int64_t free = CountFreeEligibleBlocks(hand, candidates);
    std::size_t cursor = 0;
    // When `needed` is zero or below, because the board and the head already cover the goal, the
    // loop does not run and the result is 0.
    for (std::int64_t placed = 0; placed < needed; ++placed) {
        // This also catches an empty candidate list, for which the index and the remainder below
        // would be invalid.
        if (free == 0) {
            return needed - placed;
        }
        HandColorSet* block = nullptr;
        while (block == nullptr) {
            HandSet& slot = hand[static_cast<std::size_t>(candidates[cursor])];
            cursor = (cursor + 1) % candidates.size();
            const auto blocks = static_cast<std::int32_t>(slot.handColorSets.size());
            if (blocks == 0) {
                continue;
            }
            // Four blocks give a draw among 0, 1 and 2, in line with EligibleBlocks; one or two
            // blocks leave only block 0. If the drawn block is taken, the search goes on with the
            // next candidate instead of drawing again on this slot.
            HandColorSet& drawn = slot.handColorSets[static_cast<std::size_t>(random.Next(blocks - 1))];
            if (drawn.Drop.Get() == nullptr) {
                block = &drawn;
            }
        }
        block->Drop = drop;
        --free;
    }
    return 0;
}

// Generated slots that stayed empty (a lookup found no usable entry) hold no tile, and mounting
// needs a tile to clone for every hand set, so they are left out; the other tiles keep their
// order. The authored head is kept as it is.
void RemoveEmptySlots(std::vector<HandSet>& hand, std::size_t start)
{
    hand.erase(std::remove_if(hand.begin() + static_cast<std::ptrdiff_t>(start), hand.end(),
                              [](const HandSet& set) { return set.tile.IsNone(); }),
               hand.end());
}

} // namespace

// The constructor and destructor are defined here, where TileSet and ColorSet are complete. Inside
// the class body they are only declared, and a vector needs the complete element type to destroy
// its elements.
ProceduralLevelPrototypeSO::ProceduralLevelPrototypeSO() = default;
ProceduralLevelPrototypeSO::~ProceduralLevelPrototypeSO() = default;

void ProceduralLevelPrototypeSO::SetBoardPrototype(Engine::Ref<BoardPrototypeSO> boardPrototype)
{
    _boardPrototype = std::move(boardPrototype);
}

void ProceduralLevelPrototypeSO::SetHandSequence(std::vector<HandSet> handSequence)
{
    _handSequence = std::move(handSequence);
}

// The table is stored unchecked; its faults are logged when a level is generated from it.
void ProceduralLevelPrototypeSO::SetColorsAvailable(std::vector<ColorSet> colorsAvailable)
{
    _colorsAvailable = std::move(colorsAvailable);
}

void ProceduralLevelPrototypeSO::SetTilesAvailable(std::vector<TileSet> tilesAvailable)
{
    _tilesAvailable = std::move(tilesAvailable);
}

LevelPrototype ProceduralLevelPrototypeSO::GetLevelPrototype() const
{
    return GenerateLevelPrototype(_randomSeed);
}

LevelPrototype ProceduralLevelPrototypeSO::GenerateLevelPrototype(std::string_view seed) const
{
    // The goals are made first because AddCollectables silently skips a collectable goal without a
    // collectable and relies on this step having logged it.
    std::vector<std::shared_ptr<Goal>> goals = CreateGoals();
    Framework::SeededRandom random(Framework::TextHash::Of(seed));
    auto hand = std::make_shared<std::vector<HandSet>>(HandLength());

    Engine::ArrayPool<RangeIndex>& pool = Engine::ArrayPool<RangeIndex>::Shared();
    Engine::ArrayLease<RangeIndex> tileRanges = pool.Rent(RangeTableLength);
    Engine::ArrayLease<RangeIndex> colorRanges = pool.Rent(RangeTableLength);
    const std::int32_t tileTop = FillTileRangeArray(std::span<RangeIndex>(tileRanges.Data(), tileRanges.Length()));
    const std::int32_t colorTop = FillColorRangeArray(std::span<RangeIndex>(colorRanges.Data(), colorRanges.Length()));
    ReportMissingReferences();
    // These spans view the rented arrays and end at the used entries, so ranges that were not
    // written are not searched. They must not be read once the arrays are returned below.
    const std::span<const RangeIndex> tiles(tileRanges.Data(), UsedEntries(_tilesAvailable.size()));
    const std::span<const RangeIndex> colors(colorRanges.Data(), UsedEntries(_colorsAvailable.size()));

    const std::size_t start = FillHandSequence(*hand);
    for (std::size_t slot = start; slot < hand->size(); ++slot) {
        (*hand)[slot] = DrawHandSet(tiles, tileTop, colors, colorTop, random);
    }
    tileRanges.Return();
    colorRanges.Return();

    BoardGridPrototype board = GetBoard();
    // Empty slots are still in the hand here and take part in the shuffle of candidates. Removing
    // them first would change where a given seed puts its collectables.
    AddCollectables(*hand, board, start, random);
    RemoveEmptySlots(*hand, start);
    // The level gets the raw GetMoves(), not the capped hand length, so a level with too many
    // moves can still be refused when it is mounted. The hand may hold fewer tiles than the moves.
    return LevelPrototype(std::move(board), std::shared_ptr<const std::vector<HandSet>>(std::move(hand)),
                          std::move(goals), GetHandSpots(), GetMoves());
}

std::int32_t ProceduralLevelPrototypeSO::FillTileRangeArray(std::span<RangeIndex> ranges) const
{
    return FillRangeArray(_tilesAvailable, "_tilesAvailable", ranges);
}

std::int32_t ProceduralLevelPrototypeSO::FillColorRangeArray(std::span<RangeIndex> ranges) const
{
    return FillRangeArray(_colorsAvailable, "_colorsAvailable", ranges);
}

// Lays the entries end to end. Probabilities 0.5, 0 and 1.2 become weights 5, 0 and 12 and the
// ranges [0, 5], [6, 6] and [7, 19], and the result is 19. A weight of 0 therefore still gets a
// range of one value. With 16 entries at the largest weight the last range ends at 160000015, well
// within 32 bits.
template <class Entry>
std::int32_t ProceduralLevelPrototypeSO::FillRangeArray(const std::vector<Entry>& table, const char* field,
                                                        std::span<RangeIndex> ranges) const
{
    // The full length is required even when the table is shorter, and the test comes before
    // anything is logged or written.
    if (ranges.size() < RangeTableLength) {
        throw std::invalid_argument(std::string("a range table needs ") + std::to_string(RangeTableLength) +
                                    " entries, not " + std::to_string(ranges.size()));
    }
    if (table.empty()) {
        LogFault(std::string(field) + " is empty; no procedural tiles are dealt");
    } else if (table.size() > RangeTableLength) {
        LogFault(std::string(field) + " holds " + std::to_string(table.size()) + " entries, more than the " +
                 std::to_string(RangeTableLength) + " a range table holds; only the first " +
                 std::to_string(RangeTableLength) + " are used");
    }
    std::int32_t first = 0;
    std::int32_t top = 0;
    for (std::size_t entry = 0; entry < UsedEntries(table.size()); ++entry) {
        const std::int32_t weight = Weight(table[entry].probability, field, entry);
        ranges[entry] = RangeIndex{Framework::IntRange(first, first + weight), static_cast<std::int32_t>(entry)};
        top = first + weight;
        first = top + 1;
    }
    return top;
}

std::int32_t ProceduralLevelPrototypeSO::Weight(float probability, const char* field, std::size_t entry) const
{
    // Written as a negated test so that NaN, which fails every comparison, is rejected too. The
    // entry keeps its place in the table with weight 0, so later entries keep their indices.
    if (!(probability >= 0.0f && probability <= MaxProbability)) {
        LogFault(std::string(field) + "[" + std::to_string(entry) + "].probability is " + FormatWeight(probability) +
                 "; a weight is a number from 0 to " + FormatWeight(MaxProbability) + ", so it counts as 0");
        return 0;
    }
    // The product is taken in single precision on purpose: 0.35f × 10 is 3.5f, which rounds to 4,
    // where the exact product 3.4999999… would round to 3. nearbyint rounds ties to even.
    const float scaled = probability * 10.0f;
    return static_cast<std::int32_t>(std::nearbyint(scaled));
}

// Runs once per generated level, since DrawHandSet passes over a missing reference without
// logging. An entry is therefore reported once however many slots draw it, and also when no slot
// does.
void ProceduralLevelPrototypeSO::ReportMissingReferences() const
{
    for (std::size_t entry = 0; entry < UsedEntries(_tilesAvailable.size()); ++entry) {
        if (_tilesAvailable[entry].tilePrefab.IsNone()) {
            LogFault("_tilesAvailable[" + std::to_string(entry) +
                     "].tilePrefab is not set; the slots that draw it are left out of the hand");
        }
    }
    for (std::size_t entry = 0; entry < UsedEntries(_colorsAvailable.size()); ++entry) {
        if (_colorsAvailable[entry].color.IsNone()) {
            LogFault("_colorsAvailable[" + std::to_string(entry) + "].color is not set; the blocks that draw it get no colour");
        }
    }
}

std::int32_t ProceduralLevelPrototypeSO::GetRandomRangeIndex(std::int32_t randomValue, std::span<const RangeIndex> source,
                                                             std::int32_t sourceLength)
{
    // A negative length is turned into 0 before the conversion, which would otherwise make it a
    // huge unsigned number.
    const std::size_t length = sourceLength < 0 ? 0 : std::min(static_cast<std::size_t>(sourceLength), source.size());
    for (std::size_t entry = 0; entry < length; ++entry) {
        if (source[entry].range.Contains(randomValue)) {
            return source[entry].index;
        }
    }
    // An empty table ends here whatever the value; DrawHandSet answers -1 with an empty hand set.
    return -1;
}

BoardGridPrototype ProceduralLevelPrototypeSO::GetBoard() const
{
    if (const BoardPrototypeSO* boardPrototype = _boardPrototype.Get()) {
        return boardPrototype->GetBoard();
    }
    LogFault("_boardPrototype is not set; the board is empty");
    return BoardGridPrototype();
}

std::size_t ProceduralLevelPrototypeSO::HandLength() const
{
    const int moves = GetMoves();
    // Has to come before the conversion to std::size_t, which would turn -1 into an enormous hand
    // length.
    if (moves < 0) {
        LogFault("moves is " + std::to_string(moves) + "; the hand is left empty");
        return 0;
    }
    if (moves > LevelLimits::MaxMoves) {
        // The level itself is refused when it is mounted; the hand is not drawn at that size.
        LogFault("moves is " + std::to_string(moves) + ", more than the " + std::to_string(LevelLimits::MaxMoves) +
                 " a level may have; only that many tiles are drawn");
        return static_cast<std::size_t>(LevelLimits::MaxMoves);
    }
    return static_cast<std::size_t>(moves);
}

std::size_t ProceduralLevelPrototypeSO::FillHandSequence(std::vector<HandSet>& hand) const
{
    // `hand` already has its final length, so the smaller size keeps the copy inside it. With a
    // head of 12 and 10 slots, 10 tiles are copied and no slot is left to generate.
    const std::size_t start = std::min(_handSequence.size(), hand.size());
    // Negative moves have already been logged by HandLength, so the head is not reported on top of
    // that.
    if (start < _handSequence.size() && GetMoves() >= 0) {
        LogFault("_handSequence holds " + std::to_string(_handSequence.size()) + " tiles, more than its " +
                 std::to_string(GetMoves()) + " moves; only the first " + std::to_string(start) + " are dealt");
    }
    std::copy_n(_handSequence.begin(), start, hand.begin());
    return start;
}

// Draws in a fixed order: one value for the tile, one for each of its blocks, then one for the
// orientation. A failed lookup returns at once and skips the draws that would have followed, so
// the next slot continues from there.
HandSet ProceduralLevelPrototypeSO::DrawHandSet(std::span<const RangeIndex> tiles, std::int32_t tileTop,
                                               std::span<const RangeIndex> colors, std::int32_t colorTop,
                                               Framework::SeededRandom& random) const
{
    const auto tileCount = static_cast<std::int32_t>(tiles.size());
    const std::int32_t tileIndex = GetRandomRangeIndex(random.Next(0, tileTop), tiles, tileCount);
    if (tileIndex < 0) {
        return HandSet();
    }
    const Engine::Ref<TileController>& tile = _tilesAvailable[static_cast<std::size_t>(tileIndex)].tilePrefab;
    if (tile.IsNone()) {
        return HandSet();
    }
    HandSet set;
    set.tile = tile;
    // The tile template decides how many colour sets the slot has, and so how many colour draws
    // follow.
    set.handColorSets.resize(tile->GetBlocks().size());
    const auto colorCount = static_cast<std::int32_t>(colors.size());
    for (HandColorSet& block : set.handColorSets) {
        const std::int32_t colorIndex = GetRandomRangeIndex(random.Next(0, colorTop), colors, colorCount);
        if (colorIndex < 0) {
            // A fresh set is returned because `set` already names a tile, and RemoveEmptySlots
            // would keep it with some blocks uncoloured.
            return HandSet();
        }
        block.Color = _colorsAvailable[static_cast<std::size_t>(colorIndex)].color;
    }
    // Draws 0, 1 or 2: a generated tile never starts in VERTICAL_270.
    set.orientation = static_cast<TileOrientation>(random.Next(0, 3));
    return set;
}

void ProceduralLevelPrototypeSO::AddCollectables(std::vector<HandSet>& hand, const BoardGridPrototype& board,
                                                 std::size_t start, Framework::SeededRandom& random) const
{
    std::vector<int> candidates;
    // FillHandSequence never returns more than the hand's size, so this unsigned subtraction
    // cannot wrap.
    candidates.reserve(hand.size() - start);
    for (std::size_t slot = start; slot < hand.size(); ++slot) {
        candidates.push_back(static_cast<int>(slot));
    }
    const std::int64_t onBoard = CountBoardCollectables(board);
    std::int64_t unplaced = 0;
    for (const GoalSet& goalSet : GetGoals()) {
        // An unset goal prototype gives a null pointer, which the cast passes on as null, so it is
        // skipped together with goals of other types.
        const auto* goal = dynamic_cast<const CollectableGoalSO*>(goalSet.GoalPrototype.Get());
        // A collectable goal without a collectable has nothing to place; making its goal has
        // already logged that.
        const Collectable* collectable = goal != nullptr ? goal->GetCollectable().Get() : nullptr;
        if (collectable == nullptr) {
            continue;
        }
        const Engine::Ref<Engine::SceneObject> drop(&collectable->GetSceneObject());
        const std::int64_t inHead = CountCarried(hand, start, drop.Get());
        // Each goal shuffles on from the order the previous one left. This happens even when
        // nothing is needed, so that the generator moves on in the same way whatever the board and
        // head already hold.
        Framework::ArrayExtensions::Shuffle(candidates, random);
        // A target of 5 with 2 on the board and 1 in the head leaves 2 to place. The counts are
        // 64-bit, so the result may go below zero without wrapping, and PlaceCollectables then
        // places nothing.
        const std::int64_t needed = goalSet.target - onBoard - inHead;
        unplaced += PlaceCollectables(hand, candidates, drop, needed, random);
    }
    // The shortfall is summed over all goals, so one message covers the level however many goals
    // fall short.
    if (unplaced > 0) {
        LogFault(std::to_string(unplaced) + (unplaced == 1 ? " collectable" : " collectables") +
                 " that the goals ask for could not be placed: the procedural tiles have no free block left to carry " +
                 (unplaced == 1 ? "it" : "them"));
    }
}

// Changes the stored head in place. Generated slots live only in the LevelPrototype that was
// returned, so they are not touched here.
void ProceduralLevelPrototypeSO::BeforeSave()
{
    for (HandSet& set : _handSequence) {
        set.UpdateTitles();
    }
}

void ProceduralLevelPrototypeSO::LogFault(const std::string& what) const
{
    Engine::DebugLog::LogError(Framework::RequiredAsset::Describe(*this) + ": " + what);
}

void ProceduralLevelPrototypeSO::Register(Engine::TypeRegistry& registry)
{
    // The hook receives the level by reference, so the labels it refreshes are those of the object
    // being saved.
    registry.RegisterObject<ProceduralLevelPrototypeSO, LevelPrototypeSO>("ProceduralLevelPrototypeSO")
        .Field("_boardPrototype", &ProceduralLevelPrototypeSO::_boardPrototype)
        .Field("_handSequence", &ProceduralLevelPrototypeSO::_handSequence)
        .Field("_colorsAvailable", &ProceduralLevelPrototypeSO::_colorsAvailable)
        .Field("_tilesAvailable", &ProceduralLevelPrototypeSO::_tilesAvailable)
        .Field("_randomSeed", &ProceduralLevelPrototypeSO::_randomSeed)
        .BeforeSave([](ProceduralLevelPrototypeSO& level) { level.BeforeSave(); });
}

} // namespace Tarnwick::Game
