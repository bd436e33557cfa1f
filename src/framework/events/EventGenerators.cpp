/*
 * Adds GenericEventGenerator::Bake to the bake tool; the function-local static's initialiser runs
 * once, so later calls add nothing.
 */
#include "framework/events/EventGenerators.h"

#include "engine/assets/ContentBaker.h"
#include "framework/events/GenericEventGenerator.h"

namespace Tarnwick::Framework {

void RegisterEventGenerators()
{
    static const bool added = [] {
        Engine::ContentBaker::AddGenerator(&GenericEventGenerator::Bake);
        return true;
    }();
    (void)added;
}

} // namespace Tarnwick::Framework
