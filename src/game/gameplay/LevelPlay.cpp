/*
 * Drives the game frame by frame with scripted touches and works out from the running scene what
 * each of them led to. Two channels bring the results back: scene events, which set the turn flags
 * and fill the report that _turn points to, and analytics lines, which are read after every frame
 * for the level's end. Start comes first, since the other calls lean on the application and the
 * component pointers it sets up. A turn opens with BeginTurn before any touch and closes with
 * EndTurn, which detaches the report and then reads the board, hand and goals into it. When a
 * button loads the scene again, the pointers are looked up and the events subscribed anew.
 */
#include "game/gameplay/LevelPlay.h"

#include "engine/analytics/MemoryAnalyticsEventLog.h"
#include "engine/callbacks/Delegate.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRect.h"
#include "framework/progress/LevelServiceSO.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/board/Board.h"
#include "game/board/Collectable.h"
#include "game/board/CollectableSO.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/IBlock.h"
#include "game/board/TileBlockController.h"
#include "game/gameplay/HintController.h"
#include "game/gameplay/LevelOutcomeGate.h"
#include "game/goals/BlockGoal.h"
#include "game/goals/CollectableGoal.h"
#include "game/goals/ColorBlockGoal.h"
#include "game/goals/Level.h"
#include "game/goals/MatchGoal.h"
#include "game/level/BoardGridManager.h"
#include "game/level/HandTileQueue.h"
#include "game/level/LevelController.HandAux.h"
#include "game/level/LevelController.h"
#include "game/level/LevelHand.h"
#include "game/level/TileDragAndDrop.h"
#include "game/levelsource/LevelLoaderServiceSO.h"
#include "game/match/MatchAnimator.h"
#include "game/match/MatchCollection.h"
#include "game/match/MatchEventData.h"
#include "game/tile/TileAnchor.h"
#include "game/tile/TileController.h"
#include "game/tile/TileOrientation.h"
#include "game/turn/MatchServiceSO.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Tarnwick::Game {

