#pragma once

#include "RecordingSpot.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/Board.h"
#include "game/board/BoardGrid.h"
#include "game/board/BoardTerminal.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/TileBlockController.h"
#include "game/level/BoardGridManager.h"
#include "game/match/MatchCollection.h"
#include "game/tile/TileController.h"
#include "game/tile/TileTestScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game::Testing {

// A mounted board drawn as text, with the tiles to place on it. Cell (x, y) stands at world
// (x, 0, y) under the board's parent object.
//
// Board rows are given top row first, one character per column:
//   '.'                 a spot
//   'r' 'b' 'g' 'y'     a spot holding a board block of that colour (red, blue, green, yellow)
//   'L' / 'T'           a LeftToRight / TopToBottom terminal (no spot)
//   ' '                 nothing
// The pictures the helpers return use the same layout, rows joined by '|'.
class BoardTestScene : public TileTestScene {
protected:
    struct TileBlock {
        const char* name;
        glm::vec2 xz; // in the tile's frame
        char color;
    };

    void SetUp() override
    {
        for (const char name : std::string("rbgy")) {
            _colors[name] = NewColor(std::string(1, name));
        }
    }

    void BuildBoard(const std::vector<std::string>& rows)
    {
        _rows = static_cast<int>(rows.size());
        _columns = static_cast<int>(rows.front().size());
        board = std::make_shared<Board>(_columns, _rows);
        board->AddLayer<IBlock>(std::make_shared<BoardGrid<IBlock>>(_columns, _rows));
        board->AddLayer<ICollectableContainer>(std::make_shared<BoardGrid<ICollectableContainer>>(_columns, _rows));
        for (int y = 0; y < _rows; ++y) {
            const std::string& row = rows[static_cast<std::size_t>(_rows - 1 - y)];
            for (int x = 0; x < _columns; ++x) {
                AddCell(row[static_cast<std::size_t>(x)], x, y);
            }
        }
        manager = std::make_unique<BoardGridManager>(board);
    }

    // A tile cloned into the scene from a template of these blocks; block 0 should sit at the
    // tile's origin.
    TileController& MakeTile(const std::vector<TileBlock>& blocks, glm::vec3 box = glm::vec3(1.0f))
    {
        std::vector<BlockSpec> layout;
        for (const TileBlock& block : blocks) {
            layout.push_back(BlockSpec{block.name, block.xz});
        }
        TileController& tile = Clone(BuildTemplate(layout, box));
        for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
            for (const TileBlock& wanted : blocks) {
                if (block->GetObjectName() == wanted.name) {
                    block->SetColor(Color(wanted.color));
                }
            }
        }
        return tile;
    }

    static void MoveTile(TileController& tile, float x, float y) { tile.GetTransform().SetPosition({x, 0.0f, y}); }

    Engine::Ref<ColorPrototypeSO> Color(char name) const { return _colors.at(name); }

    RecordingSpot* SpotAt(int x, int y) const
    {
        return dynamic_cast<RecordingSpot*>(board->GetLayer<ISpot>()->GetCellValue(x, y).Get());
    }
    BoardTerminal* TerminalAt(int x, int y) const
    {
        const auto layer = board->GetLayer<ITerminal>();
        return layer == nullptr ? nullptr : dynamic_cast<BoardTerminal*>(layer->GetCellValue(x, y).Get());
    }
    IBlock* BlockAt(int x, int y) const { return board->GetLayer<IBlock>()->GetCellValue(x, y).Get(); }

    // Per cell: the colour of the block in the block layer, '.' for none.
    std::string BlockLayer() const
    {
        return Picture([&](int x, int y) { return ColorName(BlockAt(x, y)); });
    }
    // Per spot: 'N', 'H' or 'I' for its highlight; ' ' where there is no spot.
    std::string Highlights() const
    {
        return Picture([&](int x, int y) {
            const RecordingSpot* spot = SpotAt(x, y);
            return spot == nullptr ? ' ' : "NHI"[static_cast<int>(spot->highlight)];
        });
    }
    // Per spot: the colour projected on it, '.' for none; ' ' where there is no spot.
    std::string Projections() const
    {
        return Picture([&](int x, int y) {
            const RecordingSpot* spot = SpotAt(x, y);
            return spot == nullptr ? ' ' : NameOf(spot->projection);
        });
    }
    // Per board block: '*' glowing, 'o' not; '.' where the block layer is empty.
    std::string Glows() const
    {
        return Picture([&](int x, int y) {
            const auto* block = dynamic_cast<const TileBlockController*>(BlockAt(x, y));
            return block == nullptr ? '.' : (block->GetGlowState() ? '*' : 'o');
        });
    }
    // Per terminal: '+' connected, '-' not; '.' elsewhere.
    std::string Connections() const
    {
        return Picture([&](int x, int y) {
            const BoardTerminal* terminal = TerminalAt(x, y);
            return terminal == nullptr ? '.' : (terminal->GetConnectedState() ? '+' : '-');
        });
    }
    // The held tile's glow, one character per block in Blocks order.
    static std::string TileGlow(const TileController& tile)
    {
        std::string text;
        for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
            text += block->GetGlowState() ? '*' : 'o';
        }
        return text;
    }

    // Per cell of a collection: 'B' a block, 'T' a terminal, 'C' a container (the first that the
    // cell holds in that order), '.' nothing.
    std::string CollectionPicture(const MatchCollection& collection) const
    {
        return Picture([&](int x, int y) {
            if (collection.GetBlockLayer().GetContent(x, y).HasContent()) {
                return 'B';
            }
            if (collection.GetTerminalLayer().GetContent(x, y).HasContent()) {
                return 'T';
            }
            return collection.GetCollectableLayer().GetContent(x, y).HasContent() ? 'C' : '.';
        });
    }

    char ColorName(const IBlock* block) const { return block == nullptr ? '.' : NameOf(block->GetColor().Get()); }

    Engine::Transform& BoardParent() const { return _boardParent->GetTransform(); }

    std::shared_ptr<Board> board;
    std::unique_ptr<BoardGridManager> manager;

