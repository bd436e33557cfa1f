#pragma once

#include "framework/commands/Query.h"

#include <functional>
#include <type_traits>

namespace Tarnwick::Framework {

// A query that takes a parameter with the question (see Query.h). The parameter is a plain value,
// copied into the call, so a query that answers later keeps its own copy.
template <class TParameter, class TResult>
class Query<TParameter, TResult> : public Engine::AssetObject {
    static_assert(std::is_same_v<TParameter, std::decay_t<TParameter>> && !std::is_pointer_v<TParameter> &&
                      std::is_copy_constructible_v<TParameter>,
                  "the parameter is a plain value type");

public:
    using Promisse = QueryPromisse<TResult>;
    using Callback = std::function<void(Promisse)>;

    virtual void Execute(Engine::Ref<Engine::Object> requester, TParameter parameter, Callback callback) = 0;

protected:
    Query() = default;
};

} // namespace Tarnwick::Framework