namespace {

// Frames of a tap's turn and of the pause after a drop; a turn takes 0.1 s, 6 frames at 60 Hz.
constexpr int FramesAfterTap = 12;
// Drag moves from the hand to the cell, then one more frame on the cell before the release.
constexpr int DragSteps = 8;
// The longest a turn (a match's sweep) or the level's end is waited for: 20 s at 60 Hz.
constexpr int MaxWaitFrames = 1200;

// Takes the first component of the type in the scene's object order; a second one further on is
// ignored. The pointer is borrowed from its scene object, so it must not be kept past a scene
// load.
template <class T>
T* FindComponent(const Engine::Scene& scene)
{
    for (const std::shared_ptr<Engine::SceneObject>& object : scene.Objects()) {
        if (T* component = object->GetComponent<T>()) {
            return component;
        }
    }
    return nullptr;
}

// The block of the tile at the tile's own origin: the anchor of a placement.
const Engine::Transform* AnchorBlock(const TileController& tile)
{
    const TileBlockController* anchor = TileAnchor::Of(tile);
    return anchor == nullptr ? nullptr : &anchor->GetTransform();
}

// An unset asset gives an empty path, so a report can name a missing colour or target without a
// check at each call.
std::string PathOf(const Engine::AssetObject* asset)
{
    return asset == nullptr ? std::string() : asset->GetAssetPath();
}

// The cells of the match collection that hold a block, row by row from row 0.
std::vector<PlacementReport::Cell> BlockCells(const MatchCollection& collection)
{
    std::vector<PlacementReport::Cell> cells;
    const auto& blocks = collection.GetBlockLayer();
    for (int row = 0; row < blocks.Rows(); ++row) {
        for (int column = 0; column < blocks.Columns(); ++column) {
            Engine::Ref<IBlock> block;
            if (blocks.TryGetContent(column, row, block)) {
                cells.push_back({column, row});
            }
        }
    }
    return cells;
}

// The goal's type is tested kind by kind and the first match names it. A null goal fails every
// cast, so like a goal of some other type it keeps the counter's default kind and target, with
// only its numbers filled in.
PlacementReport::GoalCounter CounterOf(const Level::GoalEntry& entry)
{
    PlacementReport::GoalCounter counter;
    counter.current = entry.GoalState.GetCurrentValue();
    counter.goal = entry.GoalState.GetTargetValue();
    const Goal* goal = entry.Goal.get();
    if (const auto* colors = dynamic_cast<const ColorBlockGoal*>(goal)) {
        counter.kind = "color blocks";
        counter.target = PathOf(colors->GetColorTarget().Get());
    } else if (const auto* collectables = dynamic_cast<const CollectableGoal*>(goal)) {
        counter.kind = "collectables";
        counter.target = PathOf(collectables->GetCollectableTarget().Get());
    } else if (dynamic_cast<const BlockGoal*>(goal) != nullptr) {
        counter.kind = "blocks";
    } else if (dynamic_cast<const MatchGoal*>(goal) != nullptr) {
        counter.kind = "matches";
    }
    return counter;
}


// What a hand or queued tile looks like: its name, orientation, colours and carried collectables.
PlacementReport::HandTile HandTileOf(const TileController& tile)
{
    PlacementReport::HandTile seen;
    seen.tile = tile.GetObjectName();
    seen.orientation = TileOrientationName(tile.GetOrientation());
    for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
        PlacementReport::HandBlock look;
        if (const TileBlockController* controller = block.Get()) {
            look.color = PathOf(controller->GetColor().Get());
            Engine::Ref<Collectable> collectable;
            // A collectable is named by the path of its data asset; anything else the block
            // carries has only its scene object's name to go by.
            if (controller->TryGetDrop(collectable)) {
                look.carries = PathOf(collectable->GetData().Get());
            } else if (const Engine::SceneObject* drop = controller->GetDrop().Get()) {
                look.carries = drop->GetName();
            }
        }
        // Pushed even when the block reference is empty, so a position in the report stays the
        // same position in the tile's block list.
        seen.blocks.push_back(std::move(look));
    }
    return seen;
}

} // namespace

// Borrowed pointers into the active scene, valid only until the next load. FindScene refuses a
// scene that lacks one of them, except the hint controller, which may stay null.
struct LevelPlay::Scene {
    LevelController* controller = nullptr;
    LevelHand* hand = nullptr;
    TileDragAndDrop* dragAndDrop = nullptr;
    MatchAnimator* animator = nullptr;
    LevelOutcomeGate* gate = nullptr;
    Engine::Transform* board = nullptr;
    HintController* hint = nullptr;
};

LevelPlay::LevelPlay(std::filesystem::path contentRoot, int level, std::string source)
    : _contentRoot(std::move(contentRoot)), _level(level), _source(std::move(source))
{
    auto log = std::make_unique<Engine::MemoryAnalyticsEventLog>();
    // The reporter takes ownership of the log on the next line; this plain pointer remains for
    // reading the lines back and is good for as long as _reporter holds that log.
    _log = log.get();
    _reporter.SetEventLog(std::move(log));
    // The play's store and reporter become current before Start builds the application, so the
    // game finds them from its first access. The ones they displace are kept for the destructor.
    _previousStore = Framework::KeyValueStores::SetCurrent(&_store);
    _previousReporter = Engine::AnalyticsReporter::SetCurrent(&_reporter);
    _reporter.FinishInitialization(true, true);
}

LevelPlay::~LevelPlay()
{
    // The borrowed pointers go first, then the application that owns what they point to, and only
    // then are the previous reporter and store put back. In this order, whatever the game still
    // writes while shutting down lands in the play's own store and log.
    _scene.reset();
    _app.reset();
    Engine::AnalyticsReporter::SetCurrent(_previousReporter);
    Framework::KeyValueStores::SetCurrent(_previousStore);
}

