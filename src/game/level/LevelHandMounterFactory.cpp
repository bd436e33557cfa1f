/*
 * Turns the hand sets of a level into live tiles in a scene. Both Mount overloads run Check over
 * the whole hand and only then clone, so a bad last hand set is found before the first tile
 * exists. MountChecked and MountTile rely on that: they dereference the tile reference without
 * testing it again.
 */
#include "game/level/LevelHandMounterFactory.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/board/TileBlockController.h"
#include "game/level/HandSet.h"
#include "game/level/LevelPrototype.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/tile/TileController.h"

#include <stdexcept>

namespace Tarnwick::Game {

void LevelHandMounterFactory::Check(const LevelPrototype& prototype, const std::string& levelName)
{
    const std::span<const HandSet> handSets = prototype.HandSets();
    for (std::size_t index = 0; index < handSets.size(); ++index) {
        const HandSet& handSet = handSets[index];
        // The index counts from 0, so the third hand set of a level named A is reported as: level
        // "A": hand set 2. Without a name the text starts at "hand set".
        const std::string where =
            (levelName.empty() ? std::string() : "level \"" + levelName + "\": ") + "hand set " + std::to_string(index);
        const TileController* tile = handSet.tile.Get();
        if (tile == nullptr) {
            throw std::invalid_argument(where + " has no tile");
        }
        const std::size_t blocks = tile->GetBlocks().size();
        // Only too few colour sets is an error. With 3 blocks, 5 sets pass and the last two go
        // unused.
        if (handSet.handColorSets.size() < blocks) {
            throw std::invalid_argument(where + " has " + std::to_string(handSet.handColorSets.size()) +
                                        " colour sets for the " + std::to_string(blocks) + " blocks of tile \"" +
                                        tile->GetObjectName() + "\"");
        }
    }
}

std::vector<Engine::Ref<TileController>> LevelHandMounterFactory::Mount(const LevelPrototype& prototype,
                                                                        Engine::Scene& scene) const
{
    Check(prototype, std::string());
    return MountChecked(prototype, scene);
}

std::vector<Engine::Ref<TileController>> LevelHandMounterFactory::Mount(const LevelPrototypeSO& levelPrototype,
                                                                        Engine::Scene& scene) const
{
    // The record is built once and kept in a local, so the hand that is checked is the very one
    // that is mounted, and a generated hand stays alive while its view is read.
    const LevelPrototype prototype = levelPrototype.GetLevelPrototype();
    Check(prototype, levelPrototype.GetName());
    return MountChecked(prototype, scene);
}

std::vector<Engine::Ref<TileController>> LevelHandMounterFactory::MountChecked(const LevelPrototype& prototype,
                                                                               Engine::Scene& scene)
{
    const std::span<const HandSet> handSets = prototype.HandSets();
    std::vector<Engine::Ref<TileController>> tiles;
    tiles.reserve(handSets.size());
    for (const HandSet& handSet : handSets) {
        // One entry is added per hand set with none skipped, so the result index equals the hand
        // set index.
        tiles.emplace_back(&MountTile(*handSet.tile, handSet, scene));
    }
    return tiles;
}

TileController& LevelHandMounterFactory::MountTile(const TileController& original, const HandSet& handSet,
                                                   Engine::Scene& scene)
{
    TileController& tile = *scene.Instantiate(original.GetSceneObject()).GetComponent<TileController>();
    const std::vector<Engine::Ref<TileBlockController>>& blocks = tile.GetBlocks();
    // Check made sure that there is a colour set for every block.
    for (std::size_t index = 0; index < blocks.size() && index < handSet.handColorSets.size(); ++index) {
        TileBlockController* block = blocks[index].Get();
        // An empty block entry still uses up its index, so the colour sets after it stay matched
        // to their own blocks: with block 1 missing, block 2 still takes set 2.
        if (block == nullptr) {
            continue;
        }
        const HandColorSet& look = handSet.handColorSets[index];
        block->SetColor(look.Color);
        // The drop is optional. Each block gets its own clone, so two blocks that name the same
        // drop do not share one object.
        if (const Engine::SceneObject* drop = look.Drop.Get()) {
            block->SetDrop(Engine::Ref<Engine::SceneObject>(&scene.Instantiate(*drop)));
        }
    }
    tile.SetOrientation(handSet.orientation);
    return tile;
}

} // namespace Tarnwick::Game
