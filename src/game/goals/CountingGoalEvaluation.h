#pragma once

#include "framework/grid/GridT.h"
#include "game/goals/CollectionGoalEvaluable.h"
#include "game/goals/GoalEvaluableCollection.h"
#include "game/goals/GoalEvaluationResult.h"
#include "game/goals/GoalEvaluationState.h"
#include "game/match/MatchCollection.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Tarnwick::Game {

// The evaluation the item-counting goals share. For each match stage of the sequence, in order
// (other evaluables are skipped), it visits the goal's layer row by row from the highest row down
// to row 0, each row from column 0 up, and counts every item that passes the goal's test, noting
// its world position; each stage's count is added to the progress (stopping at 255).
class CountingGoalEvaluation {
public:
    template <class T>
    using Layer = const Framework::Grid<T>& (MatchCollection::*)() const;

    template <class T, class Test>
    static GoalEvaluationResult Evaluate(const GoalEvaluableCollection& sequence, GoalEvaluationState& state,
                                         Layer<T> layer, const Test& counts)
    {
        GoalEvaluationResult result;
        result.InitialValue = state.GetCurrentValue();
        for (int index = 0; index < sequence.Count(); ++index) {
            const auto* stage = dynamic_cast<const CollectionGoalEvaluable*>(&sequence[index]);
            if (stage != nullptr) {
                state.AddProgress(Count((stage->GetMatchCollection().*layer)(), counts, result.Positions));
            }
        }
        result.ResultValue = state.GetCurrentValue();
        return result;
    }

private:
    template <class T, class Test>
    static int Count(const Framework::Grid<T>& layer, const Test& counts, std::vector<glm::vec3>& positions)
    {
        int count = 0;
        for (int row = layer.Rows() - 1; row >= 0; --row) {
            for (int column = 0; column < layer.Columns(); ++column) {
                const T* item = layer.GetContent(column, row).Content().Get();
                if (item != nullptr && counts(*item)) {
                    positions.push_back(item->GetWorldPosition());
                    ++count;
                }
            }
        }
        return count;
    }
};

} // namespace Tarnwick::Game
