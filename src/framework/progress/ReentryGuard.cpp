/*
 * Tests and sets the caller's own flag, turning it into a lock for one scope.
 */
#include "framework/progress/ReentryGuard.h"

#include "framework/progress/RequiredAsset.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

ReentryGuard::ReentryGuard(bool& busy, const Engine::AssetObject& owner, const char* what) : _busy(busy)
{
    // The test comes before the mark. A constructor that throws leaves no object to destroy, so
    // the refused inner guard cannot clear the mark of the outer one.
    if (_busy) {
        throw std::logic_error(RequiredAsset::Describe(owner) + ": " + what);
    }
    _busy = true;
}

} // namespace Tarnwick::Framework
