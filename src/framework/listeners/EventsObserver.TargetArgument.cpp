/*
 * Derives the name array that observers read at run time from the slash-separated path, and
 * formats an argument as short text.
 */
#include "framework/listeners/EventsObserver.TargetArgument.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void EventsObserver::TargetArgument::OnBeforeSave()
{
    // An empty path leaves an existing methodPathArray as it is, since the return comes before the
    // clear.
    if (methodPath.empty()) {
        return;
    }
    methodPathArray.clear();
    std::string::size_type begin = 0;
    for (;;) {
        const std::string::size_type end = methodPath.find('/', begin);
        // For "a/b" the first pass takes one character from 0; the last finds no slash, and substr
        // stops at the end of the text, giving "b".
        methodPathArray.push_back(methodPath.substr(begin, end - begin));
        if (end == std::string::npos) {
            return;
        }
        begin = end + 1;
    }
}

std::string EventsObserver::TargetArgument::ToString() const
{
    if (methodPath.empty() || type.empty()) {
        return "Empty";
    }
    return methodPath + " (" + type.substr(0, type.find(',')) + ")";
}

void EventsObserver::TargetArgument::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<TargetArgument>("EventsObserver.TargetArgument")
        .Field("methodPath", &TargetArgument::methodPath)
        .Field("type", &TargetArgument::type)
        .Field("methodPathArray", &TargetArgument::methodPathArray);
}

} // namespace Tarnwick::Framework
