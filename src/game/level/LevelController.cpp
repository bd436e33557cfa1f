/*
 * Runs a level: Mount builds the board and the queue of hand tiles and deals the first hand, then
 * the gestures of a TileDragAndDrop drive the play. Picking a tile up frees its hand spot,
 * dragging previews it on the grid, a release places it or returns it to the hand, and a cancel
 * returns it. A placement may refill the hand, then resolves matches and looks for a remaining
 * move. _handQueueAux and _gridManager are set together in Mount, so the handlers take a null
 * _gridManager to mean that no level is mounted.
 */
#include "game/level/LevelController.h"

#include "engine/callbacks/Delegate.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/board/Board.h"
#include "game/board/RequiredReference.h"
#include "game/level/BoardGridManager.h"
#include "game/level/LevelBoardGridDictionarySO.h"
#include "game/level/LevelBoardGridMounterFactory.h"
#include "game/level/LevelController.HandAux.h"
#include "game/level/LevelHand.h"
#include "game/level/LevelHandMounterFactory.h"
#include "game/level/LevelLimits.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/level/TileDragAndDrop.h"
#include "game/match/Match.h"
#include "game/match/MatchCollection.h"
#include "game/tile/TileController.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game {

namespace {

using GestureHandler = Engine::Delegate<void(const DragAndDropData&)>;

Engine::Scene& SceneOf(const Engine::Component& component)
{
    Engine::Scene* scene = component.GetScene();
    if (scene == nullptr) {
        throw std::logic_error("\"" + component.GetObjectName() + "\" is in no scene");
    }
    return *scene;
}

// The frame in which the tile was dropped; 0 without a running clock.
std::int32_t CurrentFrame()
{
    return Engine::Time::HasCurrent() ? Engine::Time::Current().GetFrameCount() : 0;
}

} // namespace

LevelController::LevelController() = default;

LevelController::~LevelController()
{
    // A controller freed without being destroyed first must not stay behind in the gesture lists.
    Unsubscribe();
}

// Stores the level without building it. Start mounts it; after that, a new level takes effect
// through a call of Mount.
void LevelController::SetLevelPrototype(Engine::Ref<LevelPrototypeSO> levelPrototype)
{
    _levelPrototype = std::move(levelPrototype);
}

void LevelController::SetLevelBoardDictionary(Engine::Ref<LevelBoardGridDictionarySO> dictionary)
{
    _levelBoardDictionary = std::move(dictionary);
}

void LevelController::SetBoardParent(Engine::Ref<Engine::Transform> boardParent)
{
    _boardParent = std::move(boardParent);
}

// Cells are one unit apart, columns along x and rows along z: with the board parent at (8, 0, -1),
// column 2 and row 1 give (10, 0, 0). The offset is added in world axes, so it matches the mounted
// cells for a parent without rotation or scale. Without a parent the cells are counted from the
// world origin.
glm::vec3 LevelController::CellPosition(int column, int row) const
{
    const Engine::Transform* board = _boardParent.Get();
    const glm::vec3 origin = board == nullptr ? glm::vec3(0.0F) : board->GetPosition();
    return origin + glm::vec3(static_cast<float>(column), 0.0F, static_cast<float>(row));
}

void LevelController::SetLevelHand(Engine::Ref<LevelHand> levelHand)
{
    _levelHand = std::move(levelHand);
}

// The old source is left before the reference changes, so one controller does not listen to two
// sources. Before the controller is awake the reference is merely stored, and Init does the
// subscribing.
void LevelController::SetTileDragAndDrop(Engine::Ref<TileDragAndDrop> tileDragAndDrop)
{
    Unsubscribe();
    _tileDragAndDrop = std::move(tileDragAndDrop);
    if (IsAwake()) {
        if (TileDragAndDrop* target = _tileDragAndDrop.Get()) {
            Subscribe(*target);
        }
    }
}

