// The stored text of the player's best results: any text reads as records within the bounds
// (levels, stars, moves, how many), and what is written back reads as the same records.

#include "FuzzInput.h"

#include "game/journey/LevelRecords.h"
#include "game/level/LevelLimits.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tarnwick;
    using Game::LevelRecords;
    const auto records = LevelRecords::Parse(Fuzz::FuzzInput::Text(data, size));
    if (records.size() > LevelRecords::MaxRecords) {
        Fuzz::FuzzInput::Finding("more records than the limit");
    }
    for (const auto& [level, record] : records) {
        if (level < 1 || level > LevelRecords::MaxLevel || record.stars < 1 || record.stars > 3 ||
            record.movesUsed < 0 || record.movesUsed > Game::LevelLimits::MaxMoves) {
            Fuzz::FuzzInput::Finding("a record outside the bounds for level " + std::to_string(level));
        }
    }
    if (LevelRecords::Parse(LevelRecords::Format(records)) != records) {
        Fuzz::FuzzInput::Finding("the written records read back differently");
    }
    return 0;
}