std::string LevelPlay::Start()
{
    _app = std::make_unique<Engine::Application>(_backend, _contentRoot);
    _app->Assets().Load<Framework::LevelServiceSO>(LevelServicePath)->SetCurrentLevel(_level);
    // The source has to be in the loader's list before the scene loads, because the level is
    // created from that list in the scene's first frame.
    if (std::string fault = UseSource(); !fault.empty()) {
        return fault;
    }
    // Counts loads so that PressButton can tell whether a tap brought in a new scene. Subscribed
    // before the first load, which is therefore counted too.
    _app->Scenes().sceneLoaded.Add(
        Engine::Delegate<void(Engine::Scene&)>::FromCallable([this](Engine::Scene&) { ++_scenesLoaded; }));
    _app->Scenes().LoadScene(SceneName);
    // The first frame starts the scene: the level is created, loaded and mounted.
    RunFrame();
    RunFrame();
    if (std::string fault = FindScene(); !fault.empty()) {
        return fault;
    }
    Follow();
    return {};
}

std::string LevelPlay::UseSource()
{
    LevelLoaderServiceSO* loader = _app->Assets().Load<LevelLoaderServiceSO>(LoaderPath).Get();
    if (loader == nullptr || loader->GetLevels().empty()) {
        return std::string("the level loader \"") + LoaderPath + "\" lists no level";
    }
    const std::vector<Engine::Ref<LevelPrototypeSO>>& levels = loader->GetLevels();
    // Clamps the level number into the list: with 200 levels, level 0 gives index 0 and level 250
    // gives min(250, 200) - 1 = 199. The empty list was turned away above, so the subtraction
    // cannot wrap around.
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(_level, 1)), levels.size()) - 1;
    if (_source.empty()) {
        // With no source asked for, the list stays as it is and only the path is noted, for
        // GetSource.
        _source = PathOf(levels[index].Get());
        return {};
    }
    const Engine::Ref<LevelPrototypeSO> source = _app->Assets().Load<LevelPrototypeSO>(_source);
    if (source.IsNone()) {
        return "\"" + _source + "\" holds no level source";
    }
    // Works on a copy because the loader hands out its list as const; only the entry at this
    // level's index differs when it is set again.
    std::vector<Engine::Ref<LevelPrototypeSO>> replaced = levels;
    replaced[index] = source;
    loader->SetLevels(std::move(replaced));
    return {};
}

std::string LevelPlay::FindScene()
{
    const Engine::Scene* scene = _app->Scenes().GetActiveScene();
    // Filled on the side and moved into _scene only once the required parts are there, so a fault
    // leaves _scene as it was.
    auto found = std::make_unique<Scene>();
    if (scene != nullptr) {
        found->controller = FindComponent<LevelController>(*scene);
        found->animator = FindComponent<MatchAnimator>(*scene);
        found->gate = FindComponent<LevelOutcomeGate>(*scene);
        found->hint = FindComponent<HintController>(*scene);
    }
    if (found->controller == nullptr || found->animator == nullptr || found->gate == nullptr) {
        return std::string("the scene \"") + SceneName + "\" lacks a level controller, a match animator or an outcome gate";
    }
    found->hand = found->controller->GetLevelHand().Get();
    found->dragAndDrop = found->controller->GetTileDragAndDrop().Get();
    found->board = found->controller->GetBoardParent().Get();
    // The mounted board is checked here because ReadLevelState uses the grid manager without a
    // check of its own.
    if (found->hand == nullptr || found->dragAndDrop == nullptr || found->board == nullptr ||
        found->controller->GetGridManager() == nullptr) {
        return "the level controller lacks its hand, drag and drop, board parent or mounted board";
    }
    _scene = std::move(found);
    return {};
}

