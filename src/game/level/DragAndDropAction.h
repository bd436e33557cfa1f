#pragma once

#include "engine/callbacks/SubscriberList.h"
#include "game/level/DragAndDropData.h"

namespace Tarnwick::Game {

// The callback list of a tile gesture: each subscriber takes the gesture's data (named
// `dragMovement` by convention) by read-only reference and returns nothing. Subscribers are added
// and removed one by one; raising calls them in the order they were added.
using DragAndDropAction = Engine::SubscriberList<const DragAndDropData&>;

} // namespace Tarnwick::Game
