/*
 * Finds faults in one authored board by comparing its text, its stored grid and the dictionaries
 * that turn characters into board items. Check parses the text first and uses that parse as the
 * reference for both later steps, so a text that does not parse ends the work with a single fault.
 * The helpers return a fault as text, and an empty string means there is none; Check adds the
 * file, field and cell. HasSpot walks a finished grid with the same decoding and layer lookup, but
 * answers a yes or no question and reports nothing.
 */
#include "game/contentcheck/BoardContentCheck.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Utf8.h"
#include "game/board/BoardTile.h"
#include "game/board/IBlock.h"
#include "game/board/ICollectableContainer.h"
#include "game/board/ISpot.h"
#include "game/board/ITerminal.h"
#include "game/level/BoardGridPrototype.h"
#include "game/level/LevelBoardGridDictionarySO.h"
#include "game/levelsource/BoardPrototypeSO.h"
#include "game/levelsource/BoardText.h"

#include <array>
#include <cstddef>
#include <string>

namespace Tarnwick::Game {

namespace {

// The board layer an item joins, in the order the mounting tries them; None for an object that
// joins no layer (it is placed all the same).
enum class BoardLayerKind { Spot, Terminal, Block, Container, None };

// Indexed by the numeric value of BoardLayerKind, so the order must follow the enum. None has no
// entry here and must be ruled out before indexing.
constexpr std::array<const char*, 4> BoardLayerNames = {"spots", "terminals", "blocks", "collectable containers"};

// The first matching interface wins, so a tile that implements two of them counts for the earlier
// one only. The order of the casts is therefore part of the result.
BoardLayerKind LayerOfTemplate(const Engine::SceneObject& original)
{
    const BoardTile* tile = original.GetComponent<BoardTile>();
    if (tile == nullptr) {
        return BoardLayerKind::None;
    }
    if (dynamic_cast<const ISpot*>(tile) != nullptr) {
        return BoardLayerKind::Spot;
    }
    if (dynamic_cast<const ITerminal*>(tile) != nullptr) {
        return BoardLayerKind::Terminal;
    }
    if (dynamic_cast<const IBlock*>(tile) != nullptr) {
        return BoardLayerKind::Block;
    }
    if (dynamic_cast<const ICollectableContainer*>(tile) != nullptr) {
        return BoardLayerKind::Container;
    }
    return BoardLayerKind::None;
}

std::string BoardCellText(int column, int row, const std::string& key)
{
    return "cell (" + std::to_string(column) + ", " + std::to_string(row) + ") \"" + key + "\"";
}

// The fault of one cell key for one dictionary, or an empty text.
std::string BoardKeyFault(const std::string& key, const LevelBoardGridDictionarySO& dictionary)
{
    // One counter for each real layer, zeroed for each cell, because items only compete for a
    // layer within the same cell.
    std::array<int, 4> items{};
    std::size_t at = 0;
    while (at < key.size()) {
        const std::size_t start = at;
        // Next moves `at` past the character it decodes, so the bytes from `start` to `at` are
        // that character as written, even when it takes several bytes.
        const char32_t character = Engine::Utf8::Next(key, at);
        const std::string written = key.substr(start, at - start);
        if (written == LevelBoardGridDictionarySO::EMPTY_SPACE) {
            continue;
        }
        Engine::Ref<Engine::SceneObject> original;
        // The dictionary is keyed by 16-bit characters. The range test comes first because the
        // cast would cut a larger code point down to a different, possibly listed, key.
        if (character > 0xFFFF || !dictionary.TryGetValue(static_cast<char16_t>(character), original)) {
            return "\"" + written + "\" names no board item in " + dictionary.GetAssetPath();
        }
        const BoardLayerKind kind = LayerOfTemplate(*original);
        // None is tested first, since its value 4 would index past the four counters. With two
        // spots around a terminal the counters go spot 1, terminal 1, spot 2, and the third
        // character raises the fault.
        if (kind != BoardLayerKind::None && ++items[static_cast<std::size_t>(kind)] == 2) {
            return std::string("two ") + BoardLayerNames[static_cast<std::size_t>(kind)] +
                   " in one cell (the second would replace the first)";
        }
    }
    return {};
}

// Where the grid differs from what the text gives, or an empty text.
std::string BoardGridDifference(const BoardGridPrototype& stored, const BoardGridPrototype& parsed)
{
    // Equal key counts are also what makes indexing both lists with one index valid in the loop
    // below.
    if (stored.rows != parsed.rows || stored.columns != parsed.columns || stored.keys.size() != parsed.keys.size()) {
        return "holds " + std::to_string(stored.rows) + " rows, " + std::to_string(stored.columns) + " columns and " +
               std::to_string(stored.keys.size()) + " keys, but _board gives " + std::to_string(parsed.rows) + " rows and " +
               std::to_string(parsed.columns) + " columns";
    }
    for (std::size_t index = 0; index < parsed.keys.size(); ++index) {
        if (stored.keys[index].key != parsed.keys[index].key) {
            // Cells are stored row by row: with 5 columns, index 7 is column 2, row 1.
            const int column = static_cast<int>(index) % parsed.columns;
            const int row = static_cast<int>(index) / parsed.columns;
            return "keys[" + std::to_string(index) + "] (cell (" + std::to_string(column) + ", " + std::to_string(row) +
                   ")) is \"" + stored.keys[index].key + "\", but _board gives \"" + parsed.keys[index].key + "\"";
        }
    }
    return {};
}

} // namespace

void BoardContentCheck::Check(const BoardPrototypeSO& board, const std::vector<const LevelBoardGridDictionarySO*>& dictionaries,
                              std::vector<ContentFault>& faults)
{
    const std::string& file = board.GetAssetPath();
    BoardGridPrototype parsed;
    std::string error;
    if (!BoardText::TryParse(board.GetBoardText(), parsed, error)) {
        faults.push_back({file, "_board", "not a board text: " + error});
        return;
    }
    // A grid that differs does not end the check. The keys examined below come from the text, so
    // their faults are reported in the same run.
    if (const std::string difference = BoardGridDifference(board.GetBoard(), parsed); !difference.empty()) {
        faults.push_back({file, "_grid", "out of step with _board: " + difference + " (run tarnwick-cli bake)"});
    }
    for (const LevelBoardGridDictionarySO* dictionary : dictionaries) {
        for (std::size_t index = 0; index < parsed.keys.size(); ++index) {
            const std::string& key = parsed.keys[index].key;
            // A cell gives at most one fault for each dictionary, the first one met in its key.
            // The text about two items names no dictionary, so two dictionaries can yield
            // identical faults.
            if (const std::string fault = BoardKeyFault(key, *dictionary); !fault.empty()) {
                const int column = static_cast<int>(index) % parsed.columns;
                const int row = static_cast<int>(index) / parsed.columns;
                faults.push_back({file, "_board", BoardCellText(column, row, key) + ": " + fault});
            }
        }
    }
}

} // namespace Tarnwick::Game

namespace Tarnwick::Game {

bool BoardContentCheck::HasSpot(const BoardGridPrototype& grid, const LevelBoardGridDictionarySO& dictionary)
{
    for (const BoardGridPrototypeCell& cell : grid.keys) {
        std::size_t at = 0;
        while (at < cell.key.size()) {
            const char32_t character = Engine::Utf8::Next(cell.key, at);
            Engine::Ref<Engine::SceneObject> original;
            // Characters the dictionary does not know are passed over here, as Check is the one
            // that reports them.
            if (character <= 0xFFFF && dictionary.TryGetValue(static_cast<char16_t>(character), original) &&
                LayerOfTemplate(*original) == BoardLayerKind::Spot) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Tarnwick::Game
