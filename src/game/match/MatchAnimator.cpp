#include "game/match/MatchAnimator.h"

#include "engine/core/Ref.h"
#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "game/board/IBlock.h"
#include "game/board/ICollectableContainer.h"
#include "game/board/ITerminal.h"
#include "game/match/MatchCollection.h"
#include "game/match/MatchEventData.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace Tarnwick::Game {

namespace {

// `steps` pauses of `seconds` each; a product too large for a float stays the largest float, so
// the tween library still takes it.
float Pause(float seconds, int steps)
{
    const float pause = seconds * static_cast<float>(steps);
    return std::isfinite(pause) ? pause : std::numeric_limits<float>::max();
}

// Explodes the match's block at (x, y), if there is one, then collects the container lying under
// it, and lists both in the stage. A container without a block of the match on its cell (a
// terminal's cell) is left alone.
void PlayCell(const MatchCollection& match, MatchCollection& stage, int x, int y)
{
    Engine::Ref<IBlock> block;
    if (!match.GetBlockLayer().TryGetContent(x, y, block)) {
        return;
    }
    block->Explode();
    stage.GetBlockLayer().SetContent(block, x, y);
    Engine::Ref<ICollectableContainer> container;
    if (!match.GetCollectableLayer().TryGetContent(x, y, container)) {
        return;
    }
    container->Collect();
    stage.GetCollectableLayer().SetContent(container, x, y);
}

// The stage of one column, from row 0 up.
void PlayColumn(const MatchCollection& match, MatchCollection& stage, int column)
{
    for (int row = 0; row < match.GetBlockLayer().Rows(); ++row) {
        PlayCell(match, stage, column, row);
    }
}

// The stage of one row, from column 0 on.
void PlayRow(const MatchCollection& match, MatchCollection& stage, int row)
{
    for (int column = 0; column < match.GetBlockLayer().Columns(); ++column) {
        PlayCell(match, stage, column, row);
    }
}

// An empty stage of the match: its id, and a collection of the same size and origin.
Match NewStage(const Match& match)
{
    const MatchCollection& collection = *match.GetCollection();
    const auto& blocks = collection.GetBlockLayer();
    return Match(match.GetId(),
                 std::make_shared<MatchCollection>(collection.GetOriginTerminal(), blocks.Columns(), blocks.Rows()));
}

} // namespace

void MatchAnimator::Animate(const Match& match)
{
    if (Engine::TweenManager* tweens = FindTweens()) {
        Play(*tweens, match);
        return;
    }
    // No clock to play on: the sweep runs through at once, every stage in order, then the end.
    Engine::TweenManager atOnce;
    Play(atOnce, match);
    atOnce.KillAll(true);
}

void MatchAnimator::Play(Engine::TweenManager& tweens, const Match& match)
{
    Engine::Sequence sequence = BuildSweep(tweens, match);
    // The stages call back into this component: once it is destroyed its sweeps stop.
    sequence.SetLink(Engine::Ref<Engine::Object>(this));
    sequence.OnComplete([this] { _onCompleted.Invoke(); });
}

Engine::Sequence MatchAnimator::BuildSweep(Engine::TweenManager& tweens, const Match& match)
{
    Engine::Sequence sequence = tweens.CreateSequence();
    if (match.GetCollection() == nullptr) {
        ReportFault("Animate was given a match without a collection (match " + std::to_string(match.GetId()) +
                    "); no stage plays and _onCompleted follows");
        return sequence;
    }
    const float step = UsableDelay(_delayBetweenBlocks, "_delayBetweenBlocks");
    const float closing = UsableDelay(_delayBeforeComplete, "_delayBeforeComplete");
    if (SweepsColumns(*match.GetCollection())) {
        AppendColumnSweep(sequence, match, step, closing);
    } else {
        AppendRowSweep(tweens, sequence, match, step, closing);
    }
    return sequence;
}

void MatchAnimator::AppendColumnSweep(Engine::Sequence& sequence, const Match& match, float step, float closing)
{
    const std::shared_ptr<MatchCollection> collection = match.GetCollection();
    const int columns = collection->GetBlockLayer().Columns();
    for (int column = 0; column < columns; ++column) {
        const Match stage = NewStage(match);
        sequence.AppendInterval(Pause(step, column));
        sequence.AppendCallback([this, collection, stage, column] {
            PlayColumn(*collection, *stage.GetCollection(), column);
            RaiseStage(stage);
        });
    }
    sequence.AppendInterval(Pause(closing, columns));
}

void MatchAnimator::AppendRowSweep(Engine::TweenManager& tweens, Engine::Sequence& sequence, const Match& match,
                                   float step, float closing)
{
    const std::shared_ptr<MatchCollection> collection = match.GetCollection();
    const int rows = collection->GetBlockLayer().Rows();
    for (int stageIndex = 0; stageIndex < rows; ++stageIndex) {
        const int row = rows - 1 - stageIndex;
        const Match stage = NewStage(match);
        Engine::Tween call = tweens.DelayedCall(
            Pause(step, stageIndex), [collection, stage, row] { PlayRow(*collection, *stage.GetCollection(), row); },
            true);
        call.OnComplete([this, stage] { RaiseStage(stage); });
        sequence.Append(call);
    }
    sequence.AppendInterval(Pause(closing, rows));
}

bool MatchAnimator::SweepsColumns(const MatchCollection& collection) const
{
    const ITerminal* origin = collection.GetOriginTerminal().Get();
    if (origin == nullptr) {
        ReportFault("Animate was given a match whose origin terminal is none or destroyed; it is swept row by row");
        return false;
    }
    return origin->GetConnectionType() == TerminalConnection::LeftToRight;
}

float MatchAnimator::UsableDelay(float seconds, std::string_view field) const
{
    if (std::isfinite(seconds) && seconds >= 0.0f) {
        return seconds;
    }
    ReportFault(std::string(field) + " is " + std::to_string(seconds) +
                " seconds; a delay must be a finite number, 0 or more, so 0 is used");
    return 0.0f;
}

Engine::TweenManager* MatchAnimator::FindTweens() const
{
    if (_tweens != nullptr) {
        return _tweens;
    }
    Engine::Application* application = Engine::Application::Current();
    return application == nullptr ? nullptr : &application->Tweens();
}

void MatchAnimator::ReportFault(std::string_view what) const
{
    Engine::DebugLog::LogError("MatchAnimator on \"" + GetObjectName() + "\": " + std::string(what));
}

void MatchAnimator::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<MatchAnimator, Engine::Component>("MatchAnimator")
        .Field("_delayBetweenBlocks", &MatchAnimator::_delayBetweenBlocks)
        .Field("_delayBeforeComplete", &MatchAnimator::_delayBeforeComplete)
        .Field("_onCompleted", &MatchAnimator::_onCompleted)
        .Field("_onMatchStageCompleted", &MatchAnimator::_onMatchStageCompleted)
        .MethodFn<void, MatchEventData>(
            "Animate", [](MatchAnimator& self, const MatchEventData& data) { self.Animate(data.Match); })
        .Method("DelayBetweenBlocks", &MatchAnimator::DelayBetweenBlocks)
        .Method("SetDelayBetweenBlocks", &MatchAnimator::SetDelayBetweenBlocks);
}

} // namespace Tarnwick::Game
