#pragma once

#include "game/journey/LevelRecord.h"

#include <map>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {
class IKeyValueStore;
}

namespace Tarnwick::Game {

// The player's journey in the key-value store: the best result of every won level and the
// furthest level reached, which replaying an earlier level never lowers.
//
// The results live in one text under RecordsKey, "LEVEL:STARS:MOVES" entries joined by ';'
// ("1:3:3;2:2:5"), so that one key holds them all and a reset clears them at once. Whatever is
// read back is bounded: a text longer than MaxTextLength is not read, entries past MaxRecords are
// ignored, and an entry that is not three whole numbers with a level of 1 to MaxLevel, 1 to 3
// stars and 0 to LevelLimits' most moves is skipped, so a damaged or hostile value loses at most
// the entries it spoiled and never crashes.
class LevelRecords {
public:
    static constexpr const char* RecordsKey = "LEVEL_RECORDS";
    static constexpr const char* ReachedKey = "REACHED";
    static constexpr int MaxLevel = 1000000;
    static constexpr std::size_t MaxRecords = 20000;
    static constexpr std::size_t MaxTextLength = 400000;

    // Reads the records of `store`, which must outlive this object.
    explicit LevelRecords(Engine::IKeyValueStore& store);

    // The best result on `level`; not won when there is none.
    LevelRecord Best(int level) const;
    // Takes a win on `level` into its best result and stores the records when that changed.
    // Returns the best result after the win. A level outside 1 to MaxLevel or a win without stars
    // changes nothing.
    LevelRecord RecordWin(int level, const LevelRecord& win);

    // The furthest level reached: the stored one or `currentLevel` (the level in play), whichever
    // is further, within 1 to MaxLevel.
    int Reached(int currentLevel) const;
    // Stores `level` as the furthest reached when it is further than the stored one.
    void Reach(int level);

    // Forgets every result and the furthest level reached (a reset of the player's progress).
    void Clear();

    const std::map<int, LevelRecord>& All() const { return _records; }

    // The bounded reading and the writing of the records text.
    static std::map<int, LevelRecord> Parse(std::string_view text);
    static std::string Format(const std::map<int, LevelRecord>& records);

private:
    Engine::IKeyValueStore& _store;
    std::map<int, LevelRecord> _records;
};

} // namespace Tarnwick::Game