// Call once for each scene loaded: a second call on the same scene would enter every stage and
// outcome twice in the report.
void LevelPlay::Follow()
{
    LevelController& controller = *_scene->controller;
    controller.GetOnTilePutted().Subscribe(Engine::Delegate<void()>::FromCallable([this] {
        _tilePut = true;
        _turnClosed = true;
    }));
    controller.GetOnTileReleased().Subscribe(Engine::Delegate<void()>::FromCallable([this] {
        _tileReturned = true;
        _turnClosed = true;
    }));
    // A match counts as a tile put down but leaves the turn open; the animator's completed event
    // closes it, so the wait covers the sweep. If a turn matches more than once, the removed cells
    // are those of the last match.
    controller.GetOnMatch().Subscribe(Engine::Delegate<void(MatchEventData)>::FromCallable([this](MatchEventData match) {
        _matched = true;
        _tilePut = true;
        if (_turn != nullptr && match.Match.GetCollection() != nullptr) {
            _turn->removed = BlockCells(*match.Match.GetCollection());
        }
    }));
    _scene->animator->GetOnMatchStageCompleted().Subscribe(Engine::Delegate<void(MatchEventData)>::FromCallable(
        [this](MatchEventData stage) { NoteStage(stage); }));
    _scene->animator->GetOnCompleted().Subscribe(Engine::Delegate<void()>::FromCallable([this] { _turnClosed = true; }));
    // Builds one handler per outcome. It keeps the bare name pointer, which is sound because the
    // names passed below are string literals. An outcome raised between turns has no report to go
    // to and is dropped.
    const auto outcome = [this](const char* name) {
        return Engine::Delegate<void()>::FromCallable([this, name] {
            if (_turn != nullptr) {
                _turn->outcomes.emplace_back(name);
            }
        });
    };
    _scene->gate->GetOnLevelCompleted().Subscribe(outcome("completed"));
    _scene->gate->GetOnOutOfMoves().Subscribe(outcome("out of moves"));
    _scene->gate->GetOnNoMoreMovements().Subscribe(outcome("no more movements"));
}

void LevelPlay::NoteStage(const MatchEventData& stage)
{
    if (_turn == nullptr || stage.Match.GetCollection() == nullptr) {
        return;
    }
    // The frame number is stored with the cells, so the report shows how far apart the stages came
    // as well as their order.
    _turn->stages.push_back({Engine::Time::Current().GetFrameCount(), BlockCells(*stage.Match.GetCollection())});
}

PlacementReport LevelPlay::Place(const LevelSolutionPlacement& placement)
{
    PlacementReport report;
    report.placement = placement;
    BeginTurn(report);
    // Make is an argument, so the whole turn runs before EndTurn's body starts reading the level.
    // The events reach this local report through _turn, which EndTurn clears before the report is
    // returned.
    EndTurn(report, Make(placement));
    return report;
}

PlacementReport LevelPlay::PlaceByButton(const std::string& label)
{
    PlacementReport report;
    // Opened before the tap because PressButton runs frames itself, and an event raised in them
    // already belongs to this turn.
    BeginTurn(report);
    std::string fault = PressButton(label);
    if (fault.empty()) {
        // A button that could not be tapped starts no turn, so the long wait is skipped. There is
        // no landing check, as no cell was asked for.
        PlayOutTurn();
        fault = TurnFault();
    }
    EndTurn(report, std::move(fault));
    return report;
}

// The flags must be cleared for each turn: a _turnClosed left over from the last one would end
// PlayOutTurn's wait before the new drop had played out.
void LevelPlay::BeginTurn(PlacementReport& report)
{
    _turn = &report;
    _turnClosed = false;
    _tileReturned = false;
    _tilePut = false;
    _matched = false;
}

// The level is read even after a fault, so the report shows the state the failed turn left. placed
// is independent of fault: a tile that landed on the wrong cell has both placed set and a fault
// text.
void LevelPlay::EndTurn(PlacementReport& report, std::string fault)
{
    report.fault = std::move(fault);
    report.placed = _tilePut;
    _turn = nullptr;
    ReadLevelState(report);
}

