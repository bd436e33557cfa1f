#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"

namespace Tarnwick::Framework {

// One shared runner for resumable routines, for code that has no component of its own to run
// them on (asset objects, through AssetObjectExtensions).
//
// The runner is the component Helper on the object "CoroutineHelper", made on first use in the
// running application's persistent scene, so it survives scene loads and lives as long as the
// application runs; its routines run on that application's routine runner. When the helper is
// gone (its application ended) the next use makes a new one in the application that runs then.
class CoroutineHelper {
public:
    class Helper;

    CoroutineHelper() = delete;

    // The live helper, made first if there is none. Throws std::logic_error when no application
    // runs: routines need its frame loop to resume.
    static Helper& Instance();

    // Runs the routine up to its first wait and returns its handle (an empty routine gets none).
    static Engine::RoutineHandle StartCoroutine(Engine::Routine routine);
    // Ends the routine the handle names; an ended one, or a default handle, is ignored.
    static void StopCoroutine(Engine::RoutineHandle handle);

private:
    static Engine::Ref<Helper> _goHelper;
};

} // namespace Tarnwick::Framework
