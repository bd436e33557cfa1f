/*
 * Keeps one process-wide list of observed types and looks them up by content name or by C++ type.
 * Adding goes through IsKnown first, which keeps names and types paired one to one, so a lookup
 * can stop at its first match.
 */
#include "framework/listeners/ObserverTypes.h"

#include "engine/callbacks/CallbackPayload.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Framework {

ObserverTypes& ObserverTypes::Instance()
{
    // Built on the first call, so a static initializer in another source file can already add its
    // type here.
    static ObserverTypes types;
    return types;
}

const ObservedType* ObserverTypes::Find(std::string_view text) const
{
    const std::string_view name = NameIn(text);
    for (const auto& type : _types) {
        if (type->Name() == name) {
            return type.get();
        }
    }
    return nullptr;
}

const ObservedType* ObserverTypes::Find(std::type_index cppType) const
{
    for (const auto& type : _types) {
        if (type->CppType() == cppType) {
            return type.get();
        }
    }
    return nullptr;
}

std::string_view ObserverTypes::NameIn(std::string_view text)
{
    // Without a comma, find gives npos and the whole text stays. For " int , Core" this leaves "
    // int ", then first is 1 and last is 3, giving "int". The result is a view into the caller's
    // text and must not outlive it.
    text = text.substr(0, text.find(','));
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool ObserverTypes::IsKnown(const std::string& name, std::type_index cppType) const
{
    const ObservedType* byName = Find(name);
    const ObservedType* byType = Find(cppType);
    // Both lookups must reach the same entry; a name and a type held by two different entries fall
    // through to the throws.
    if (byName != nullptr && byName == byType) {
        return true;
    }
    if (byName != nullptr) {
        throw std::logic_error("the observed type name \"" + name + "\" is taken by " +
                               Engine::CallbackPayload::DescribeType(byName->CppType()));
    }
    if (byType != nullptr) {
        throw std::logic_error("the type " + Engine::CallbackPayload::DescribeType(cppType) +
                               " is observed already as \"" + byType->Name() + "\", not \"" + name + "\"");
    }
    if (name.empty() || name != NameIn(name)) {
        throw std::logic_error("\"" + name + "\" cannot name an observed type: it is empty, has a comma or blanks around it");
    }
    return false;
}

void ObserverTypes::Insert(std::unique_ptr<ObservedType> type)
{
    // The list owns each entry through a pointer, so pointers handed out by Find stay valid when
    // the vector grows.
    _types.push_back(std::move(type));
}

} // namespace Tarnwick::Framework
