#pragma once

#include "framework/services/IService.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The score of the run in progress (in memory, from 0) and the best score ever (in the current
// key-value store under "BEST", 0 when none is stored). Setting a score above the best stores it
// as the new best. Throws std::logic_error when no store is current.
class ScoreService final : public IService {
public:
    static constexpr const char* Key = "BEST";

    int Score() const { return score; }
    void SetScore(int value);
    int Best() const;

    // Registers "ScoreService", declared SECTION for the service container.
    static void Register(Engine::TypeRegistry& registry);

private:
    int score = 0;
};

} // namespace Tarnwick::Framework
