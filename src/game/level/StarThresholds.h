#pragma once

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// How many moves a won level must have left for its stars: every win earns one star, two with at
// least `twoStars` moves left and three with at least `threeStars` (a threshold below 0 counts as
// 0, and three stars never ask for fewer moves than two). The default gives three stars to every
// win, the sound reading of a level that can only be won with its last move.
struct StarThresholds {
    int twoStars = 0;
    int threeStars = 0;

    // 1 to 3 stars for a win with `movesLeft` moves left (below 0 counts as 0).
    int StarsFor(int movesLeft) const;

    bool operator==(const StarThresholds&) const = default;

    // Registers the record "StarThresholds" with its fields "twoStars" and "threeStars".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