void LevelController::Init()
{
    Subscribe(RequiredReference::Get(_tileDragAndDrop, *this, "_tileDragAndDrop"));
}

void LevelController::Subscribe(TileDragAndDrop& tileDragAndDrop)
{
    tileDragAndDrop.OnDrag.Add(GestureHandler::Bind<&LevelController::TileDragAndDrop_OnDrag>(this));
    tileDragAndDrop.OnSelected.Add(GestureHandler::Bind<&LevelController::TileDragAndDrop_OnSelected>(this));
    tileDragAndDrop.OnRelease.Add(GestureHandler::Bind<&LevelController::TileDragAndDrop_OnRelease>(this));
    tileDragAndDrop.OnTap.Add(GestureHandler::Bind<&LevelController::TileDragAndDrop_OnTap>(this));
    tileDragAndDrop.OnCancel.Add(GestureHandler::Bind<&LevelController::TileDragAndDrop_OnCancel>(this));
    // Remembers the source that really holds the handlers, apart from _tileDragAndDrop, which can
    // be changed without them. Unsubscribe goes by this reference.
    _subscribed = Engine::Ref<TileDragAndDrop>(&tileDragAndDrop);
}

// Undoes Subscribe by binding the same methods to the same object again, so a handler added there
// needs its Remove here. With no source remembered it does nothing, which lets the setter and the
// destructor call it at any time.
void LevelController::Unsubscribe()
{
    if (TileDragAndDrop* tileDragAndDrop = _subscribed.Get()) {
        tileDragAndDrop->OnDrag.Remove(GestureHandler::Bind<&LevelController::TileDragAndDrop_OnDrag>(this));
        tileDragAndDrop->OnSelected.Remove(GestureHandler::Bind<&LevelController::TileDragAndDrop_OnSelected>(this));
        tileDragAndDrop->OnRelease.Remove(GestureHandler::Bind<&LevelController::TileDragAndDrop_OnRelease>(this));
        tileDragAndDrop->OnTap.Remove(GestureHandler::Bind<&LevelController::TileDragAndDrop_OnTap>(this));
        tileDragAndDrop->OnCancel.Remove(GestureHandler::Bind<&LevelController::TileDragAndDrop_OnCancel>(this));
    }
    _subscribed.Reset();
}

void LevelController::Start()
{
    if (!_levelPrototype.IsNone()) {
        Mount(_levelPrototype);
    }
}

// Builds the hand bookkeeping, the board, the grid manager and the tiles in locals, and stores
// them in the members once all of them exist. If one of these steps throws, _handQueueAux and
// _gridManager still belong together.
void LevelController::Mount(Engine::Ref<LevelPrototypeSO> levelPrototype)
{
    const LevelPrototypeSO* source = levelPrototype.Get();
    if (source == nullptr) {
        throw std::invalid_argument("LevelController on \"" + GetObjectName() + "\": Mount needs a level, not none");
    }
    const LevelBoardGridDictionarySO& dictionary =
        RequiredReference::Get(_levelBoardDictionary, *this, "_levelBoardDictionary");
    Engine::Transform& boardParent = RequiredReference::Get(_boardParent, *this, "_boardParent");
    LevelHand& hand = RequiredReference::Get(_levelHand, *this, "_levelHand");
    // Dealing makes the tiles pickable through it, so it is needed before anything is built.
    RequiredReference::Get(_tileDragAndDrop, *this, "_tileDragAndDrop");
    const LevelPrototype prototype = source->GetLevelPrototype();
    CheckLevel(prototype, source->GetName());

    // Must come before the HandAux is made, which takes its free spots from the hand's current
    // SpotsAmount.
    hand.SetSpotsAmount(prototype.handSpots);
    auto handQueueAux = std::make_unique<HandAux>(hand);
    const std::shared_ptr<Board> board = LevelBoardGridMounterFactory(dictionary).Mount(prototype, boardParent);
    // Made before any tile, so that a board without spots (which cannot be played) deals nothing.
    auto gridManager = std::make_unique<BoardGridManager>(board);
    const std::vector<Engine::Ref<TileController>> tiles = LevelHandMounterFactory().Mount(prototype, SceneOf(hand));

    _handQueueAux = std::move(handQueueAux);
    _gridManager = std::move(gridManager);
    _mounted = std::move(levelPrototype);
    // Every tile is hidden while it waits in the queue; RefillHand shows those it deals.
    for (const Engine::Ref<TileController>& tile : tiles) {
        tile->GetSceneObject().SetActive(false);
        _handQueueAux->Enqueue(tile);
    }
    RefillHand();
    _gridManager->EvaluateTerminals();
    // Comes last, so listeners find the first hand dealt and the terminals evaluated.
    _onBoardMounted.Invoke();
}

