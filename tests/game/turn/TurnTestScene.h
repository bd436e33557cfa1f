/*
 * Sets up the turn commands for tests that call them directly, with no scene or touches between.
 * SetUp writes the assets as JSON files, loads them and subscribes one recording delegate to each
 * of the four channels; a test then executes a command and compares the lists the delegates
 * filled. All four delegates append to the same text list, so the order across channels can be
 * checked as well as the content. GoogleTest builds a new fixture object for each test, so both
 * lists start empty.
 */
#pragma once

#include "engine/callbacks/Delegate.h"
#include "framework/events/GameEventSO.h"
#include "framework/events/IntEventSO.h"
#include "game/goals/GoalTestScene.h"
#include "game/goals/Level.h"
#include "game/match/Match.h"
#include "game/match/MatchEventData.h"
#include "game/turn/EvaluateMatchSequenceCommandSO.h"
#include "game/turn/MatchEvaluation.h"
#include "game/turn/MatchEvaluationEventSO.h"
#include "game/turn/MatchServiceSO.h"
#include "game/turn/ProcessesMovementCommandSO.h"
#include "game/turn/UseMovementCommandSO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game::Testing {

// The turn's assets as a scene wires them, loaded from content: the match service, the three
// commands and the channels their events raise. Everything raised is written to `events` ("moves
// 2", "completed", "no moves", "evaluation of 2"), and each evaluation is kept in `evaluations`.
class TurnTestScene : public GoalTestScene {
protected:
    // Every file is written before the first Load, so each path a command names in a "$ref"
    // already exists when that command is loaded.
    void SetUp() override
    {
        folder.Write("services/Match.json", R"({"$type": "MatchServiceSO"})");
        folder.Write("events/Evaluation.json", R"({"$type": "MatchEvaluationEventSO"})");
        folder.Write("events/MovementUsed.json", R"({"$type": "IntEventSO"})");
        folder.Write("events/Completed.json", R"({"$type": "GameEventSO"})");
        folder.Write("events/NoMoves.json", R"({"$type": "GameEventSO"})");
        folder.Write("commands/Evaluate.json", R"({"$type": "EvaluateMatchSequenceCommandSO",
            "_matchRepository": {"$ref": "services/Match.json"},
            "_matchEvaluationEvent": {"_event": {"$ref": "events/Evaluation.json"}}})");
        folder.Write("commands/UseMovement.json", R"({"$type": "UseMovementCommandSO",
            "_matchRepository": {"$ref": "services/Match.json"},
            "_movementUsedEvent": {"_event": {"$ref": "events/MovementUsed.json"}}})");
        // This command names the same movement channel as UseMovement.json, so a "moves" entry in
        // the list does not tell which of the two raised it.
        folder.Write("commands/ProcessMovement.json", R"({"$type": "ProcessesMovementCommandSO",
            "_matchRepository": {"$ref": "services/Match.json"},
            "_movementUsedEvent": {"_event": {"$ref": "events/MovementUsed.json"}},
            "_levelCompleted": {"_event": {"$ref": "events/Completed.json"}},
            "_noMoveMovements": {"_event": {"$ref": "events/NoMoves.json"}}})");

        service = Load<MatchServiceSO>("services/Match.json");
        evaluate = Load<EvaluateMatchSequenceCommandSO>("commands/Evaluate.json");
        useMovement = Load<UseMovementCommandSO>("commands/UseMovement.json");
        processMovement = Load<ProcessesMovementCommandSO>("commands/ProcessMovement.json");
        // The paths repeat those in the commands' "$ref" entries: a recorder hears a command only
        // when both reach the same channel asset.
        Load<MatchEvaluationEventSO>("events/Evaluation.json")->Subscribe(_onEvaluation);
        Load<Framework::IntEventSO>("events/MovementUsed.json")->Subscribe(_onMovementUsed);
        Load<Framework::GameEventSO>("events/Completed.json")->Subscribe(_onCompleted);
        Load<Framework::GameEventSO>("events/NoMoves.json")->Subscribe(_onNoMoves);
    }

    // Evaluates one stage of the match dropped in frame `matchId`.
    void EvaluateStage(int matchId, const std::shared_ptr<MatchCollection>& stage)
    {
        // The stage is wrapped as a match of its own under the given id, so several stages of one
        // match are played by repeated calls with the same id.
        evaluate->Execute(MatchEventData{Match(matchId, stage)});
    }

    template <class T>
    Engine::Ref<T> Load(const std::string& path)
    {
        // A failed load is reported with its path but does not end the test: GoogleTest's fatal
        // ASSERT macros need a function returning void, and this one returns the reference.
        const Engine::Ref<T> asset = app.Assets().Load<T>(path);
        EXPECT_FALSE(asset.IsNone()) << path;
        return asset;
    }

    Engine::Ref<MatchServiceSO> service;
    Engine::Ref<EvaluateMatchSequenceCommandSO> evaluate;
    Engine::Ref<UseMovementCommandSO> useMovement;
    Engine::Ref<ProcessesMovementCommandSO> processMovement;
    std::vector<std::string> events;
    // Grows together with the "evaluation of" texts: the entry at index 1 belongs to the second
    // such text.
    std::vector<MatchEvaluation> evaluations;

private:
    // The delegates capture this and write to the lists above. Members are destroyed in reverse
    // order of declaration, so keeping the delegates below the lists means the lists outlive them.
    Engine::Delegate<void(MatchEvaluationEventData)> _onEvaluation =
        Engine::Delegate<void(MatchEvaluationEventData)>::FromCallable([this](MatchEvaluationEventData data) {
            events.push_back("evaluation of " + std::to_string(data.matchEvaluation.Count()));
            evaluations.push_back(data.matchEvaluation);
        });
    Engine::Delegate<void(int)> _onMovementUsed = Engine::Delegate<void(int)>::FromCallable(
        [this](int moves) { events.push_back("moves " + std::to_string(moves)); });
    Engine::Delegate<void()> _onCompleted =
        Engine::Delegate<void()>::FromCallable([this] { events.push_back("completed"); });
    Engine::Delegate<void()> _onNoMoves = Engine::Delegate<void()>::FromCallable([this] { events.push_back("no moves"); });
};

} // namespace Tarnwick::Game::Testing
