/*
 * Keeps the type-erased list of layers behind the templates of Board. Those templates turn T into
 * a type index; Find looks it up, and Register is the one place where a layer enters the list,
 * after its size and type are checked.
 */
#include "game/board/Board.h"

#include "framework/grid/Grid.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Tarnwick::Game {
namespace {

// The readable name of an item type, for error messages.
std::string TypeName(std::type_index itemType)
{
    // The demangler allocates its result with malloc, so the text is copied into a string and the
    // buffer released with free. When demangling fails, the raw type name is used.
    int status = 0;
    char* demangled = abi::__cxa_demangle(itemType.name(), nullptr, nullptr, &status);
    if (demangled == nullptr) {
        return itemType.name();
    }
    std::string name(demangled);
    std::free(demangled);
    return name;
}

} // namespace

Board::Board(int columns, int rows) : _columns(columns), _rows(rows)
{
    Grid<>::RequireSize(columns, rows);
}

// The result points into _boards, so it must not be kept across a Register call, which may
// reallocate the list.
const std::shared_ptr<void>* Board::Find(std::type_index itemType) const
{
    for (const Layer& layer : _boards) {
        if (layer.itemType == itemType) {
            return &layer.grid;
        }
    }
    return nullptr;
}

void Board::Register(std::type_index itemType, int columns, int rows, std::shared_ptr<void> grid)
{
    // Both dimensions are compared, not the cell count: a 5 x 4 layer is refused by a 4 x 5 board
    // although both have 20 cells.
    if (columns != _columns || rows != _rows) {
        throw std::invalid_argument("the " + std::to_string(columns) + " x " + std::to_string(rows) + " layer of " +
                                    TypeName(itemType) + " does not fit a " + std::to_string(_columns) + " x " +
                                    std::to_string(_rows) + " board");
    }
    if (Find(itemType) != nullptr) {
        throw std::invalid_argument("the board already has a layer of " + TypeName(itemType));
    }
    _boards.push_back(Layer{itemType, std::move(grid)});
}

void Board::RejectNoLayer(std::type_index itemType)
{
    throw std::invalid_argument("the layer of " + TypeName(itemType) + " given to the board is none");
}

} // namespace Tarnwick::Game
