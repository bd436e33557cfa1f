#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/events/EventField.h"
#include "game/level/DragAndDropData.h"
#include "game/match/MatchEventField.h"

#include <memory>
#include <string>

namespace Tarnwick::Engine {
class Transform;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

class BoardGridManager;
class LevelBoardGridDictionarySO;
class LevelHand;
class LevelPrototype;
class LevelPrototypeSO;
class TileController;
class TileDragAndDrop;

// Turns one level description into a playable board and hand, then runs every placement.
//
// When created it subscribes to the gestures of its drag-and-drop component (drag, selected,
// release, tap, cancel, in that order). When it starts it mounts _levelPrototype, if set; otherwise the
// scene calls Mount, typically from the level-loaded callback list.
//
// Mounting builds the board from the board text through the item dictionary, deals the first
// tiles into the hand, lights the terminals that already touch a block and raises
// _onBoardMounted. Then:
//   select   the tile leaves its hand spot, the board shows where it could go, _onTileSelected;
//   drag     the board previews the drop where the tile would land: the board point the player
//            sees behind the carried tile (TileDragAndDrop::LandingPosition);
//   tap      the tile turns a quarter; it stays in its spot and no move is spent;
//   release  the tile is dropped where it lands. Placed: the hand is refilled when it holds
//            _minHandAmountToRefill tiles or fewer, the board is searched once and raises
//            _onMatch (with a Match whose id is the frame count) or _onTilePutted, then
//            _onNoMoreMovements when tiles remain in the hand but none fits in any orientation.
//            Not placed: the tile travels back to its hand spot (a short eased trip, then a
//            shake: TileController::TravelBack) and _onTileReleased is raised; other tiles can
//            be played meanwhile.
//   cancel   the platform took the touch away mid-drag: the tile travels back to its spot
//            (without the shake), the board shows no preview, nothing is placed and no move is
//            spent; no event is raised.
//
// Gestures before a level is mounted, and gestures about a tile that is gone, change nothing
// (a tap still turns a live tile). Mount is meant to run once per scene: a second one builds a
// second board beside the first.
class LevelController final : public Engine::Component {
public:
    class HandAux;

    LevelController();
    ~LevelController() override;

    const Engine::Ref<LevelPrototypeSO>& GetLevelPrototype() const { return _levelPrototype; }
    void SetLevelPrototype(Engine::Ref<LevelPrototypeSO> levelPrototype);
    const Engine::Ref<LevelBoardGridDictionarySO>& GetLevelBoardDictionary() const { return _levelBoardDictionary; }
    void SetLevelBoardDictionary(Engine::Ref<LevelBoardGridDictionarySO> dictionary);
    const Engine::Ref<Engine::Transform>& GetBoardParent() const { return _boardParent; }
    void SetBoardParent(Engine::Ref<Engine::Transform> boardParent);
    // Where the board cell at `column`, `row` lies in the world: one unit a cell from the board
    // parent's position (from the origin when there is no board parent).
    glm::vec3 CellPosition(int column, int row) const;
    int GetMinAmountToRefill() const { return _minHandAmountToRefill; }
    void SetMinAmountToRefill(int amount) { _minHandAmountToRefill = amount; }
    const Engine::Ref<LevelHand>& GetLevelHand() const { return _levelHand; }
    void SetLevelHand(Engine::Ref<LevelHand> levelHand);
    const Engine::Ref<TileDragAndDrop>& GetTileDragAndDrop() const { return _tileDragAndDrop; }
    // Once the controller is awake, the gesture subscriptions move to the new component.
    void SetTileDragAndDrop(Engine::Ref<TileDragAndDrop> tileDragAndDrop);

    // Builds the board and the hand of the level and raises _onBoardMounted. Everything is
    // checked before anything is built: a none level, a missing reference (_levelBoardDictionary,
    // _boardParent, _levelHand, _tileDragAndDrop) or faulty level data throws (std::invalid_argument
    // or std::logic_error, naming what is wrong) and leaves the controller as it was.
    void Mount(Engine::Ref<LevelPrototypeSO> levelPrototype);

    // The level Mount built; none before Mount.
    const Engine::Ref<LevelPrototypeSO>& GetMountedLevel() const { return _mounted; }
    // The hand bookkeeping and the placement rules of the mounted level; none before Mount.
    const HandAux* GetHandQueueAux() const { return _handQueueAux.get(); }
    BoardGridManager* GetGridManager() const { return _gridManager.get(); }

    Framework::EventField& GetOnBoardMounted() { return _onBoardMounted; }
    Framework::EventField& GetOnTileSelected() { return _onTileSelected; }
    Framework::EventField& GetOnTileReleased() { return _onTileReleased; }
    Framework::EventField& GetOnTilePutted() { return _onTilePutted; }
    MatchEventField& GetOnMatch() { return _onMatch; }
    Framework::EventField& GetOnNoMoreMovements() { return _onNoMoreMovements; }

    // Registers "LevelController" with its editor fields and the content-callable method "Mount"
    // (taking a LevelPrototypeSO).
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override { Init(); }
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    // Subscribes the gesture handlers to _tileDragAndDrop. Throws std::logic_error when it is
    // not set.
    void Init();
    void Subscribe(TileDragAndDrop& tileDragAndDrop);
    void Unsubscribe();

    // Throws std::invalid_argument, naming the level, for a board text or hand the level cannot
    // be built from.
    static void CheckLevel(const LevelPrototype& prototype, const std::string& levelName);
    // Deals tiles into every free spot while the queue has any, shows them and makes them
    // pickable.
    void RefillHand();
    // Whether some tile in the hand fits on the board in one of its four orientations.
    bool HasMovementsAvailable() const;
    // After a successful drop: refill, resolve one match and raise the outcome.
    void CompletePlacement(TileController& tile);
    // After a failed drop: the tile travels back to its hand spot from where it was drawn when
    // let go, and shakes there.
    void ReturnToHand(TileController& tile, const glm::vec3& drawn, const glm::vec3& drawnScale);
    // Where the drag component sees the tile land if let go now.
    glm::vec3 LandingOf(const TileController& tile);
    void RemoveTarget(const TileController& tile);

    void TileDragAndDrop_OnSelected(const DragAndDropData& dragMovement);
    void TileDragAndDrop_OnDrag(const DragAndDropData& dragMovement);
    void TileDragAndDrop_OnRelease(const DragAndDropData& dragMovement);
    void TileDragAndDrop_OnTap(const DragAndDropData& dragMovement);
    void TileDragAndDrop_OnCancel(const DragAndDropData& dragMovement);

    Engine::Ref<LevelPrototypeSO> _levelPrototype;
    Engine::Ref<LevelBoardGridDictionarySO> _levelBoardDictionary;
    Engine::Ref<Engine::Transform> _boardParent;
    int _minHandAmountToRefill = 0;
    Engine::Ref<LevelHand> _levelHand;
    Engine::Ref<TileDragAndDrop> _tileDragAndDrop;
    Framework::EventField _onBoardMounted;
    Framework::EventField _onTileSelected;
    Framework::EventField _onTileReleased;
    Framework::EventField _onTilePutted;
    MatchEventField _onMatch;
    Framework::EventField _onNoMoreMovements;

    // Run-time state, never serialised.
    std::unique_ptr<HandAux> _handQueueAux;
    std::unique_ptr<BoardGridManager> _gridManager;
    Engine::Ref<LevelPrototypeSO> _mounted;
    // The component the handlers are subscribed to, if any.
    Engine::Ref<TileDragAndDrop> _subscribed;
};

} // namespace Tarnwick::Game
