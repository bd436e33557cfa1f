#pragma once

#include "framework/listeners/EventsObserver.h"

#include <string>
#include <vector>

namespace Tarnwick::Framework {

// Which argument an observer passes to its target method, and the method's parameter type.
//
// `methodPath` is a path of names separated by "/": the first names the payload itself, each
// later one a field of the value before it ("score/points" passes the payload's field "points").
// The run time reads the path from `methodPathArray`, which the before-save hook derives from
// `methodPath`, so shipped content carries it. `type` names the parameter type, as the type's name
// optionally followed by a comma and qualifiers ("int", "FloatRange, Framework").
//
//     "_targetArgument": {"methodPath": "range/max", "type": "float", "methodPathArray": ["range", "max"]}
class EventsObserver::TargetArgument {
public:
    std::string methodPath;
    std::string type;
    std::vector<std::string> methodPathArray;

    // When methodPath is not empty, methodPathArray becomes methodPath split at every "/", empty
    // parts kept ("a//b/" gives "a", "", "b", "").
    void OnBeforeSave();

    // methodPath + " (" + the part of type before the first "," + ")", or "Empty" when methodPath
    // or type is empty.
    std::string ToString() const;

    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
