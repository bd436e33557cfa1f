#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/reflection/CompiledTypeName.h"
#include "engine/reflection/Value.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Tarnwick::Engine {

// The payload type of a bindable callback list, as its editor-bound entries are checked against
// it: the name content errors use for it, and the method parameter types that can receive it.
//
// A payload is received by a parameter of exactly its type. An object reference payload (Ref<U>,
// std::shared_ptr<U> or U* for an engine object class U) is also received by the other two forms
// of U and by the three forms of Object itself, since a reference converts between them.
class CallbackPayload {
public:
    // The payload of a list invoked without a value.
    static CallbackPayload None() { return CallbackPayload(); }

    template <class T>
    static CallbackPayload Of();

    bool Exists() const { return !_accepted.empty(); }
    const std::string& Name() const { return _name; }
    bool Accepts(std::type_index parameter) const;

    // How a C++ type is named in content errors: "string" for std::string, "nothing" for void, a
    // registered type by its registered name, anything else by its C++ name ("int", "float"):
    // `cppName` when given, else the name noted in CppTypeNames, else the compiler's own spelling.
    static std::string DescribeType(std::type_index type, std::string_view cppName = {});

private:
    CallbackPayload() = default;
    CallbackPayload(std::type_index type, std::string_view cppName, std::vector<std::type_index> accepted);

    std::string _name = "nothing";
    std::vector<std::type_index> _accepted;
};

template <class T>
CallbackPayload CallbackPayload::Of()
{
    static_assert(std::is_same_v<T, std::decay_t<T>>, "a payload type is a plain value type");
    using Target = typename Detail::RefTarget<T>::type;
    if constexpr (!std::is_void_v<Target> && std::is_base_of_v<Object, Target>) {
        return CallbackPayload(typeid(T), CompiledTypeName<T>(),
                               {typeid(Ref<Target>), typeid(std::shared_ptr<Target>), typeid(Target*),
                                typeid(Ref<Object>), typeid(std::shared_ptr<Object>), typeid(Object*)});
    } else {
        return CallbackPayload(typeid(T), CompiledTypeName<T>(), {typeid(T)});
    }
}

} // namespace Tarnwick::Engine
