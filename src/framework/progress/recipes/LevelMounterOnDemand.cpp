/*
 * Queues a prototype's slice templates at construction, then copies one into the scene per Next().
 * The pose for the next copy is carried between calls and comes from the edge of the copy just
 * placed.
 */
#include "framework/progress/recipes/LevelMounterOnDemand.h"

#include "engine/assets/AssetObject.h"
#include "framework/progress/RequiredAsset.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

namespace {
std::string DescribeRecipe(const ILevelProtype& prototype)
{
    const auto* asset = dynamic_cast<const Engine::AssetObject*>(&prototype);
    return asset != nullptr ? RequiredAsset::Describe(*asset) : std::string("a level recipe");
}
} // namespace

LevelMounterOnDemand::LevelMounterOnDemand(Engine::Transform& parent, const ILevelProtype& prototype) : _parent(&parent)
{
    // Every slice is checked while queueing, so one that is not set stops construction before
    // anything is placed.
    Enqueue(prototype.StartGround(), prototype, "the start ground");
    const std::vector<Engine::Ref<LevelSliceBase>>& requireds = prototype.Requireds();
    for (std::size_t i = 0; i < requireds.size(); ++i) {
        Enqueue(requireds[i], prototype, ("required slice " + std::to_string(i)).c_str());
    }
    Enqueue(prototype.EndGround(), prototype, "the end ground");
}

void LevelMounterOnDemand::Enqueue(const Engine::Ref<LevelSliceBase>& slice, const ILevelProtype& prototype,
                                   const char* what)
{
    if (slice.IsNone()) {
        throw std::logic_error(DescribeRecipe(prototype) + ": " + what + " is not set");
    }
    _queue.push(slice);
}

bool LevelMounterOnDemand::Next()
{
    // Tested before the parent, so a finished mounter still answers false after its level has been
    // destroyed.
    if (_queue.empty()) {
        return false;
    }
    Engine::Transform* parent = _parent.Get();
    if (parent == nullptr) {
        throw std::logic_error("the level being mounted has been destroyed");
    }
    const Engine::Ref<LevelSliceBase> next = _queue.front();
    // Popped before the check and the copy, so a call that throws past this point does not retry
    // the same slice.
    _queue.pop();
    if (next.IsNone()) {
        throw std::logic_error("a level slice template was unloaded while its level was being mounted");
    }
    const LevelSliceBase& slice = CreateSlice(*next, *parent, _nextPosition, _nextRotation);
    // Read from the posed copy, not the template, to get world values: an edge at z 10 puts the
    // next slice at z 10.
    _nextPosition = slice.Edge();
    _nextRotation = slice.EdgeOrientation();
    return true;
}

} // namespace Tarnwick::Framework
