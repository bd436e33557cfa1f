/*
 * Turns board text into a flat list of cells in two stages. ReadRows checks the JSON's shape and
 * size and hands over the bare list of rows; TryParse then pads these rows to one width and flips
 * them bottom to top. Each refusal comes from the first stage, before a cell is made, and carries
 * its reason out through Fail.
 */
#include "game/levelsource/BoardText.h"

#include "engine/util/JsonText.h"
#include "game/level/LevelLimits.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace Tarnwick::Game {

namespace {

// The key of a cell past the end of a shorter row.
const char* const EmptySpaceKey = "-";

bool Fail(std::string& error, std::string message)
{
    error = std::move(message);
    return false;
}

// The rows of the text, top row first; false with the reason when the text is not a board text.
bool ReadRows(std::string_view text, nlohmann::json& rows, std::string& error)
{
    nlohmann::json root;
    try {
        root = Engine::JsonText::Parse<nlohmann::json>(text);
    } catch (const Engine::JsonTextError& fault) {
        return Fail(error, "malformed JSON at " + (fault.JsonPath().empty() ? std::string("/") : fault.JsonPath()) +
                               ": " + fault.what());
    }
    if (!root.is_object()) {
        return Fail(error, std::string("the text is not a JSON object (found ") + root.type_name() + ")");
    }
    const auto keys = root.find("keys");
    if (keys == root.end()) {
        return Fail(error, "the member \"keys\" is missing");
    }
    if (!keys->is_array()) {
        return Fail(error, std::string("\"keys\" is not a list of rows (found ") + keys->type_name() + ")");
    }
    // With the row count capped here and the row lengths in the loop below, the reserve and the
    // casts to int in TryParse stay bounded by MaxBoardSide.
    if (keys->size() > static_cast<std::size_t>(LevelLimits::MaxBoardSide)) {
        return Fail(error, "\"keys\" has " + std::to_string(keys->size()) + " rows; a board has at most " +
                               std::to_string(LevelLimits::MaxBoardSide));
    }
    // Row numbers in these messages follow the text, so row 0 is its top row, not board row 0.
    for (std::size_t row = 0; row < keys->size(); ++row) {
        if (!(*keys)[row].is_array()) {
            return Fail(error, "row " + std::to_string(row) + " of \"keys\" is not a list of cell keys (found " +
                                   (*keys)[row].type_name() + ")");
        }
        if ((*keys)[row].size() > static_cast<std::size_t>(LevelLimits::MaxBoardSide)) {
            return Fail(error, "row " + std::to_string(row) + " of \"keys\" has " +
                                   std::to_string((*keys)[row].size()) + " cells; a board has at most " +
                                   std::to_string(LevelLimits::MaxBoardSide) + " columns");
        }
    }
    rows = std::move(*keys);
    return true;
}

std::size_t LongestRow(const nlohmann::json& rows)
{
    std::size_t longest = 0;
    for (const nlohmann::json& row : rows) {
        longest = std::max(longest, row.size());
    }
    return longest;
}

// The bounds test comes first because indexing a const JSON array past its end is undefined. An
// entry that is not a string still yields a cell, so the entries after it keep their columns.
BoardGridPrototypeCell CellOf(const nlohmann::json& row, std::size_t x)
{
    if (x >= row.size()) {
        return BoardGridPrototypeCell{EmptySpaceKey};
    }
    const nlohmann::json& entry = row[x];
    return entry.is_string() ? BoardGridPrototypeCell{entry.get<std::string>()} : BoardGridPrototypeCell{};
}

} // namespace

bool BoardText::TryParse(std::string_view text, BoardGridPrototype& grid, std::string& error)
{
    grid = BoardGridPrototype();
    nlohmann::json rows;
    if (!ReadRows(text, rows, error)) {
        return false;
    }
    // An empty list of rows is accepted: both counts are 0 and no cell is pushed.
    const std::size_t rowCount = rows.size();
    const std::size_t columnCount = LongestRow(rows);
    std::vector<BoardGridPrototypeCell> cells;
    cells.reserve(rowCount * columnCount);
    for (std::size_t y = 0; y < rowCount; ++y) {
        // For [["a", "b"], ["cd"]], y = 0 reads rows[1] and pushes "cd" and "-", then y = 1 reads
        // rows[0] and pushes "a" and "b".
        const nlohmann::json& row = rows[rowCount - 1 - y];
        for (std::size_t x = 0; x < columnCount; ++x) {
            cells.push_back(CellOf(row, x));
        }
    }
    grid = BoardGridPrototype(static_cast<int>(rowCount), static_cast<int>(columnCount), std::move(cells));
    error.clear();
    return true;
}

} // namespace Tarnwick::Game
