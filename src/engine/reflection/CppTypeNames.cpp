/*
 * Keeps one table from type_index to name, which Note adds to and Find searches. It is built on
 * first use, so a Note made during static initialisation already finds it ready.
 */
#include "engine/reflection/CppTypeNames.h"

#include <unordered_map>

namespace Tarnwick::Engine {

namespace {

std::unordered_map<std::type_index, std::string_view>& NotedCppTypeNames()
{
    static std::unordered_map<std::type_index, std::string_view> names{
        {typeid(bool), "bool"},
        {typeid(char), "char"},
        {typeid(signed char), "signed char"},
        {typeid(unsigned char), "unsigned char"},
        {typeid(short), "short"},
        {typeid(unsigned short), "unsigned short"},
        {typeid(int), "int"},
        {typeid(unsigned int), "unsigned int"},
        {typeid(long), "long"},
        {typeid(unsigned long), "unsigned long"},
        {typeid(long long), "long long"},
        {typeid(unsigned long long), "unsigned long long"},
        {typeid(float), "float"},
        {typeid(double), "double"},
        {typeid(long double), "long double"},
    };
    return names;
}

} // namespace

void CppTypeNames::Note(std::type_index type, std::string_view name)
{
    // emplace leaves an existing entry alone, the fundamental types included. Only the view is
    // stored, not its characters, so `name` must point at text that outlives the table, as the
    // static arrays behind CompiledTypeName do.
    NotedCppTypeNames().emplace(type, name);
}

std::string_view CppTypeNames::Find(std::type_index type)
{
    const auto& names = NotedCppTypeNames();
    auto found = names.find(type);
    return found == names.end() ? std::string_view() : found->second;
}

} // namespace Tarnwick::Engine
