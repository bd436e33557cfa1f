/*
 * Gathers the registration of the board's types into one call on the shared registry. Enumerations
 * come first, then assets, records and components, each through its own Register function.
 */
#include "game/board/BoardTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/board/BoardSpot.h"
#include "game/board/BoardSpotHighlightState.h"
#include "game/board/BoardSpotHighlightStateField.h"
#include "game/board/BoardTerminal.h"
#include "game/board/BoardTile.h"
#include "game/board/BoundsArea.h"
#include "game/board/Collectable.h"
#include "game/board/CollectableController.h"
#include "game/board/CollectableSO.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/TerminalConnection.h"
#include "game/board/TileBlockController.h"

namespace Tarnwick::Game {

void RegisterBoardTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    registry.RegisterEnum<TerminalConnection>("TerminalConnection", {{"TopToBottom", 0}, {"LeftToRight", 1}});
    // The numbers must stay equal to those of the enum declaration, since names and values are
    // paired by hand here.
    registry.RegisterEnum<BoardSpotHighlightState>("BoardSpotHighlightState",
                                                   {{"NORMAL", 0}, {"HIGHLIGHT", 1}, {"INACTIVE", 2}});
    // Types used by others go first: BoardTile before BoardSpot and BoardTerminal, which name it
    // as their base, and the highlight record before BoardSpot, which has it as a field. Keep that
    // order when adding a type.
    ColorPrototypeSO::Register(registry);
    CollectableSO::Register(registry);
    BoundsArea::Register(registry);
    BoardTile::Register(registry);
    BoardSpotHighlightStateField::Register(registry);
    BoardSpot::Register(registry);
    BoardTerminal::Register(registry);
    TileBlockController::Register(registry);
    Collectable::Register(registry);
    CollectableController::Register(registry);
}

} // namespace Tarnwick::Game
