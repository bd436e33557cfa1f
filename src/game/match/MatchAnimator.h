#pragma once

#include "engine/scene/Component.h"
#include "framework/events/EventField.h"
#include "game/match/Match.h"
#include "game/match/MatchEventField.h"

#include <string_view>

namespace Tarnwick::Engine {
class Sequence;
class TweenManager;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

class MatchCollection;

// Plays a match after it has been taken off the board: a sweep in stages, one board column or
// one board row at a time. Each stage explodes the match's blocks in its column or row, collects
// the collectable containers lying under those blocks, and raises _onMatchStageCompleted with a
// stage Match: the animated match's id and a new collection of the board's size, with the same
// origin terminal, holding only that stage's blocks and containers (its terminal layer stays
// empty). Every column or row is a stage, also one without a block of the match.
//
// A LeftToRight origin terminal sweeps the columns from column 0; any other sweeps the rows from
// the top row (the highest row index) down. Stage k runs _delayBetweenBlocks × k(k + 1)/2 seconds
// after the start, so the gaps grow by one step per stage; _delayBeforeComplete × the number of
// stages after the last stage the sweep ends and _onCompleted is raised.
//
// Every call builds its own sequence and the component keeps nothing between calls, so matches
// animated at once run side by side. Each sequence is tied to the component: destroying it stops
// its animations without raising anything more.
//
// Faults are written to the debug log and the animation still ends with _onCompleted, so that the
// turn it belongs to closes: a delay that is negative or not a number counts as 0; a match
// without a collection plays no stage; a match whose origin terminal is none (or destroyed) is
// swept row by row.
class MatchAnimator final : public Engine::Component {
public:
    static constexpr float DefaultDelayBetweenBlocks = 0.0f;
    static constexpr float DefaultDelayBeforeComplete = 1.0f;

    // Starts the animation of one match; content reaches it as "Animate", with the payload of a
    // match event.
    void Animate(const Match& match);

    // The step of the growing pause between stages, in seconds.
    float DelayBetweenBlocks() const { return _delayBetweenBlocks; }
    void SetDelayBetweenBlocks(float seconds) { _delayBetweenBlocks = seconds; }
    // The closing pause per stage after the last stage, in seconds.
    float DelayBeforeComplete() const { return _delayBeforeComplete; }

    Framework::EventField& GetOnCompleted() { return _onCompleted; }
    MatchEventField& GetOnMatchStageCompleted() { return _onMatchStageCompleted; }

    // The tween manager that plays the animations. None (the default, and what a clone starts
    // with) means the running application's; with neither, an animation plays through at once,
    // inside Animate. The manager must outlive the animations it plays.
    void SetTweenManager(Engine::TweenManager* tweens) { _tweens = tweens; }

    // Registers "MatchAnimator" with its four fields and the methods "Animate" (taking a
    // MatchEventData), "DelayBetweenBlocks" and "SetDelayBetweenBlocks".
    static void Register(Engine::TypeRegistry& registry);

private:
    // Builds the match's sweep on `tweens`, tied to this component, raising _onCompleted at its end.
    void Play(Engine::TweenManager& tweens, const Match& match);
    // Builds the sweep the match's origin terminal asks for into a new sequence of `tweens`.
    Engine::Sequence BuildSweep(Engine::TweenManager& tweens, const Match& match);
    void AppendColumnSweep(Engine::Sequence& sequence, const Match& match, float step, float closing);
    void AppendRowSweep(Engine::TweenManager& tweens, Engine::Sequence& sequence, const Match& match, float step,
                        float closing);
    // True for a LeftToRight origin terminal.
    bool SweepsColumns(const MatchCollection& collection) const;
    // The delay a field holds, or 0 (with an error logged) when it is negative or not a number.
    float UsableDelay(float seconds, std::string_view field) const;
    void RaiseStage(const Match& stage) { _onMatchStageCompleted.Invoke(MatchEventData{stage}); }
    Engine::TweenManager* FindTweens() const;
    void ReportFault(std::string_view what) const;

    float _delayBetweenBlocks = DefaultDelayBetweenBlocks;
    float _delayBeforeComplete = DefaultDelayBeforeComplete;
    Framework::EventField _onCompleted;
    MatchEventField _onMatchStageCompleted;
    // Run-time only, never serialised.
    Engine::TweenManager* _tweens = nullptr;
};

} // namespace Tarnwick::Game
