/*
 * Turns a placement report into JSON. ToJson builds the nested lists first and then moves them
 * into the report object, whose keys keep the order in which they are added, so reordering the
 * assignments reorders the output. Shared helpers give cells, optional texts and hand tiles the
 * same form wherever they appear.
 */
#include "game/gameplay/PlacementReport.h"

#include <cstddef>

namespace Tarnwick::Game {

namespace {

nlohmann::ordered_json CellJson(const PlacementReport::Cell& cell)
{
    // The explicit array keeps a cell a plain pair: column 3, row 5 becomes [3, 5].
    return nlohmann::ordered_json::array({cell.column, cell.row});
}

nlohmann::ordered_json CellsJson(const std::vector<PlacementReport::Cell>& cells)
{
    // A default-made value would be null; starting from an array makes an empty list come out as
    // [].
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PlacementReport::Cell& cell : cells) {
        list.push_back(CellJson(cell));
    }
    return list;
}

nlohmann::ordered_json TextOrNull(const std::string& text)
{
    // Both branches build a JSON value, because the conditional needs one common type.
    return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

nlohmann::ordered_json HandTileJson(const PlacementReport::HandTile& tile)
{
    nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
    for (const PlacementReport::HandBlock& block : tile.blocks) {
        blocks.push_back({{"color", TextOrNull(block.color)}, {"carries", TextOrNull(block.carries)}});
    }
    // The tile's name and orientation are written as they are, so an empty one stays "" and does
    // not become null.
    return {{"tile", tile.tile}, {"orientation", tile.orientation}, {"blocks", std::move(blocks)}};
}

} // namespace

nlohmann::ordered_json PlacementReport::ToJson() const
{
    nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
    for (const BoardBlock& block : board) {
        blocks.push_back({{"cell", CellJson(block.cell)}, {"color", TextOrNull(block.color)}});
    }
    nlohmann::ordered_json sweep = nlohmann::ordered_json::array();
    for (const Stage& stage : stages) {
        sweep.push_back({{"frame", stage.frame}, {"cells", CellsJson(stage.cells)}});
    }
    nlohmann::ordered_json counters = nlohmann::ordered_json::array();
    for (const GoalCounter& counter : goals) {
        counters.push_back({{"kind", counter.kind},
                            {"target", TextOrNull(counter.target)},
                            {"current", counter.current},
                            {"goal", counter.goal}});
    }
    nlohmann::ordered_json spots = nlohmann::ordered_json::array();
    for (std::size_t spot = 0; spot < hand.size(); ++spot) {
        nlohmann::ordered_json entry = {{"spot", spot}};
        if (hand[spot]) {
            // Adds the tile's keys after "spot", so a filled spot has the same fields as a queue
            // entry plus its index.
            entry.update(HandTileJson(*hand[spot]));
        } else {
            // An empty spot gets no "orientation" or "blocks": spot 1 reads {"spot": 1, "tile":
            // null}.
            entry["tile"] = nullptr;
        }
        spots.push_back(std::move(entry));
    }
    nlohmann::ordered_json dealing = nlohmann::ordered_json::array();
    for (const HandTile& tile : queue) {
        dealing.push_back(HandTileJson(tile));
    }
    nlohmann::ordered_json report;
    report["placement"] = {{"handSpot", placement.handSpot},
                           {"taps", placement.taps},
                           {"column", placement.column},
                           {"row", placement.row}};
    report["placed"] = placed;
    report["fault"] = TextOrNull(fault);
    report["board"] = std::move(blocks);
    report["removed"] = CellsJson(removed);
    report["stages"] = std::move(sweep);
    report["movesLeft"] = movesLeft;
    report["goals"] = std::move(counters);
    report["hand"] = std::move(spots);
    report["queue"] = std::move(dealing);
    report["outcomes"] = outcomes;
    return report;
}

} // namespace Tarnwick::Game
