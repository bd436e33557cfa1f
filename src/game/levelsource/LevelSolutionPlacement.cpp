/*
 * Reads a written line of play into placements and words a single placement for messages. The list
 * parser cuts the text at semicolons, numbers the entries and passes each trimmed one on to be
 * split at its colons and comma and read as whole numbers. The entry's label travels along so that
 * every error can name it. The first fault throws, so a caller gets the whole list or none of it.
 */
#include "game/levelsource/LevelSolutionPlacement.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/valuestate/DecimalText.h"
#include "game/level/LevelLimits.h"

#include <algorithm>
#include <stdexcept>

namespace Tarnwick::Game {

namespace {

std::string_view Trim(std::string_view text)
{
    // Only spaces and tabs are cut; text made of nothing else becomes empty.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole number `text` holds, or why not.
int ReadNumber(std::string_view text, const std::string& entry, const char* part)
{
    text = Trim(text);
    int value = 0;
    if (!Framework::DecimalText::TryParse(text, value)) {
        throw std::invalid_argument(entry + ": the " + part + " \"" + std::string(text) + "\" is not a whole number");
    }
    return value;
}

LevelSolutionPlacement ReadPlacement(std::string_view text, const std::string& entry)
{
    const std::size_t firstColon = text.find(':');
    // A missing separator carries npos through the later searches, so the one check on the comma
    // catches them all.
    const std::size_t secondColon = firstColon == std::string_view::npos ? firstColon : text.find(':', firstColon + 1);
    const std::size_t comma = secondColon == std::string_view::npos ? secondColon : text.find(',', secondColon + 1);
    if (comma == std::string_view::npos) {
        throw std::invalid_argument(entry + ": \"" + std::string(text) + "\" is not SPOT:TAPS:COLUMN,ROW");
    }
    LevelSolutionPlacement placement;
    placement.handSpot = ReadNumber(text.substr(0, firstColon), entry, "hand spot");
    // In "0:5:2,3" the colons are at 1 and 3 and the comma at 5, so the taps are the 3 - 1 - 1 = 1
    // character from index 2.
    placement.taps = ReadNumber(text.substr(firstColon + 1, secondColon - firstColon - 1), entry, "number of taps");
    placement.column = ReadNumber(text.substr(secondColon + 1, comma - secondColon - 1), entry, "column");
    placement.row = ReadNumber(text.substr(comma + 1), entry, "row");
    // Column and row are kept as read, negative values included, because no board is at hand here
    // to check them against.
    if (placement.handSpot < 0 || placement.taps < 0) {
        throw std::invalid_argument(entry + ": the hand spot and the number of taps cannot be negative");
    }
    if (placement.handSpot >= LevelLimits::MaxHandSpots) {
        throw std::invalid_argument(entry + ": the hand spot " + std::to_string(placement.handSpot) +
                                    " is past the last; a hand has at most " +
                                    std::to_string(LevelLimits::MaxHandSpots) + " spots, numbered from 0");
    }
    // Negative taps were refused above, so the remainder lies in 0 to 3: 4 taps become 0 and 5
    // become 1.
    placement.taps %= LevelSolutionPlacement::TurnsPerRound;
    return placement;
}

} // namespace

// Only exactly one tap takes the singular; zero reads "0 taps". A parsed placement shows its
// reduced taps, not the number written.
std::string LevelSolutionPlacement::Describe() const
{
    return "hand spot " + std::to_string(handSpot) + ", " + std::to_string(taps) + (taps == 1 ? " tap" : " taps") +
           ", cell (" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

std::vector<LevelSolutionPlacement> LevelSolutionPlacement::ParseList(std::string_view text)
{
    std::vector<LevelSolutionPlacement> placements;
    std::size_t start = 0;
    int number = 0;
    // Equality lets the loop take one last, empty entry after a trailing ";", and one pass over an
    // empty text. The final entry sets start to size + 1, which ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view entry = Trim(text.substr(start, end - start));
        ++number;
        // Checked before the entry is read, and only for one with content, so a trailing ";" after
        // a full list is still accepted.
        if (!entry.empty() && placements.size() == MaxPlacements) {
            throw std::invalid_argument("placement " + std::to_string(number) + ": a line of play holds at most " +
                                        std::to_string(MaxPlacements) + " placements");
        }
        if (!entry.empty()) {
            placements.push_back(ReadPlacement(entry, "placement " + std::to_string(number)));
        } else if (end < text.size()) {
            // An empty entry is an error only when a ";" follows it: "a;;b" fails at placement 2,
            // while "a;" passes.
            throw std::invalid_argument("placement " + std::to_string(number) + " is empty");
        }
        start = end + 1;
    }
    return placements;
}

void LevelSolutionPlacement::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<LevelSolutionPlacement>("LevelSolutionPlacement")
        .Field("handSpot", &LevelSolutionPlacement::handSpot)
        .Field("taps", &LevelSolutionPlacement::taps)
        .Field("column", &LevelSolutionPlacement::column)
        .Field("row", &LevelSolutionPlacement::row);
}

} // namespace Tarnwick::Game