std::string LevelPlay::Make(const LevelSolutionPlacement& placement)
{
    const auto& tiles = _scene->hand->GetHandTiles();
    if (placement.handSpot < 0 || static_cast<std::size_t>(placement.handSpot) >= tiles.size()) {
        return "the hand has no spot " + std::to_string(placement.handSpot);
    }
    TileController* tile = tiles[static_cast<std::size_t>(placement.handSpot)].Get();
    if (tile == nullptr) {
        return "hand spot " + std::to_string(placement.handSpot) + " holds no tile";
    }
    // The remainder of a negative number is zero or negative (-1 % 4 is -1), so the loop below
    // would tap nothing and the request would pass as one for an unturned tile.
    if (placement.taps < 0) {
        return "a negative number of taps";
    }
    // Four quarter turns bring a tile back as it was, so only the remainder is tapped.
    for (int tap = 0; tap < placement.taps % LevelSolutionPlacement::TurnsPerRound; ++tap) {
        Tap(*tile);
    }
    const Engine::Transform* anchor = AnchorBlock(*tile);
    if (anchor == nullptr) {
        return "the tile has no blocks";
    }
    const glm::vec3 cell = _scene->controller->CellPosition(placement.column, placement.row);
    // Let go where the carried tile is seen over the cell, as a player would.
    Drag(Engine::Camera::MainScreenPoint(tile->GetTransform().GetPosition()), _scene->dragAndDrop->TouchPointToLandOn(cell));
    PlayOutTurn();
    // Whether the turn ended in a placement is settled first; where the anchor lies means
    // something only if the tile stayed on the board.
    if (std::string fault = TurnFault(); !fault.empty()) {
        return fault;
    }
    return CheckLanding(*anchor, placement);
}

std::string LevelPlay::TurnFault() const
{
    // Tested first because a returned tile also closes the turn, and would pass for a success if
    // only _turnClosed were looked at.
    if (_tileReturned) {
        return "the tile does not fit there and went back to the hand";
    }
    if (!_turnClosed) {
        return _matched ? "the match's animation did not end" : "the drop was not taken (no tile placed or returned)";
    }
    return {};
}

// The press and the release are scripted for separate frames, so the game sees a finger go down
// and come up in place. The 12 frames that follow are twice the 6 a turn takes, so the next touch
// meets a tile at rest.
void LevelPlay::Tap(TileController& tile)
{
    const glm::vec2 point = Engine::Camera::MainScreenPoint(tile.GetTransform().GetPosition());
    _backend.PressAt(_backend.NextFrame(), point);
    RunFrame();
    _backend.ReleaseAt(_backend.NextFrame());
    RunFrame();
    for (int frame = 0; frame < FramesAfterTap; ++frame) {
        RunFrame();
    }
}

void LevelPlay::Drag(const glm::vec2& from, const glm::vec2& to)
{
    _backend.PressAt(_backend.NextFrame(), from);
    RunFrame();
    for (int step = 1; step <= DragSteps; ++step) {
        // Runs from 1/8 to 8/8, so the last move is exactly on the target. A drag from x = 540 to
        // x = 700 goes in steps of 20 pixels: 560, 580 and so on up to 700.
        const float along = static_cast<float>(step) / static_cast<float>(DragSteps);
        _backend.MoveTo(_backend.NextFrame(), from + (to - from) * along);
        RunFrame();
    }
    _backend.ReleaseAt(_backend.NextFrame());
    RunFrame();
}

// Running out of frames is not reported here; _turnClosed stays false and TurnFault turns that
// into a message.
void LevelPlay::PlayOutTurn()
{
    for (int frame = 0; frame < MaxWaitFrames && !_turnClosed; ++frame) {
        RunFrame();
    }
    // The report is still attached during these extra frames, so an outcome raised shortly after
    // the turn closes is recorded with it.
    for (int frame = 0; frame < FramesAfterTap; ++frame) {
        RunFrame();
    }
}

