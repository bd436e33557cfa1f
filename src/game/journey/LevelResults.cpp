/*
 * Turns a win into a stored result and fills the win panel, and restarts the scene for a replay or
 * a hint. Awake notes the level, its moves and its thresholds, and ShowWin and Replay work from
 * those notes rather than from the service's current level, which may have moved on by then. Each
 * ShowWin and Replay builds a fresh LevelRecords, so it works on what the store holds at that
 * moment. The hint request outlives the reload in _hintOnStart.
 */
#include "game/journey/LevelResults.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/TextLabel.h"
#include "framework/progress/LevelServiceSO.h"
#include "framework/services/SceneLoaderServiceSO.h"
#include "framework/valuestate/BoolValueStateSO.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/gameplay/HintController.h"
#include "game/goals/Level.h"
#include "game/journey/LevelRecords.h"
#include "game/journey/StarRow.h"
#include "game/level/LevelLimits.h"
#include "game/levelsource/LevelLoaderServiceSO.h"
#include "game/turn/MatchServiceSO.h"

#include <algorithm>
#include <exception>

namespace Tarnwick::Game {

void LevelResults::Awake()
{
    if (!Require(_levelService.Get() != nullptr && _levelLoader.Get() != nullptr, "_levelService or _levelLoader")) {
        return;
    }
    // Noted before the load, so _level is set even when the loader throws; _moves and _thresholds
    // then keep their defaults.
    _level = _levelService->CurrentLevel();
    try {
        const Engine::Ref<LevelPrototypeSO> source = _levelLoader->Load(_level);
        _moves = source->GetMoves();
        _thresholds = source->GetStarThresholds();
    } catch (const std::exception& fault) {
        // The level's creation reports the same fault; a win cannot happen without a level.
        Engine::DebugLog::LogWarning(std::string("LevelResults: no level to note: ") + fault.what());
    }
}

void LevelResults::Start()
{
    if (_hintOnStart.Get() == nullptr || !_hintOnStart->GetValue()) {
        return;
    }
    // Lowered before the hint is shown, and even when _hint is missing, so one request serves a
    // single start and does not come back at the next reload.
    _hintOnStart->SetValue(false);
    if (Require(_hint.Get() != nullptr, "_hint")) {
        _hint->ShowHint();
    }
}

void LevelResults::ShowWin()
{
    if (!Require(_matchService.Get() != nullptr && _matchService->GetCurrentMatch() != nullptr, "_matchService") ||
        _level < 1) {
        return;
    }
    const int movesLeft = std::max(0, _matchService->GetCurrentMatch()->GetMovements());
    _lastWin.stars = _thresholds.StarsFor(movesLeft);
    // With 20 moves and 6 left, 14 were used. More moves left than the level gave would come out
    // negative and count as 0.
    _lastWin.movesUsed = std::clamp(_moves - movesLeft, 0, LevelLimits::MaxMoves);

    LevelRecords records(Framework::KeyValueStores::Current());
    // Reach clamps to MaxLevel, so winning the last level stores that level again instead of one
    // past it.
    records.Reach(_level + 1);
    // RecordWin returns the merged best, so a weaker replay still shows the older, better figures
    // in the best row and the fewest-moves label.
    _best = records.RecordWin(_level, _lastWin);

    if (StarRow* earned = _earnedStars.Get()) {
        earned->SetStars(_lastWin.stars);
    }
    if (StarRow* best = _bestStars.Get()) {
        best->SetStars(_best.stars);
    }
    SetCount(_movesUsedLabel, _movesUsedText, _lastWin.movesUsed);
    SetCount(_fewestMovesLabel, _fewestMovesText, _best.movesUsed);
}

void LevelResults::Replay()
{
    if (!Require(_levelService.Get() != nullptr && _sceneLoader.Get() != nullptr, "_levelService or _sceneLoader") ||
        _level < 1) {
        return;
    }
    // The furthest level stays reached: the win stored it, and the map plays it from there.
    LevelRecords(Framework::KeyValueStores::Current()).Reach(_levelService->CurrentLevel());
    // The line above reads CurrentLevel, so it has to run before this one puts the played level
    // back in its place.
    _levelService->SetCurrentLevel(_level);
    _sceneLoader->Reload();
}

void LevelResults::RestartWithHint()
{
    if (!Require(_hintOnStart.Get() != nullptr && _sceneLoader.Get() != nullptr, "_hintOnStart or _sceneLoader")) {
        return;
    }
    // Raised before the reload, because the new scene's Start is what reads it.
    _hintOnStart->SetValue(true);
    _sceneLoader->Reload();
}

// Returns the condition it was given, so callers can log and leave in one test. The object's name
// in the message tells which of several components lacks the field.
bool LevelResults::Require(bool present, const char* field) const
{
    if (!present) {
        Engine::DebugLog::LogError("LevelResults on \"" + GetSceneObject().GetName() + "\": " + field + " is not set");
    }
    return present;
}

void LevelResults::SetCount(const Engine::Ref<Engine::TextLabel>& label, const std::string& prefix, int count) const
{
    if (Engine::TextLabel* text = label.Get()) {
        text->SetText(prefix + " " + std::to_string(count));
    }
}

void LevelResults::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LevelResults, Engine::Component>("LevelResults")
        .Field("_levelService", &LevelResults::_levelService)
        .Field("_levelLoader", &LevelResults::_levelLoader)
        .Field("_matchService", &LevelResults::_matchService)
        .Field("_sceneLoader", &LevelResults::_sceneLoader)
        .Field("_hintOnStart", &LevelResults::_hintOnStart)
        .Field("_hint", &LevelResults::_hint)
        .Field("_earnedStars", &LevelResults::_earnedStars)
        .Field("_bestStars", &LevelResults::_bestStars)
        .Field("_movesUsedLabel", &LevelResults::_movesUsedLabel)
        .Field("_fewestMovesLabel", &LevelResults::_fewestMovesLabel)
        .Field("_movesUsedText", &LevelResults::_movesUsedText)
        .Field("_fewestMovesText", &LevelResults::_fewestMovesText)
        .Method("ShowWin", &LevelResults::ShowWin)
        .Method("Replay", &LevelResults::Replay)
        .Method("RestartWithHint", &LevelResults::RestartWithHint);
}

} // namespace Tarnwick::Game
