#pragma once

#include "game/board/BoardGrid.h"
#include "engine/reflection/CompiledTypeName.h"
#include "framework/grid/GridPosition.h"
#include "game/board/IBoardGrid.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Tarnwick::Game {

using Framework::GridPosition;
using Framework::GridValue;

// A board of Columns × Rows cells with one layer per kind of item, keyed by the item type the
// layer holds (IBlock, ISpot, ITerminal, ICollectableContainer...). Every layer has the board's
// size, so one flattened index means the same cell in every layer. Layers are added once and
// never removed; the board owns them (shared with whoever asks for one).
class Board {
public:
    // Throws std::invalid_argument unless columns > 0 and rows >= 0.
    Board(int columns, int rows);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
    Board(Board&&) = default;
    Board& operator=(Board&&) = default;

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }

    // Registers the layer for item type T. Throws std::invalid_argument when the layer is none,
    // when its size differs from the board's, or when the board already has a layer for T.
    template <class T>
    void AddLayer(std::shared_ptr<IBoardGrid<T>> board)
    {
        if (board == nullptr) {
            RejectNoLayer(Engine::CompiledTypeName<T>());
        }
        const int columns = board->Columns();
        const int rows = board->Rows();
        Register(typeid(T), Engine::CompiledTypeName<T>(), columns, rows, std::move(board));
    }

    // True and the layer for T when the board has one; otherwise false and none.
    template <class T>
    bool TryGetLayer(std::shared_ptr<IBoardGrid<T>>& boardGrid) const
    {
        boardGrid = GetLayer<T>();
        return boardGrid != nullptr;
    }

    // The layer for T, or none.
    template <class T>
    std::shared_ptr<IBoardGrid<T>> GetLayer() const
    {
        const std::shared_ptr<void>* layer = Find(typeid(T));
        return layer == nullptr ? nullptr : std::static_pointer_cast<IBoardGrid<T>>(*layer);
    }

    // AddItem at the position's flattened index.
    template <class T>
    void AddItem(const GridPosition& position, GridValue<T> item)
    {
        AddItem<T>(position.FlattedPosition(), std::move(item));
    }

    // Puts the item in the cell of T's layer, replacing what the cell held. A board without a
    // layer for T gets a new BoardGrid<T> of its size first. Throws std::out_of_range when the
    // index lies outside the board; nothing changes then.
    template <class T>
    void AddItem(int index, GridValue<T> item)
    {
        if (const std::shared_ptr<void>* layer = Find(typeid(T))) {
            static_cast<IBoardGrid<T>*>(layer->get())->SetCellValue(index, std::move(item));
            return;
        }
        auto created = std::make_shared<BoardGrid<T>>(_columns, _rows);
        created->SetCellValue(index, std::move(item));
        AddLayer<T>(std::move(created));
    }

private:
    struct Layer {
        std::type_index itemType;
        std::shared_ptr<void> grid;
    };

    const std::shared_ptr<void>* Find(std::type_index itemType) const;
    // The item type's name is for error messages.
    void Register(std::type_index itemType, std::string_view itemName, int columns, int rows,
                  std::shared_ptr<void> grid);
    [[noreturn]] static void RejectNoLayer(std::string_view itemName);

    // A board has a handful of layers: a short list searched in order beats a hash map.
    std::vector<Layer> _boards;
    int _columns;
    int _rows;
};

} // namespace Tarnwick::Game
