#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Tarnwick::Engine {

namespace Detail {

// The type a signature of SpellType names: after "T = ", up to the "; " g++ lists further
// aliases with, or to the closing bracket (clang).
constexpr std::string_view TypeInSignature(std::string_view signature)
{
    constexpr std::string_view marker = "T = ";
    const std::size_t start = signature.find(marker) + marker.size();
    std::size_t end = signature.find(';', start);
    if (end == std::string_view::npos) {
        end = signature.rfind(']');
    }
    return signature.substr(start, end - start);
}

template <class T>
constexpr std::string_view SpellType()
{
    return TypeInSignature(__PRETTY_FUNCTION__);
}

template <std::size_t N>
constexpr std::array<char, N> CopyName(std::string_view name)
{
    std::array<char, N> copy{};
    for (std::size_t i = 0; i < N; ++i) {
        copy[i] = name[i];
    }
    return copy;
}

// Only the name is kept in the program, not the whole signature it was cut from.
template <class T>
struct CompiledName {
    static constexpr std::string_view spelled = SpellType<T>();
    static constexpr std::array<char, spelled.size()> text = CopyName<spelled.size()>(spelled);
};

} // namespace Detail

// The C++ name of T with its namespaces ("Tarnwick::Framework::LevelService"), as the compiler
// spells it when compiling, so the program needs no demangler to name a type at run time.
// Both toolchains spell a class the same way; template arguments may differ in detail.
template <class T>
constexpr std::string_view CompiledTypeName()
{
    return std::string_view(Detail::CompiledName<T>::text.data(), Detail::CompiledName<T>::text.size());
}

} // namespace Tarnwick::Engine
