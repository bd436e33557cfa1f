#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Tarnwick::Game {

// What one evaluation did to one goal: its progress before and after, and the world positions of
// the items it counted, in counting order (empty when it counted none or counts no items).
struct GoalEvaluationResult {
    std::uint8_t InitialValue = 0;
    std::uint8_t ResultValue = 0;
    std::vector<glm::vec3> Positions;
};

} // namespace Tarnwick::Game