private:
    void AddCell(char kind, int x, int y)
    {
        const int index = x + y * _columns;
        const glm::vec3 position(static_cast<float>(x), 0.0f, static_cast<float>(y));
        if (kind == 'L' || kind == 'T') {
            auto* terminal = Child("terminal", position).AddComponent<BoardTerminal>();
            terminal->SetConnectionType(kind == 'L' ? TerminalConnection::LeftToRight : TerminalConnection::TopToBottom);
            board->AddItem<ITerminal>(index, Engine::Ref<ITerminal>(terminal));
            return;
        }
        if (kind == ' ') {
            return;
        }
        board->AddItem<ISpot>(index, Engine::Ref<ISpot>(Child("spot", position).AddComponent<RecordingSpot>()));
        if (kind != '.') {
            auto* block = Child("board block", position).AddComponent<TileBlockController>();
            block->SetColor(Color(kind));
            board->AddItem<IBlock>(index, Engine::Ref<IBlock>(block));
        }
    }

    Engine::SceneObject& Child(const char* name, const glm::vec3& position)
    {
        if (_boardParent == nullptr) {
            _boardParent = &NewObject("board");
        }
        Engine::SceneObject& object = NewObject(name, position);
        object.GetTransform().SetParent(&_boardParent->GetTransform(), true);
        return object;
    }

    char NameOf(const ColorPrototypeSO* color) const
    {
        for (const auto& [name, prototype] : _colors) {
            if (prototype.Get() == color) {
                return name;
            }
        }
        return color == nullptr ? '.' : '?';
    }

    template <class F>
    std::string Picture(F cell) const
    {
        std::string text;
        for (int y = _rows - 1; y >= 0; --y) {
            for (int x = 0; x < _columns; ++x) {
                text += cell(x, y);
            }
            if (y > 0) {
                text += '|';
            }
        }
        return text;
    }

    std::map<char, Engine::Ref<ColorPrototypeSO>> _colors;
    Engine::SceneObject* _boardParent = nullptr;
    int _columns = 0;
    int _rows = 0;
};

} // namespace Tarnwick::Game::Testing
