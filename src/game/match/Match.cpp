/*
 * Builds a match from its id, moving the given shared pointer into place.
 */
#include "game/match/Match.h"

#include "game/match/MatchCollection.h"

#include <utility>

namespace Tarnwick::Game {

Match::Match(std::int32_t id, std::shared_ptr<MatchCollection> collection) : _id(id), _collection(std::move(collection))
{
}

} // namespace Tarnwick::Game
