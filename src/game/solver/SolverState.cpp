#include "game/solver/SolverState.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Tarnwick::Game {

int SolverState::HandCount() const
{
    return static_cast<int>(std::count_if(hand.begin(), hand.end(), [](std::int16_t tile) { return tile >= 0; }));
}

void SolverState::AppendKey(std::string& key, const std::vector<int>& likeness, const std::vector<int>& targets) const
{
    key.append(reinterpret_cast<const char*>(blocks.data()), blocks.size());
    key.append(reinterpret_cast<const char*>(collectables.data()), collectables.size());
    // Which spot holds which tile never changes what can happen, so the hand counts as the sorted
    // likeness of its tiles, and the order of free spots not at all.
    std::array<int, MaxHandSpots> kinds{};
    std::size_t held = 0;
    for (const std::int16_t tile : hand) {
        if (tile >= 0 && held < kinds.size()) {
            kinds[held++] = likeness[static_cast<std::size_t>(tile)];
        }
    }
    std::sort(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(held));
    for (std::size_t index = 0; index < held; ++index) {
        key.push_back(static_cast<char>(kinds[index] & 0xFF));
        key.push_back(static_cast<char>((kinds[index] >> 8) & 0xFF));
    }
    key.push_back(static_cast<char>(-1));
    key.push_back(static_cast<char>(nextTile & 0xFF));
    key.push_back(static_cast<char>((nextTile >> 8) & 0xFF));
    for (std::size_t goal = 0; goal < goals.size(); ++goal) {
        key.push_back(static_cast<char>(std::min<int>(goals[goal], targets[goal])));
    }
    for (int shift = 0; shift < 32; shift += 8) {
        key.push_back(static_cast<char>((movesLeft >> shift) & 0xFF));
    }
    key.push_back(static_cast<char>(outcome));
}

} // namespace Tarnwick::Game
