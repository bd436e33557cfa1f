#pragma once

#include "engine/core/Ref.h"
#include "game/level/BoardGridPrototype.h"
#include "game/level/HandSet.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/levelsource/BoardPrototypeSO.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {
class SeededRandom;
}

namespace Tarnwick::Game {

// A level whose board is authored and whose hand is generated: the authored head of the hand is
// dealt first, and the remaining slots up to the level's moves get tiles, block colours and
// orientations drawn from weighted tables by a generator seeded from the hash of _randomSeed.
// Collectables that the level's collectable goals still need are then put on the drawn tiles.
// Every call seeds a new generator from the same text, so every consumer of the level gets the
// same hand.
//
// Content faults never stop a level from being built; each is logged as an error naming this
// asset, and the level is built from what is usable:
// - a table with more than 16 entries uses its first 16; an empty table, or a tile entry without
//   a template, deals no procedural tile (the slots that would get one stay out of the hand); a
//   colour entry without a colour leaves the blocks that draw it without one;
// - a weight below 0, above 1000000 or not a number counts as 0;
// - no board asset gives an empty board; negative moves give an empty hand;
// - a head longer than the moves deals only its first `moves` tiles;
// - collectables that the procedural tiles have no free block for are not placed.
class ProceduralLevelPrototypeSO final : public LevelPrototypeSO {
public:
    struct TileSet;
    struct ColorSet;
    struct RangeIndex;

    // Entries of each range table, and so the most entries either table may use.
    static constexpr std::size_t RangeTableLength = 16;
    // The largest usable weight; it keeps the sum of 16 ranges within 32 bits.
    static constexpr float MaxProbability = 1000000.0f;

    ProceduralLevelPrototypeSO();
    ~ProceduralLevelPrototypeSO() override;

    // The board of the board asset (empty, with an error, without one), the head followed by the
    // generated tiles, new goals from the goal sets, the hand spots and the moves.
    LevelPrototype GetLevelPrototype() const override;
    // The same level as generated from `seed` in place of _randomSeed (endless levels draw from
    // one template with a seed per level).
    LevelPrototype GenerateLevelPrototype(std::string_view seed) const;

    const Engine::Ref<BoardPrototypeSO>& GetBoardPrototype() const { return _boardPrototype; }
    void SetBoardPrototype(Engine::Ref<BoardPrototypeSO> boardPrototype);
    const std::vector<HandSet>& GetHandSequence() const { return _handSequence; }
    void SetHandSequence(std::vector<HandSet> handSequence);
    const std::vector<ColorSet>& GetColorsAvailable() const { return _colorsAvailable; }
    void SetColorsAvailable(std::vector<ColorSet> colorsAvailable);
    const std::vector<TileSet>& GetTilesAvailable() const { return _tilesAvailable; }
    void SetTilesAvailable(std::vector<TileSet> tilesAvailable);
    const std::string& GetRandomSeed() const { return _randomSeed; }
    void SetRandomSeed(std::string randomSeed) { _randomSeed = std::move(randomSeed); }

    // Fill `ranges` (at least RangeTableLength entries; throws std::invalid_argument otherwise)
    // with one range per used entry of the tile or colour table, in table order: entry i gets
    // [a, a + w] with w = probability × 10 in single precision rounded to the nearest integer
    // (ties to even), and the next range starts at a + w + 1. Return the max of the last range,
    // 0 for an empty table. Table faults are logged (see the class comment).
    std::int32_t FillTileRangeArray(std::span<RangeIndex> ranges) const;
    std::int32_t FillColorRangeArray(std::span<RangeIndex> ranges) const;

    // The index of the first of the first `sourceLength` ranges that contains `randomValue`, or -1
    // when none does. A length beyond the source counts as the source's length.
    static std::int32_t GetRandomRangeIndex(std::int32_t randomValue, std::span<const RangeIndex> source,
                                            std::int32_t sourceLength);

    // Before-save hook: refreshes the editor labels of the head's colour sets.
    void BeforeSave();

    // Registers "ProceduralLevelPrototypeSO" with its fields "_boardPrototype", "_handSequence",
    // "_colorsAvailable", "_tilesAvailable" and "_randomSeed" and the before-save hook.
    static void Register(Engine::TypeRegistry& registry);

private:
    template <class Entry>
    std::int32_t FillRangeArray(const std::vector<Entry>& table, const char* field, std::span<RangeIndex> ranges) const;
    std::int32_t Weight(float probability, const char* field, std::size_t entry) const;
    void ReportMissingReferences() const;

    BoardGridPrototype GetBoard() const;
    std::size_t HandLength() const;
    // Copies the head into the first slots; returns the number of slots it fills.
    std::size_t FillHandSequence(std::vector<HandSet>& hand) const;
    // One generated slot; an empty hand set when a lookup finds no usable entry.
    HandSet DrawHandSet(std::span<const RangeIndex> tiles, std::int32_t tileTop, std::span<const RangeIndex> colors,
                        std::int32_t colorTop, Framework::SeededRandom& random) const;
    void AddCollectables(std::vector<HandSet>& hand, const BoardGridPrototype& board, std::size_t start,
                         Framework::SeededRandom& random) const;

    void LogFault(const std::string& what) const;

    Engine::Ref<BoardPrototypeSO> _boardPrototype;
    std::vector<HandSet> _handSequence;
    std::vector<ColorSet> _colorsAvailable;
    std::vector<TileSet> _tilesAvailable;
    std::string _randomSeed;
};

} // namespace Tarnwick::Game

#include "game/levelsource/ProceduralLevelPrototypeSO.ColorSet.h"
#include "game/levelsource/ProceduralLevelPrototypeSO.RangeIndex.h"
#include "game/levelsource/ProceduralLevelPrototypeSO.TileSet.h"
