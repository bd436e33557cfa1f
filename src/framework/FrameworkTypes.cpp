#include "framework/FrameworkTypes.h"

namespace Tarnwick::Framework {

void RegisterFrameworkTypes()
{
    // Framework types add their registration calls here as they arrive.
}

} // namespace Tarnwick::Framework
