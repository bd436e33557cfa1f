#pragma once

#include "framework/listeners/ObservedType.h"
#include "framework/listeners/ObservedTypeOf.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Tarnwick::Framework {

// The types observers can name: payload types of the channels they observe and parameter types of
// the methods they call. A type must be added here, under the name content uses for it, before an
// observer can name it; each payload type adds itself where it is declared:
//
//     ObserverTypes::Instance().Add<int>("int");
//     ObserverTypes::Instance().Add<Engine::Ref<Engine::SceneObject>>("SceneObject");
//
// Content may qualify a name after a comma ("int, Core"); only the part before the comma counts.
// Main thread only.
class ObserverTypes {
public:
    static ObserverTypes& Instance();

    // Adds T under `name`. Adding the same type under the same name again does nothing; a name or a
    // type that is taken already under another pairing throws std::logic_error.
    template <class T>
    void Add(std::string name)
    {
        if (IsKnown(name, typeid(T))) {
            return;
        }
        Insert(std::make_unique<ObservedTypeOf<T>>(std::move(name)));
    }

    // The type named by `text` (qualifiers after a comma ignored), or nullptr.
    const ObservedType* Find(std::string_view text) const;
    // The type whose C++ type is `type`, or nullptr.
    const ObservedType* Find(std::type_index type) const;

    // The name part of a type text: what comes before the first comma, without surrounding blanks.
    static std::string_view NameIn(std::string_view text);

private:
    ObserverTypes() = default;

    // True when `name` already names `type`; throws std::logic_error when either is taken by another.
    bool IsKnown(const std::string& name, std::type_index type) const;
    void Insert(std::unique_ptr<ObservedType> type);

    std::vector<std::unique_ptr<ObservedType>> _types;
};

} // namespace Tarnwick::Framework
