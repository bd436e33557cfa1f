#pragma once

#include "engine/core/Ref.h"
#include "framework/progress/LevelServiceSO.h"
#include "game/level/LevelPrototype.h"
#include "game/level/LevelPrototypeSO.h"

#include <map>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

class LevelBoardGridDictionarySO;

// Levels without end: level N (the level service's current level) is generated from the tier
// that covers N, seeded by the text "endless N k" for candidate k = 0, 1, 2 ..., so no two
// levels repeat and the same N gives the same level everywhere. Every candidate is searched with
// the solver before it is served; the first one proven winnable is the level, with its moves cut
// to the fewest placements that win plus the tier's moves to spare. When none of _candidates is
// proven within _stateBudget states each, _fallback is served instead (and the fault logged).
//
// A level's id is "E<N>-<k>". The choice for each N is remembered while the asset is loaded.
class EndlessLevelPrototypeSO final : public LevelPrototypeSO {
public:
    struct Tier;

    EndlessLevelPrototypeSO();
    ~EndlessLevelPrototypeSO() override;

    const std::vector<GoalSet>& GetGoals() const override;
    int GetHandSpots() const override;
    int GetMoves() const override;
    LevelPrototype GetLevelPrototype() const override;
    // From the solver's slack: three stars for a win as short as the fewest placements that win
    // (all the spare moves left), two for at least half the spare left (rounded down); the
    // fallback's own thresholds when it is served.
    StarThresholds GetStarThresholds() const override;

    // The level for number `level`, whatever the level service holds.
    LevelPrototype GetLevelPrototype(int level) const;
    // "E<N>-<k>" for the level served for number `level` ("E<N>-fallback" when none was proven).
    std::string GetLevelId(int level) const;
    // The candidate served for `level` (-1 for the fallback).
    int GetCandidate(int level) const;

    static std::string SeedText(int level, int candidate);
    // Forgets the levels chosen so far, so the next request searches again (benchmarks).
    void ForgetChoices() { _choices.clear(); }

    const std::vector<Tier>& GetTiers() const { return _tiers; }
    void SetTiers(std::vector<Tier> tiers);
    void SetDictionary(Engine::Ref<LevelBoardGridDictionarySO> dictionary);
    void SetLevelService(Engine::Ref<Framework::LevelServiceSO> levelService);
    void SetFallback(Engine::Ref<LevelPrototypeSO> fallback);

    // Registers "EndlessLevelPrototypeSO" with its fields "_levelService", "_dictionary",
    // "_tiers", "_candidates", "_stateBudget" and "_fallback", and the record of its tiers.
    static void Register(Engine::TypeRegistry& registry);

private:
    struct Choice {
        int candidate = -1;  // -1: the fallback
        int moves = 0;
        int spare = 0;  // moves beyond the fewest placements that win
    };

    int CurrentLevel() const;
    const Tier* TierFor(int level) const;
    const Choice& Choose(int level) const;
    Choice Search(int level, const Tier& tier) const;
    void LogFault(const std::string& what) const;

    Engine::Ref<Framework::LevelServiceSO> _levelService;
    Engine::Ref<LevelBoardGridDictionarySO> _dictionary;
    std::vector<Tier> _tiers;
    int _candidates = 16;
    int _stateBudget = 20000;
    Engine::Ref<LevelPrototypeSO> _fallback;
    mutable std::map<int, Choice> _choices;
};

} // namespace Tarnwick::Game

#include "game/levelsource/EndlessLevelPrototypeSO.Tier.h"
