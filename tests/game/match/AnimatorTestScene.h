#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"
#include "game/board/ItemTestScene.h"
#include "game/match/Match.h"
#include "game/match/MatchAnimator.h"
#include "game/match/MatchAnimatorTypes.h"
#include "game/match/MatchCollection.h"
#include "game/match/MatchEventData.h"
#include "game/match/RecordingBlock.h"
#include "game/match/RecordingContainer.h"
#include "game/match/TestTerminal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game::Testing {

// A running scene for match animation tests: matches built from pictures, animators on a tween
// manager of the test's own, a clock the test moves, and a log of what the animation did.
class AnimatorTestScene : public ItemTestScene {
protected:
    // When an animator raised something, in seconds since the clock started.
    struct Moment {
        std::string what;
        double time;
    };

    static constexpr double frame = 0.01;

    static void SetUpTestSuite()
    {
        ItemTestScene::SetUpTestSuite();
        RegisterMatchAnimatorTypes();
    }

    // A match whose rows are given top row first, as the board text lists them: 'B' a block, 'C' a
    // block with a collectable container under it, 'c' a container on a cell without a block of
    // the match (a terminal's cell), '.' nothing. The block at (x, y) is named "b<x><y>", the
    // container "c<x><y>".
    Match MakeMatch(int id, Engine::Ref<ITerminal> origin, const std::vector<std::string>& rows)
    {
        const int rowCount = static_cast<int>(rows.size());
        const int columns = rows.empty() ? 1 : static_cast<int>(rows.front().size());
        auto collection = std::make_shared<MatchCollection>(origin, columns, rowCount);
        for (int line = 0; line < rowCount; ++line) {
            const int y = rowCount - 1 - line;
            for (int x = 0; x < columns; ++x) {
                const char cell = rows[static_cast<std::size_t>(line)][static_cast<std::size_t>(x)];
                const std::string at = std::to_string(x) + std::to_string(y);
                if (cell == 'B' || cell == 'C') {
                    collection->GetBlockLayer().SetContent(Animation::RecordingBlock::Make("b" + at, log), x, y);
                }
                if (cell == 'C' || cell == 'c') {
                    collection->GetCollectableLayer().SetContent(
                        Animation::RecordingContainer::Make("c" + at, log), x, y);
                }
            }
        }
        return Match(id, collection);
    }

    Match MakeMatch(int id, TerminalConnection connection, const std::vector<std::string>& rows)
    {
        return MakeMatch(id, Animation::TestTerminal::Make(connection), rows);
    }

    // An animator on the test's tween manager with both delays set as content sets them, whose
    // stage and completion events are recorded.
    MatchAnimator& NewAnimator(float delayBetweenBlocks, float delayBeforeComplete)
    {
        MatchAnimator& animator = NewRecordedAnimator();
        SetField(animator, "_delayBetweenBlocks", delayBetweenBlocks);
        SetField(animator, "_delayBeforeComplete", delayBeforeComplete);
        return animator;
    }

    // An animator with its default delays on the test's tween manager, recorded.
    MatchAnimator& NewRecordedAnimator()
    {
        MatchAnimator& animator = *NewObject("Animator").AddComponent<MatchAnimator>();
        animator.SetTweenManager(&tweens);
        Record(animator);
        return animator;
    }

    // Stage events go to the log as "stage <id>: <items>" and to the moments as "stage <id>";
    // completion as "completed" to both.
    void Record(MatchAnimator& animator)
    {
        animator.GetOnMatchStageCompleted().Action().AddListener([this](const MatchEventData& data) {
            stages.push_back(data.Match);
            log.push_back("stage " + std::to_string(data.Match.GetId()) + ": " + Items(*data.Match.GetCollection()));
            moments.push_back({"stage " + std::to_string(data.Match.GetId()), now});
        });
        animator.GetOnCompleted().Action().AddListener([this] {
            log.push_back("completed");
            moments.push_back({"completed", now});
        });
    }

    // The blocks, then the containers, of a collection in flattened order: "b00 b10 | c10".
    static std::string Items(const MatchCollection& collection)
    {
        std::string text;
        const auto& blocks = collection.GetBlockLayer();
        for (int index = 0; index < blocks.Size(); ++index) {
            Engine::Ref<IBlock> block;
            if (blocks.TryGetContent(index, block)) {
                text += static_cast<const Animation::RecordingBlock&>(*block).GetName() + " ";
            }
        }
        text += "|";
        const auto& containers = collection.GetCollectableLayer();
        for (int index = 0; index < containers.Size(); ++index) {
            Engine::Ref<ICollectableContainer> container;
            if (containers.TryGetContent(index, container)) {
                text += " " + static_cast<const Animation::RecordingContainer&>(*container).GetName();
            }
        }
        return text;
    }

    // Moves the clock on by `seconds` in frames of `frame` seconds, ticking the tween manager once
    // per frame.
    void RunFor(double seconds)
    {
        const double end = now + seconds - frame / 2;
        while (now < end) {
            now += frame;
            tweens.Tick(static_cast<float>(frame), static_cast<float>(frame));
        }
    }

    // The moments whose text is `what`, as times.
    std::vector<double> TimesOf(const std::string& what) const
    {
        std::vector<double> times;
        for (const Moment& moment : moments) {
            if (moment.what == what) {
                times.push_back(moment.time);
            }
        }
        return times;
    }

    // The frame clock sees a moment in the first frame that reaches it.
    static void ExpectSeenAt(const std::vector<double>& seen, const std::vector<double>& expected,
                             const std::string& name)
    {
        ASSERT_EQ(seen.size(), expected.size()) << name;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_GE(seen[i], expected[i] - 1e-6) << name << ", moment " << i;
            EXPECT_LE(seen[i], expected[i] + frame + 1e-6) << name << ", moment " << i;
        }
    }

    Engine::TweenManager tweens;
    double now = 0.0;
    std::vector<std::string> log;
    std::vector<Moment> moments;
    std::vector<Match> stages;
};

} // namespace Tarnwick::Game::Testing
