#pragma once

namespace Tarnwick::Framework {

// What happened to a level or a stage.
enum class ProgressionType {
    None = 0,
    Started = 1,
    Completed = 2,
    Failed = 3,
};

} // namespace Tarnwick::Framework
