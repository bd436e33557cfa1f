#pragma once

#include <cstdint>

namespace Tarnwick::Framework {

// How far a query has got with its answer.
enum class QueryPromisseState : std::int32_t {
    Resolved = 0,  // the answer is there: the promise's Data holds it
    Resolving = 1, // the query is still working on it
    Failed = 2,    // the query could not answer
};

} // namespace Tarnwick::Framework
