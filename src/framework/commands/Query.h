#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/commands/QueryPromisse.h"

#include <functional>

namespace Tarnwick::Framework {

// Queries: asset objects that answer a question through a callback, at once or later (when a
// service has fetched what it needs). The callback receives a QueryPromisse naming the requester,
// the state and, once resolved, the answer.
//
//   Query<TResult>              Execute(requester, callback) (this file)
//   Query<TParameter, TResult>  Execute(requester, parameter, callback) (QueryWithParameter.h)
//
// The requester is any engine object (or none); it only travels back in the promise, so that a
// callback serving several requesters can tell whose answer it got.
template <class... Ts>
class Query;

template <class TResult>
class Query<TResult> : public Engine::AssetObject {
public:
    using Promisse = QueryPromisse<TResult>;
    using Callback = std::function<void(Promisse)>;

    virtual void Execute(Engine::Ref<Engine::Object> requester, Callback callback) = 0;

protected:
    Query() = default;
};

} // namespace Tarnwick::Framework
