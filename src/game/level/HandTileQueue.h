#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace Tarnwick::Game {

class TileController;

// The tiles of a level that have not been dealt into the hand yet, first in, first out.
class HandTileQueue {
public:
    // Room for `capacity` tiles before the queue grows. Throws std::invalid_argument for a
    // negative capacity.
    explicit HandTileQueue(int capacity);

    int Count() const { return static_cast<int>(_queue.size() - _head); }
    bool IsEmpty() const { return Count() == 0; }

    // The tile that Dequeue would give. Both throw std::logic_error on an empty queue.
    const Engine::Ref<TileController>& Peek() const;
    Engine::Ref<TileController> Dequeue();
    void Enqueue(Engine::Ref<TileController> tile);
    // The tile `index` places from the front (0 is the one Dequeue would give), for reports.
    // Throws std::out_of_range unless 0 <= index < Count().
    const Engine::Ref<TileController>& At(int index) const;

private:
    void RequireTile(const char* operation) const;

    // The tiles from _head on are queued; the slots before it are spent and reused once the
    // queue runs empty.
    std::vector<Engine::Ref<TileController>> _queue;
    std::size_t _head = 0;
};

} // namespace Tarnwick::Game
