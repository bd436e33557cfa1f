/*
 * Keeps a board's layers in one list without knowing their item types. The templates in the header
 * turn the item type into a std::type_index and the layer into a shared_ptr<void>; the index
 * stored beside each layer is what makes the cast back correct.
 */
#include "game/board/Board.h"

#include "framework/grid/Grid.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Game {

Board::Board(int columns, int rows) : _columns(columns), _rows(rows)
{
    Grid<>::RequireSize(columns, rows);
}

const std::shared_ptr<void>* Board::Find(std::type_index itemType) const
{
    for (const Layer& layer : _boards) {
        if (layer.itemType == itemType) {
            // Points into `_boards`, so it must not be used after another layer is added.
            return &layer.grid;
        }
    }
    return nullptr;
}

void Board::Register(std::type_index itemType, std::string_view itemName, int columns, int rows,
                     std::shared_ptr<void> grid)
{
    if (columns != _columns || rows != _rows) {
        throw std::invalid_argument("the " + std::to_string(columns) + " x " + std::to_string(rows) + " layer of " +
                                    std::string(itemName) + " does not fit a " + std::to_string(_columns) + " x " +
                                    std::to_string(_rows) + " board");
    }
    if (Find(itemType) != nullptr) {
        throw std::invalid_argument("the board already has a layer of " + std::string(itemName));
    }
    // Reached only when both checks pass, so a rejected layer leaves the board unchanged.
    _boards.push_back(Layer{itemType, std::move(grid)});
}

void Board::RejectNoLayer(std::string_view itemName)
{
    throw std::invalid_argument("the layer of " + std::string(itemName) + " given to the board is none");
}

} // namespace Tarnwick::Game