// Runs before Mount changes the hand or the scene, so a level refused here leaves both as they
// were. The limits are inclusive: exactly MaxHandSpots spots or MaxMoves moves are accepted.
void LevelController::CheckLevel(const LevelPrototype& prototype, const std::string& levelName)
{
    LevelBoardGridMounterFactory::Check(prototype, levelName);
    LevelHandMounterFactory::Check(prototype, levelName);
    const std::string level = "level \"" + levelName + "\"";
    if (prototype.handSpots < LevelLimits::MinHandSpots || prototype.handSpots > LevelLimits::MaxHandSpots) {
        throw std::invalid_argument(level + ": _handSpots is " + std::to_string(prototype.handSpots) +
                                    "; a hand has " + std::to_string(LevelLimits::MinHandSpots) + " to " +
                                    std::to_string(LevelLimits::MaxHandSpots) + " spots");
    }
    if (prototype.movements < 0 || prototype.movements > LevelLimits::MaxMoves) {
        throw std::invalid_argument(level + ": moves is " + std::to_string(prototype.movements) + "; a level has 0 to " +
                                    std::to_string(LevelLimits::MaxMoves) + " moves");
    }
    if (prototype.HandSets().size() > static_cast<std::size_t>(LevelLimits::MaxMoves)) {
        throw std::invalid_argument(level + ": the hand holds " + std::to_string(prototype.HandSets().size()) +
                                    " tiles; a level deals at most " + std::to_string(LevelLimits::MaxMoves));
    }
}

// Fills the free spots from the queue, shows the new tiles and rebuilds the list of pickable ones.
// With an empty queue nothing is dealt, but targets that have left the hand are still dropped from
// the list.
void LevelController::RefillHand()
{
    const std::vector<Engine::Ref<TileController>> dealt = _handQueueAux->Refill();
    LevelHand& hand = RequiredReference::Get(_levelHand, *this, "_levelHand");
    // A negative spot count is raised to 0 before the cast, since -1 would become a huge unsigned
    // number. With 3 spots and 2 dealt tiles, 2 are shown.
    const std::size_t shown = std::min(static_cast<std::size_t>(std::max(hand.GetSpotsAmount(), 0)), dealt.size());
    for (std::size_t index = 0; index < shown; ++index) {
        dealt[index]->GetSceneObject().SetActive(true);
    }
    // Tiles that stay in the hand stay pickable, ahead of the new ones.
    TileDragAndDrop& dragAndDrop = RequiredReference::Get(_tileDragAndDrop, *this, "_tileDragAndDrop");
    std::vector<Engine::Ref<TileController>> targets;
    for (const Engine::Ref<TileController>& target : dragAndDrop.GetTargets()) {
        const TileController* tile = target.Get();
        // The search in dealt keeps a tile from being listed twice, as all dealt tiles are
        // appended below. If the targets were A, B and C, A has been placed and D is dealt, the
        // new list is B, C, D.
        if (tile != nullptr && _handQueueAux->Contains(*tile) &&
            std::find(dealt.begin(), dealt.end(), target) == dealt.end()) {
            targets.push_back(target);
        }
    }
    targets.insert(targets.end(), dealt.begin(), dealt.end());
    dragAndDrop.SetTargets(std::move(targets));
}

