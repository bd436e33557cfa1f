/*
 * Keeps the tiles in a vector and reads them from a moving head index, so taking the front tile
 * shifts no other. Reading methods test first, RequireTile for the front and a range test in At,
 * and throw before the vector is touched.
 */
#include "game/level/HandTileQueue.h"

#include "game/tile/TileController.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Tarnwick::Game {

HandTileQueue::HandTileQueue(int capacity)
{
    if (capacity < 0) {
        throw std::invalid_argument("a hand tile queue needs a capacity of 0 or more, not " + std::to_string(capacity));
    }
    _queue.reserve(static_cast<std::size_t>(capacity));
}

const Engine::Ref<TileController>& HandTileQueue::Peek() const
{
    RequireTile("Peek");
    return _queue[_head];
}

Engine::Ref<TileController> HandTileQueue::Dequeue()
{
    RequireTile("Dequeue");
    Engine::Ref<TileController> tile = std::move(_queue[_head++]);
    // After three Enqueue and three Dequeue calls _head is 3, equal to the size: the vector is
    // emptied and both restart at 0. Without this the spent slots would pile up for good.
    if (_head == _queue.size()) {
        _queue.clear();
        _head = 0;
    }
    return tile;
}

void HandTileQueue::Enqueue(Engine::Ref<TileController> tile)
{
    _queue.push_back(std::move(tile));
}

const Engine::Ref<TileController>& HandTileQueue::At(int index) const
{
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("HandTileQueue::At: no tile " + std::to_string(index) + " in a queue of " +
                                std::to_string(Count()));
    }
    return _queue[_head + static_cast<std::size_t>(index)];
}

void HandTileQueue::RequireTile(const char* operation) const
{
    if (IsEmpty()) {
        throw std::logic_error(std::string("HandTileQueue::") + operation + ": the queue is empty");
    }
}

} // namespace Tarnwick::Game
