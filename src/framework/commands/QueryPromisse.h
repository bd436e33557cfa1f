#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/commands/QueryPromisseState.h"

#include <utility>

namespace Tarnwick::Framework {

// What a query hands its callback: the state of the answer, who asked, and the answer itself when
// it is resolved.
//
// The requester is held by a reference that never dangles, so an answer that arrives after the
// requester was destroyed names none rather than a freed object. A promise nobody filled in reads
// as Failed, never as Resolved with a default answer; Data holds a default T unless the promise is
// Resolved.
template <class T>
struct QueryPromisse {
    QueryPromisseState State = QueryPromisseState::Failed;
    Engine::Ref<Engine::Object> Requester;
    T Data{};

    static QueryPromisse Resolved(Engine::Ref<Engine::Object> requester, T data)
    {
        return QueryPromisse{QueryPromisseState::Resolved, std::move(requester), std::move(data)};
    }
    static QueryPromisse Resolving(Engine::Ref<Engine::Object> requester)
    {
        return QueryPromisse{QueryPromisseState::Resolving, std::move(requester), T{}};
    }
    static QueryPromisse Failed(Engine::Ref<Engine::Object> requester)
    {
        return QueryPromisse{QueryPromisseState::Failed, std::move(requester), T{}};
    }
};

} // namespace Tarnwick::Framework