// Stops at the first hand tile that the grid manager can still take. An empty hand also gives
// false, so the caller has to tell that case apart. Needs a mounted level, since _gridManager is
// used without a test.
bool LevelController::HasMovementsAvailable() const
{
    const LevelHand& hand = RequiredReference::Get(_levelHand, *this, "_levelHand");
    for (const Engine::Ref<TileController>& piece : hand.GetHandTiles()) {
        const TileController* tile = piece.Get();
        if (tile != nullptr && _gridManager->CanDropTile(*tile)) {
            return true;
        }
    }
    return false;
}

void LevelController::TileDragAndDrop_OnSelected(const DragAndDropData& dragMovement)
{
    TileController* tile = dragMovement.selected.Get();
    if (tile == nullptr || _gridManager == nullptr) {
        return;
    }
    // From here until the release or cancel the carried tile holds no spot and is not counted in
    // HandAmount.
    _handQueueAux->RemoveTile(*tile);
    _gridManager->SelectTile(*tile);
    tile->Grab();
    _onTileSelected.Invoke();
}

void LevelController::TileDragAndDrop_OnDrag(const DragAndDropData& dragMovement)
{
    TileController* tile = dragMovement.selected.Get();
    if (tile == nullptr || _gridManager == nullptr) {
        return;
    }
    // Previewed where the tile would land, then drawn where it is carried again.
    Engine::Transform& transform = tile->GetTransform();
    const glm::vec3 drawn = transform.GetPosition();
    // DragTile receives nothing but the tile, so the landing position has to be on its transform
    // during the call.
    transform.SetPosition(LandingOf(*tile));
    _gridManager->DragTile(*tile);
    transform.SetPosition(drawn);
}

// Tries the drop from the landing position, then either completes the placement or sends the tile
// back. The drawn position and scale are read before the move, so that ReturnToHand passes on what
// was on screen and not the landing position. Release and Clear follow on both paths.
void LevelController::TileDragAndDrop_OnRelease(const DragAndDropData& dragMovement)
{
    // Held for the whole release: a listener may destroy the tile's object meanwhile.
    const std::shared_ptr<TileController> tile = dragMovement.selected.Lock();
    if (tile == nullptr || _gridManager == nullptr) {
        return;
    }
    Engine::Transform& transform = tile->GetTransform();
    const glm::vec3 drawn = transform.GetPosition();
    const glm::vec3 drawnScale = transform.GetLocalScale();
    transform.SetPosition(LandingOf(*tile));
    if (_gridManager->TryDropTile(*tile)) {
        CompletePlacement(*tile);
    } else {
        ReturnToHand(*tile, drawn, drawnScale);
    }
    tile->Release();
    _gridManager->Clear();
}

glm::vec3 LevelController::LandingOf(const TileController& tile)
{
    return RequiredReference::Get(_tileDragAndDrop, *this, "_tileDragAndDrop").LandingPosition(tile);
}

// Works without a mounted level, unlike the other gestures, because neither the grid manager nor
// the hand bookkeeping is used.
void LevelController::TileDragAndDrop_OnTap(const DragAndDropData& dragMovement)
{
    if (TileController* tile = dragMovement.selected.Get()) {
        tile->Rotate();
    }
}

// Gives the tile back to the hand without trying a drop. Unlike a failed release it does not
// invoke _onTileReleased, and it passes false to TravelBack. The scale is read before AddTile, so
// it is the one from before the tile takes its spot.
void LevelController::TileDragAndDrop_OnCancel(const DragAndDropData& dragMovement)
{
    TileController* tile = dragMovement.selected.Get();
    if (tile == nullptr || _gridManager == nullptr) {
        return;
    }
    tile->SetCarried(false);
    _gridManager->CancelDrag(*tile);
    _gridManager->Clear();
    const glm::vec3 drawnScale = tile->GetTransform().GetLocalScale();
    _handQueueAux->AddTile(*tile);
    tile->TravelBack(dragMovement.dragPosition, drawnScale, false);
}