std::string LevelPlay::CheckLanding(const Engine::Transform& anchor, const LevelSolutionPlacement& placement) const
{
    // Cells are one unit apart, columns along x and rows along z, measured from the board parent.
    // Rounding absorbs small offsets: a local position of x = 2.98 and z = 4.03 is column 3, row
    // 4.
    const glm::vec3 local = anchor.GetPosition() - _scene->board->GetPosition();
    const int column = static_cast<int>(std::lround(local.x));
    const int row = static_cast<int>(std::lround(local.z));
    if (column == placement.column && row == placement.row) {
        return {};
    }
    return "the tile landed with its anchor on cell (" + std::to_string(column) + ", " + std::to_string(row) +
           ") instead of " + placement.Describe();
}

void LevelPlay::ReadLevelState(PlacementReport& report) const
{
    const std::shared_ptr<Board> board = _scene->controller->GetGridManager()->GetBoard();
    if (board != nullptr) {
        if (const std::shared_ptr<IBoardGrid<IBlock>> blocks = board->GetLayer<IBlock>()) {
            for (int row = 0; row < board->Rows(); ++row) {
                for (int column = 0; column < board->Columns(); ++column) {
                    Engine::Ref<IBlock> block;
                    // Only cells that hold a block are listed, so a cell missing from the report
                    // is an empty one.
                    if (blocks->TryGetCellValue(column, row, block)) {
                        report.board.push_back({{column, row}, PathOf(block->GetColor().Get())});
                    }
                }
            }
        }
    }
    ReadHand(report);
    const MatchServiceSO* service = _app->Assets().Load<MatchServiceSO>(MatchServicePath).Get();
    const Level* level = service == nullptr ? nullptr : service->GetCurrentMatch().get();
    // Without a current match the moves and goals keep the report's defaults; the board and hand
    // have been read by then.
    if (level == nullptr) {
        return;
    }
    report.movesLeft = level->GetMovements();
    for (int index = 0; index < level->GoalsCount(); ++index) {
        report.goals.push_back(CounterOf(level->GetGoal(index)));
    }
}

void LevelPlay::ReadHand(PlacementReport& report) const
{
    for (const Engine::Ref<TileController>& tile : _scene->hand->GetHandTiles()) {
        // An empty spot is kept as an empty entry, so an index into the reported hand is the
        // handSpot a placement names. The queue below skips its empty entries instead, so its
        // indices can shift.
        report.hand.push_back(tile.IsNone() ? std::nullopt : std::optional(HandTileOf(*tile)));
    }
    if (const LevelController::HandAux* aux = _scene->controller->GetHandQueueAux()) {
        const HandTileQueue& queue = aux->Queue();
        for (int index = 0; index < queue.Count(); ++index) {
            if (const TileController* tile = queue.At(index).Get()) {
                report.queue.push_back(HandTileOf(*tile));
            }
        }
    }
}

// Returns at once when an end has already been reported. After a time-out the outcome is still
// None, so the caller has to check it.
void LevelPlay::WaitForEnd()
{
    for (int frame = 0; frame < MaxWaitFrames && _reported == Outcome::None; ++frame) {
        RunFrame();
    }
}

PlacementReport LevelPlay::ReadState() const
{
    PlacementReport report;
    ReadLevelState(report);
    return report;
}

const std::vector<std::string>& LevelPlay::AnalyticsLines() const
{
    return _log->Lines();
}

int LevelPlay::GetStoredLevel() const
{
    return _store.GetInt("LEVEL", 1);
}

