#pragma once

#include "game/goals/CollectionGoalEvaluable.h"
#include "game/goals/GoalEvaluableCollection.h"
#include "game/goals/GoalEvaluationResult.h"
#include "game/goals/GoalEvaluationState.h"
#include "game/match/MatchCollection.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace Tarnwick::Game {

// The evaluation the item-counting goals share. For each match stage of the sequence, in order
// (other evaluables are skipped), it visits the goal's layer row by row from the highest row down
// to row 0, each row from column 0 up, and counts what the goal's test gives for each item (a
// bool for one, or a number of collectables), noting the item's world position once per count;
// each stage's count is added to the progress (stopping at 255).
class CountingGoalEvaluation {
public:
    template <class T>
    using Layer = const MatchLayer<T>& (MatchCollection::*)() const;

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
    static int Count(const MatchLayer<T>& layer, const Test& counts, std::vector<glm::vec3>& positions)
    {
        // The layer lists its cells row by row from row 0; read here from the highest row down,
        // each row from column 0 up. An item may count more than once (a container holding
        // several collectables of the goal's kind): each counts, at the item's position.
        const auto entries = layer.Entries();
        int count = 0;
        for (std::size_t rowEnd = entries.size(); rowEnd > 0;) {
            const int row = entries[rowEnd - 1].cell / layer.Columns();
            std::size_t rowStart = rowEnd;
            while (rowStart > 0 && entries[rowStart - 1].cell / layer.Columns() == row) {
                --rowStart;
            }
            for (std::size_t index = rowStart; index < rowEnd; ++index) {
                const T* item = entries[index].content.Content().Get();
                const int times = item != nullptr ? static_cast<int>(counts(*item)) : 0;
                for (int time = 0; time < times; ++time) {
                    positions.push_back(item->GetWorldPosition());
                }
                count += times;
            }
            rowEnd = rowStart;
        }
        return count;
    }
};

} // namespace Tarnwick::Game