void LevelController::CompletePlacement(TileController& tile)
{
    // A placed tile never keeps a hand spot, also when no pick-up freed it first.
    _handQueueAux->RemoveTile(tile);
    // Counts the tiles in the hand, not those in the queue. With a minimum of 0 the hand is
    // refilled when its last tile has gone; with 2, a hand of 3 is refilled after one placement.
    if (_handQueueAux->HandAmount() <= _minHandAmountToRefill) {
        RefillHand();
    }
    tile.OnBoard();
    // A refill has already dropped the placed tile from the targets, but without one it would
    // still be listed and could be picked up from the board.
    RemoveTarget(tile);
    std::shared_ptr<MatchCollection> collection;
    // A placement invokes one of the two events, never both: _onMatch with the collection Resolve
    // handed back, or _onTilePutted when it returns false.
    if (_gridManager->Resolve(collection)) {
        _onMatch.Invoke(MatchEventData{Match(CurrentFrame(), std::move(collection))});
    } else {
        _onTilePutted.Invoke();
    }
    // Asked after Resolve and the refill, so it judges the board and the hand the player goes on
    // with. The count keeps an empty hand from being reported as having no more moves.
    if (RequiredReference::Get(_levelHand, *this, "_levelHand").GetCount() > 0 && !HasMovementsAvailable()) {
        _onNoMoreMovements.Invoke();
    }
}

// AddTile hands out the spot freed last. That is the one the tile left at pick-up, unless another
// spot was freed in between.
void LevelController::ReturnToHand(TileController& tile, const glm::vec3& drawn, const glm::vec3& drawnScale)
{
    _handQueueAux->AddTile(tile);
    tile.TravelBack(drawn, drawnScale, true);
    _onTileReleased.Invoke();
}

// Edits a copy of the targets and hands it back through SetTargets. Tiles are compared by address;
// one that is not listed leaves the list as it was.
void LevelController::RemoveTarget(const TileController& tile)
{
    TileDragAndDrop& dragAndDrop = RequiredReference::Get(_tileDragAndDrop, *this, "_tileDragAndDrop");
    std::vector<Engine::Ref<TileController>> targets = dragAndDrop.GetTargets();
    targets.erase(std::remove_if(targets.begin(), targets.end(),
                                 [&tile](const Engine::Ref<TileController>& target) { return target.Get() == &tile; }),
                  targets.end());
    dragAndDrop.SetTargets(std::move(targets));
}

// The strings are the names the registry knows the fields by, so keep them when a C++ member is
// renamed, or data using the old name no longer matches. What Mount creates, such as the grid
// manager, is not registered.
void LevelController::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LevelController, Engine::Component>("LevelController")
        .Field("_levelPrototype", &LevelController::_levelPrototype)
        .Field("_levelBoardDictionary", &LevelController::_levelBoardDictionary)
        .Field("_boardParent", &LevelController::_boardParent)
        .Field("_minHandAmountToRefill", &LevelController::_minHandAmountToRefill)
        .Field("_levelHand", &LevelController::_levelHand)
        .Field("_tileDragAndDrop", &LevelController::_tileDragAndDrop)
        .Field("_onBoardMounted", &LevelController::_onBoardMounted)
        .Field("_onTileSelected", &LevelController::_onTileSelected)
        .Field("_onTileReleased", &LevelController::_onTileReleased)
        .Field("_onTilePutted", &LevelController::_onTilePutted)
        .Field("_onMatch", &LevelController::_onMatch)
        .Field("_onNoMoreMovements", &LevelController::_onNoMoreMovements)
        .Method("Mount", &LevelController::Mount);
}

} // namespace Tarnwick::Game