std::string LevelPlay::PressButton(const std::string& label)
{
    const Engine::UiRect* button = FindButton(label);
    if (button == nullptr) {
        return "no button \"" + label + "\" is on screen";
    }
    const glm::vec2 point = button->GetScreenRect().Center();
    // Taken before the press and compared once the frames have run: an unchanged count means the
    // scene is the same one and its pointers and subscriptions still hold.
    const int loads = _scenesLoaded;
    _backend.PressAt(_backend.NextFrame(), point);
    RunFrame();
    _backend.ReleaseAt(_backend.NextFrame());
    RunFrame();
    for (int frame = 0; frame < FramesAfterTap; ++frame) {
        RunFrame();
    }
    if (_scenesLoaded == loads) {
        return {};
    }
    // The old scene's components are gone; follow the new one's.
    _scene.reset();
    // The stored number may have moved on since the last level, and ReadReports accepts an end
    // only for _level. The old outcome is cleared as well, or WaitForEnd would return immediately
    // on the new level.
    _level = GetStoredLevel();
    _reported = Outcome::None;
    _failCause.clear();
    if (std::string fault = FindScene(); !fault.empty()) {
        return fault;
    }
    Follow();
    return {};
}

void LevelPlay::RunFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        RunFrame();
    }
}

const HintController* LevelPlay::GetHint() const
{
    return _scene == nullptr ? nullptr : _scene->hint;
}

const Engine::UiRect* LevelPlay::FindButton(const std::string& label) const
{
    const Engine::Scene* scene = _app->Scenes().GetActiveScene();
    if (scene == nullptr) {
        return nullptr;
    }
    // Of several buttons so labelled, the one a tap reaches (an end panel's "Hint" over the top
    // bar's); a covered one only when no other is, so a test can tap it to see the cover work.
    const Engine::UiRect* covered = nullptr;
    for (const std::shared_ptr<Engine::SceneObject>& object : scene->Objects()) {
        if (!object->IsActiveInHierarchy() || object->GetComponent<Engine::Button>() == nullptr) {
            continue;
        }
        const Engine::TextLabel* text = object->GetComponentInChildren<Engine::TextLabel>();
        const Engine::UiRect* rect = object->GetComponent<Engine::UiRect>();
        // The label must match exactly, and it may sit on a child of the button's object.
        if (text == nullptr || text->GetText() != label || rect == nullptr) {
            continue;
        }
        if (Engine::UiRaycaster::TakesPressAt(*object, rect->GetScreenRect().Center())) {
            return rect;
        }
        // Keeps the first covered button and goes on looking, since a reachable one may come later
        // in the scene's order.
        covered = covered != nullptr ? covered : rect;
    }
    return covered;
}

// The play advances the game only through here, so reports are read after every frame and the loop
// in WaitForEnd sees the outcome in the frame that wrote it.
void LevelPlay::RunFrame()
{
    _app->RunFrame();
    ReadReports();
}

void LevelPlay::ReadReports()
{
    const std::vector<std::string>& lines = _log->Lines();
    // _linesRead lasts between calls and across scene loads, so each line is handled once and an
    // old level's end is not taken for the new one's.
    for (; _linesRead < lines.size(); ++_linesRead) {
        // Parsing with exceptions turned off yields a discarded value for malformed text; that is
        // not an object, so the line is skipped.
        const nlohmann::json report = nlohmann::json::parse(lines[_linesRead], nullptr, false);
        if (!report.is_object()) {
            continue;
        }
        const std::string kind = report.value("report", "");
        if (kind == "customEvent" && report.contains("parameters") && report["parameters"].is_object()) {
            // An event without a fail_cause passes the current value back as the default, so the
            // last known cause survives unrelated events.
            _failCause = report["parameters"].value("fail_cause", _failCause);
        }
        // Only the first end reported for the level in play counts. With _level at 12, a finish
        // for level 11 is ignored, and one for 12 without a completed entry reads as Failed.
        if (kind == "levelFinished" && report.value("level", 0) == _level && _reported == Outcome::None) {
            _reported = report.value("completed", false) ? Outcome::Completed : Outcome::Failed;
        }
    }
}

} // namespace Tarnwick::Game
