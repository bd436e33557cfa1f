#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Game {

class MatchCollection;

// A match as it travels through events: the frame in which its tile was dropped, which tells
// the stages of one match apart from those of another, and what it took off the board. A value:
// copies share the collection.
class Match {
public:
    Match() = default;
    Match(std::int32_t id, std::shared_ptr<MatchCollection> collection);

    // The engine's frame count in the frame in which the tile was dropped.
    std::int32_t GetId() const { return _id; }
    // None only for a default-made match.
    const std::shared_ptr<MatchCollection>& GetCollection() const { return _collection; }

private:
    std::int32_t _id = 0;
    std::shared_ptr<MatchCollection> _collection;
};

} // namespace Tarnwick::Game
