#pragma once

#include "framework/commands/IFactory.h"

#include <type_traits>
#include <utility>

namespace Tarnwick::Framework {

// A factory with one class-wide instance: TFactory, the concrete factory deriving from this class
// and creatable without arguments, is made on first use of Instance() and lives until the program
// ends. Create(payload) builds through that instance.
//
//     class CoinViewFactory final : public GenericFactory<CoinView, int, CoinViewFactory> {
//     public:
//         CoinView Build(int amount) override;
//     };
//     CoinView view = CoinViewFactory::Create(5);
//
// The instance is a function-local static, so even a first use from two threads at once makes
// exactly one.
template <class TReturn, class TPayload, class TFactory>
class GenericFactory : public IFactory<TReturn, TPayload> {
public:
    static IFactory<TReturn, TPayload>& Instance()
    {
        static_assert(std::is_base_of_v<GenericFactory, TFactory>, "TFactory is the concrete factory itself");
        static_assert(std::is_default_constructible_v<TFactory>, "TFactory is creatable without arguments");
        static TFactory _instance;
        return _instance;
    }

    TReturn Build(TPayload payload) override = 0;

    static TReturn Create(TPayload payload) { return Instance().Build(std::move(payload)); }

protected:
    GenericFactory() = default;
};

} // namespace Tarnwick::Framework
