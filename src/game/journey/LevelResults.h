#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/journey/LevelRecord.h"
#include "game/level/StarThresholds.h"

#include <string>

namespace Tarnwick::Engine {
class TextLabel;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {
class BoolValueStateSO;
class LevelServiceSO;
class SceneLoaderServiceSO;
} // namespace Tarnwick::Framework

namespace Tarnwick::Game {

class HintController;
class LevelLoaderServiceSO;
class MatchServiceSO;
class StarRow;

// The gameplay scene's side of the player's journey: the result of a win, the best one kept in
// the store (LevelRecords), and the ways on from the end panels.
//
// When the scene is created it notes the level in play, its moves and its star thresholds, before
// a win moves the stored level on. ShowWin (bound to the completed outcome) takes the moves left
// from the match service, counts the stars, stores the result and the next level as reached, and
// fills the win panel: the stars earned, "Moves used N", the best stars and "Fewest moves N".
// Replay plays the same level again and RestartWithHint restarts it with the hint shown at once
// (it raises _hintOnStart, which the next scene's Start reads and lowers).
//
// Faults (a service not set, a loader without the level) are logged and leave the labels alone.
class LevelResults final : public Engine::Component {
public:
    void ShowWin();
    void Replay();
    void RestartWithHint();

    int GetLevel() const { return _level; }
    int GetMoves() const { return _moves; }
    const LevelRecord& GetLastWin() const { return _lastWin; }
    const LevelRecord& GetBest() const { return _best; }

    // Registers "LevelResults" with its fields and the methods "ShowWin", "Replay" and
    // "RestartWithHint".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void Start() override;

private:
    bool Require(bool present, const char* field) const;
    void SetCount(const Engine::Ref<Engine::TextLabel>& label, const std::string& prefix, int count) const;

    Engine::Ref<Framework::LevelServiceSO> _levelService;
    Engine::Ref<LevelLoaderServiceSO> _levelLoader;
    Engine::Ref<MatchServiceSO> _matchService;
    Engine::Ref<Framework::SceneLoaderServiceSO> _sceneLoader;
    Engine::Ref<Framework::BoolValueStateSO> _hintOnStart;
    Engine::Ref<HintController> _hint;
    Engine::Ref<StarRow> _earnedStars;
    Engine::Ref<StarRow> _bestStars;
    Engine::Ref<Engine::TextLabel> _movesUsedLabel;
    Engine::Ref<Engine::TextLabel> _fewestMovesLabel;
    std::string _movesUsedText = "Moves used";
    std::string _fewestMovesText = "Fewest moves";

    // Run-time only.
    int _level = 0;
    int _moves = 0;
    StarThresholds _thresholds;
    LevelRecord _lastWin;
    LevelRecord _best;
};

} // namespace Tarnwick::Game
