#pragma once

#include "engine/callbacks/CallbackArgumentMode.h"
#include "engine/callbacks/CallbackPayload.h"
#include "engine/core/Ref.h"
#include "engine/reflection/ContentReader.h"
#include "engine/reflection/Value.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Tarnwick::Engine {

class MethodInfo;

// One editor-bound entry of a bindable callback list: a target object, the name of a method that
// the target's registered type exposes to data, and what the method is called with (see
// CallbackArgumentMode).
//
// Resolve looks the method up through the type registry (the target's dynamic type and its bases)
// and checks that it can take what the entry passes; an invocation is then a direct call through
// the method's MethodInfo. A target that is none, or destroyed since, makes the entry do nothing.
//
// Parameters are checked by kind: a bool constant needs a bool parameter, an int constant any
// integer or registered enumeration, a float constant float or double, a string constant
// std::string, and an object constant any other type. Which classes an object parameter accepts
// is not known to the registry, so an object constant of the wrong class fails when called
// (std::invalid_argument from the method).
//
// In content an entry is
//     {"target": {"$ref": "#id"} or null, "method": "Name", "mode": "<mode>", "value": <constant>}
// with "value" present exactly for the constant modes: true/false, a whole number, a number, a
// text, or a reference ({"$ref": ...} or null).
class PersistentCallback {
public:
    PersistentCallback() = default;

    static PersistentCallback Call(Ref<Object> target, std::string method);
    static PersistentCallback CallWithPayload(Ref<Object> target, std::string method);
    static PersistentCallback CallWith(Ref<Object> target, std::string method, bool value);
    static PersistentCallback CallWith(Ref<Object> target, std::string method, int value);
    static PersistentCallback CallWith(Ref<Object> target, std::string method, float value);
    static PersistentCallback CallWith(Ref<Object> target, std::string method, std::string value);
    static PersistentCallback CallWith(Ref<Object> target, std::string method, const char* value);
    static PersistentCallback CallWith(Ref<Object> target, std::string method, Ref<Object> value);

    const Ref<Object>& Target() const { return _target; }
    const std::string& MethodName() const { return _methodName; }
    CallbackArgumentMode Mode() const { return _mode; }
    // The constant argument; empty for the modes none and payload.
    const Value& Argument() const { return _argument; }
    // The method found by the last Resolve, or nullptr (no target then, or not resolved yet).
    const MethodInfo* Method() const { return _method; }

    // Finds the method on the target's type and checks its parameter against the entry's mode and
    // the list's payload. Returns an empty text when the entry is sound, otherwise the reason,
    // naming the method and the type. An entry without a target is sound when its name and mode
    // are, and resolves to no method.
    std::string Resolve(const CallbackPayload& payload);

    // Calls the method on the target with the payload or the constant; nothing when the target is
    // none or destroyed. Exceptions from the method reach the caller.
    void Invoke(const Value& payload) const;

    // Reads the entry from content. The target and an object constant are assigned when the load
    // resolves references; the entry is resolved against `payload` after that, and a fault fails
    // the load at the entry's path. `keepAlive` owns the entry until then.
    void ReadContent(const nlohmann::json& json, ContentReader& reader, const CallbackPayload& payload,
                     std::shared_ptr<const void> keepAlive);
    nlohmann::json WriteContent(ContentWriter& writer) const;

    // Points the target and an object constant at their copies when they are part of a cloned
    // tree (then Resolve again).
    void Remap(const CloneMap& map);

private:
    PersistentCallback(Ref<Object> target, std::string method, CallbackArgumentMode mode, Value argument);

    void ReadMode(const nlohmann::json& json, ContentReader& reader);
    void ReadArgument(const nlohmann::json& entry, ContentReader& reader, const std::shared_ptr<const void>& keepAlive);
    nlohmann::json WriteArgument(ContentWriter& writer) const;
    std::string CheckShape(const CallbackPayload& payload) const;
    std::string CheckParameter(const MethodInfo& method, const std::string& typeName, const CallbackPayload& payload) const;

    Ref<Object> _target;
    std::string _methodName;
    CallbackArgumentMode _mode = CallbackArgumentMode::None;
    Value _argument;
    const MethodInfo* _method = nullptr;
};

} // namespace Tarnwick::Engine
