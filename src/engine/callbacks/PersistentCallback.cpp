/*
 * Turns a target, a method name, a mode and an argument into a checked call on a reflected method.
 * An entry is built by a factory function or by ReadContent; Resolve then checks it against the
 * target's type and the list's payload and stores the method it found in _method. Invoke skips an
 * entry whose _method is null, so an entry that failed its checks calls nothing. Content delivers
 * object references through callbacks, so ReadContent postpones Resolve until the references are
 * in place. Remap clears _method, after which the entry has to be resolved again.
 */
#include "engine/callbacks/PersistentCallback.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/reflection/ValueCodec.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace Tarnwick::Engine {

namespace {
// RejectUnknownMembers spells these names out again in its message, so a new member has to be
// added in both places.
const char* const EntryMembers[] = {"target", "method", "mode", "value"};

// The kinds of parameter the constant modes can feed.
enum class ParameterKind { Bool, Integer, Float, String, Other };

// Matches the exact type, without conversions. Plain char is a type of its own in C++, distinct
// from signed char and unsigned char, so it is not among the integers.
ParameterKind KindOf(std::type_index type)
{
    static const std::type_index integers[] = {
        typeid(signed char), typeid(unsigned char), typeid(short),         typeid(unsigned short),
        typeid(int),         typeid(unsigned int),  typeid(long),          typeid(unsigned long),
        typeid(long long),   typeid(unsigned long long)};
    static const std::type_index floats[] = {typeid(float), typeid(double), typeid(long double)};
    if (type == typeid(bool)) {
        return ParameterKind::Bool;
    }
    if (std::find(std::begin(integers), std::end(integers), type) != std::end(integers)) {
        return ParameterKind::Integer;
    }
    // A registered enum counts as an integer, so an entry of mode "int" can feed a method that
    // takes an enum.
    const TypeInfo* registered = TypeRegistry::Instance().Find(type);
    if (registered != nullptr && registered->Kind() == TypeKind::Enum) {
        return ParameterKind::Integer;
    }
    if (std::find(std::begin(floats), std::end(floats), type) != std::end(floats)) {
        return ParameterKind::Float;
    }
    if (type == typeid(std::string)) {
        return ParameterKind::String;
    }
    return ParameterKind::Other;
}

// CheckParameter deals with None and Payload itself and asks here only about the constant modes.
ParameterKind KindFor(CallbackArgumentMode mode)
{
    switch (mode) {
    case CallbackArgumentMode::Bool:
        return ParameterKind::Bool;
    case CallbackArgumentMode::Int:
        return ParameterKind::Integer;
    case CallbackArgumentMode::Float:
        return ParameterKind::Float;
    case CallbackArgumentMode::String:
        return ParameterKind::String;
    case CallbackArgumentMode::None:
    case CallbackArgumentMode::Payload:
    case CallbackArgumentMode::Object:
        break;
    }
    return ParameterKind::Other;
}

// Gives "none, payload, bool, int, float, string, object". The loop relies on the enumerators
// running from 0 without gaps and on Object being the last; a mode added after Object would be
// left out here and in TryParseCallbackArgumentMode.
std::string ModeNames()
{
    std::string names;
    for (int index = 0; index <= static_cast<int>(CallbackArgumentMode::Object); ++index) {
        names += (names.empty() ? "" : ", ") + std::string(CallbackArgumentModeName(static_cast<CallbackArgumentMode>(index)));
    }
    return names;
}

// The methods data may call on `type`, for the message about a method it does not have.
std::string MethodNames(const TypeInfo& type)
{
    std::string names;
    // Walks the whole lineage, since each type lists just its own methods. Names are not merged:
    // one that two types both list appears twice.
    for (const TypeInfo* lineage : type.Lineage()) {
        for (const MethodInfo& method : lineage->OwnMethods()) {
            names += (names.empty() ? "" : ", ") + method.Name();
        }
    }
    return names.empty() ? "it has none" : "it has " + names;
}

// Relies on reader.Fail not returning, because `found` is dereferenced right after the check. The
// result refers into `entry` and lives no longer than it does.
const nlohmann::json& RequireMember(const nlohmann::json& entry, const char* name, ContentReader& reader)
{
    auto found = entry.find(name);
    if (found == entry.end()) {
        reader.Fail(std::string("a callback entry needs \"") + name + "\"");
    }
    return *found;
}

// Catches misspelled keys: "vaule" fails the load here by name, where otherwise it would be
// ignored or show up only as a missing "value".
void RejectUnknownMembers(const nlohmann::json& entry, ContentReader& reader)
{
    for (const auto& item : entry.items()) {
        const std::string& key = item.key();
        if (std::find(std::begin(EntryMembers), std::end(EntryMembers), key) == std::end(EntryMembers)) {
            ContentReader::Scope scope(reader, key);
            reader.Fail("unknown member \"" + key + "\" of a callback entry (target, method, mode, value)");
        }
    }
}

// Reads a reference to any engine object; `store` receives the target once the load resolves it.
void ReadObjectReference(const nlohmann::json& json, ContentReader& reader, std::shared_ptr<const void> keepAlive,
                         std::function<void(Ref<Object>)> store)
{
    // The lambda captures keepAlive without reading it. Holding it keeps whatever it owns alive
    // until the reference is delivered, which matters because the `store` functions passed in
    // write through a raw `this`.
    reader.ReadReference(json, CallbackPayload::DescribeType(typeid(Object)),
                         [keepAlive, store](const std::shared_ptr<Object>& target) {
                             store(Ref<Object>(target));
                             return true;
                         });
}

// Boxes the constant as exactly V, the same type WriteArgument later asks WriteConstant for in
// that mode.
template <class V>
Value ReadConstant(const nlohmann::json& json, ContentReader& reader)
{
    V value{};
    ValueCodec<V>::Read(value, json, reader);
    return Value::Of(value);
}

template <class V>
nlohmann::json WriteConstant(const Value& argument, ContentWriter& writer)
{
    V value{};
    ConvertValue(argument, value);
    return ValueCodec<V>::Write(value, writer);
}
} // namespace

// Nothing is checked here or in the factory functions; a bad method name or a parameter that does
// not fit comes to light in Resolve.
PersistentCallback::PersistentCallback(Ref<Object> target, std::string method, CallbackArgumentMode mode, Value argument)
    : _target(std::move(target)), _methodName(std::move(method)), _mode(mode), _argument(std::move(argument))
{
}

PersistentCallback PersistentCallback::Call(Ref<Object> target, std::string method)
{
    return PersistentCallback(std::move(target), std::move(method), CallbackArgumentMode::None, Value());
}

PersistentCallback PersistentCallback::CallWithPayload(Ref<Object> target, std::string method)
{
    return PersistentCallback(std::move(target), std::move(method), CallbackArgumentMode::Payload, Value());
}

PersistentCallback PersistentCallback::CallWith(Ref<Object> target, std::string method, bool value)
{
    return PersistentCallback(std::move(target), std::move(method), CallbackArgumentMode::Bool, Value::Of(value));
}

PersistentCallback PersistentCallback::CallWith(Ref<Object> target, std::string method, int value)
{
    return PersistentCallback(std::move(target), std::move(method), CallbackArgumentMode::Int, Value::Of(value));
}

PersistentCallback PersistentCallback::CallWith(Ref<Object> target, std::string method, float value)
{
    return PersistentCallback(std::move(target), std::move(method), CallbackArgumentMode::Float, Value::Of(value));
}

PersistentCallback PersistentCallback::CallWith(Ref<Object> target, std::string method, std::string value)
{
    return PersistentCallback(std::move(target), std::move(method), CallbackArgumentMode::String, Value::Of(std::move(value)));
}

// Without this overload a string literal would pick the bool one, since pointer to bool is a
// standard conversion and beats the user-defined conversion to std::string. `value` must not be
// null.
PersistentCallback PersistentCallback::CallWith(Ref<Object> target, std::string method, const char* value)
{
    return CallWith(std::move(target), std::move(method), std::string(value));
}

PersistentCallback PersistentCallback::CallWith(Ref<Object> target, std::string method, Ref<Object> value)
{
    return PersistentCallback(std::move(target), std::move(method), CallbackArgumentMode::Object, Value::Of(std::move(value)));
}

// Returns an empty string on success and the error text otherwise. An entry without a target also
// succeeds, but _method stays null and its method name is not looked up, so Invoke skips it.
std::string PersistentCallback::Resolve(const CallbackPayload& payload)
{
    // Cleared first so that every failing return below leaves an entry that Invoke skips, not one
    // that still holds a method from an earlier Resolve.
    _method = nullptr;
    std::string error = CheckShape(payload);
    if (!error.empty()) {
        return error;
    }
    const Object* target = _target.Get();
    if (target == nullptr) {
        return {};
    }
    const TypeInfo& type = target->GetTypeInfo();
    const MethodInfo* method = type.FindMethod(_methodName);
    if (method == nullptr) {
        return "the method \"" + _methodName + "\" is not a registered method of " + type.Name() + " (" +
               MethodNames(type) + ")";
    }
    error = CheckParameter(*method, type.Name(), payload);
    if (error.empty()) {
        _method = method;
    }
    return error;
}

// Holds the checks that need no target, so Resolve reports these errors even for an entry whose
// target is none.
std::string PersistentCallback::CheckShape(const CallbackPayload& payload) const
{
    if (_methodName.empty()) {
        return "the method name is empty";
    }
    if (_mode == CallbackArgumentMode::Payload && !payload.Exists()) {
        return "the entry passes the payload (mode \"payload\"), but this list is invoked without one";
    }
    return {};
}

// Compares what the entry passes with what the method takes. For example, mode "int" on a method
// taking a float compares Integer with Float, does not fit, and the message ends in "takes float,
// but the entry passes a constant of mode "int"".
std::string PersistentCallback::CheckParameter(const MethodInfo& method, const std::string& typeName,
                                               const CallbackPayload& payload) const
{
    bool fits = false;
    std::string passed;
    if (_mode == CallbackArgumentMode::None) {
        fits = !method.HasArgument();
        passed = "nothing (mode \"none\")";
    } else if (_mode == CallbackArgumentMode::Payload) {
        // HasArgument comes first, so ArgumentType is asked only of a method that has a parameter.
        fits = method.HasArgument() && payload.Accepts(method.ArgumentType());
        passed = "the payload " + payload.Name();
    } else {
        fits = method.HasArgument() && KindOf(method.ArgumentType()) == KindFor(_mode);
        passed = std::string("a constant of mode \"") + CallbackArgumentModeName(_mode) + "\"";
    }
    if (fits) {
        return {};
    }
    const std::string takes = method.HasArgument() ? CallbackPayload::DescribeType(method.ArgumentType()) : "no argument";
    return "the method \"" + _methodName + "\" of " + typeName + " takes " + takes + ", but the entry passes " + passed;
}

void PersistentCallback::Invoke(const Value& payload) const
{
    if (_method == nullptr) {
        return;
    }
    // The shared_ptr is held until the call returns, so the target survives even if the method
    // drops the last other reference to it.
    const std::shared_ptr<Object> target = _target.Lock();
    if (!target) {
        return;
    }
    // The instance is obtained through the type that owns the method, which need not be the
    // target's own type. The caller's value matters only in payload mode, which is why
    // BindableCallbackList can pass an empty Value when no entry needs the payload.
    _method->Invoke(_method->Owner().InstanceOf(*target), _mode == CallbackArgumentMode::Payload ? payload : _argument);
}

// The entry must stay at the same address until the load has resolved its references, because the
// callbacks registered here capture `this`; keepAlive is held by them for that time. ReadMode has
// to run before ReadArgument, which chooses what to read by _mode.
void PersistentCallback::ReadContent(const nlohmann::json& json, ContentReader& reader, const CallbackPayload& payload,
                                     std::shared_ptr<const void> keepAlive)
{
    if (!json.is_object()) {
        reader.Fail(std::string("expected a callback entry {\"target\", \"method\", \"mode\"}, found ") + json.type_name());
    }
    RejectUnknownMembers(json, reader);
    {
        // Looked up before the Scope opens, so a missing member fails at the level of the entry
        // and not inside "target".
        const nlohmann::json& target = RequireMember(json, "target", reader);
        ContentReader::Scope scope(reader, "target");
        ReadObjectReference(target, reader, keepAlive, [this](Ref<Object> object) { _target = std::move(object); });
    }
    {
        const nlohmann::json& method = RequireMember(json, "method", reader);
        ContentReader::Scope scope(reader, "method");
        ValueCodec<std::string>::Read(_methodName, method, reader);
    }
    ReadMode(json, reader);
    ReadArgument(json, reader, keepAlive);
    // Resolve needs the target's actual type, which is known only once the reference has been
    // delivered. The payload is captured by value, but the reader by reference, so the reader has
    // to outlive this callback.
    reader.AfterResolve([this, &reader, payload, keepAlive] {
        const std::string error = Resolve(payload);
        if (!error.empty()) {
            reader.Fail(error);
        }
    });
}

void PersistentCallback::ReadMode(const nlohmann::json& json, ContentReader& reader)
{
    const nlohmann::json& mode = RequireMember(json, "mode", reader);
    ContentReader::Scope scope(reader, "mode");
    // Tested before get<std::string>(), which would throw the JSON library's own type error
    // instead of one raised through the reader.
    if (!mode.is_string()) {
        reader.Fail("expected a mode (" + ModeNames() + "), found " + mode.type_name());
    }
    if (!TryParseCallbackArgumentMode(mode.get<std::string>(), _mode)) {
        reader.Fail("unknown mode \"" + mode.get<std::string>() + "\" (" + ModeNames() + ")");
    }
}

// Enforces that "value" is present exactly for the constant modes. The key itself counts, not its
// content: mode "none" with "value": null is refused too.
void PersistentCallback::ReadArgument(const nlohmann::json& entry, ContentReader& reader,
                                      const std::shared_ptr<const void>& keepAlive)
{
    const std::string modeName = CallbackArgumentModeName(_mode);
    auto value = entry.find("value");
    if (!IsConstantArgumentMode(_mode)) {
        if (value != entry.end()) {
            ContentReader::Scope scope(reader, "value");
            reader.Fail("mode \"" + modeName + "\" takes no \"value\"");
        }
        return;
    }
    if (value == entry.end()) {
        reader.Fail("mode \"" + modeName + "\" needs a \"value\"");
    }
    ContentReader::Scope scope(reader, "value");
    switch (_mode) {
    case CallbackArgumentMode::Bool:
        _argument = ReadConstant<bool>(*value, reader);
        break;
    case CallbackArgumentMode::Int:
        _argument = ReadConstant<int>(*value, reader);
        break;
    case CallbackArgumentMode::Float:
        _argument = ReadConstant<float>(*value, reader);
        break;
    case CallbackArgumentMode::String:
        _argument = ReadConstant<std::string>(*value, reader);
        break;
    case CallbackArgumentMode::Object:
        // Stores an empty reference first, so that _argument holds a Ref<Object> even before a
        // target is delivered. Assigning it after ReadObjectReference could overwrite a target
        // already stored.
        _argument = Value::Of(Ref<Object>());
        ReadObjectReference(*value, reader, keepAlive, [this](Ref<Object> object) { _argument = Value::Of(std::move(object)); });
        break;
    // Not reached, as both modes returned above; listing them keeps the switch complete without a
    // default.
    case CallbackArgumentMode::None:
    case CallbackArgumentMode::Payload:
        break;
    }
}

nlohmann::json PersistentCallback::WriteContent(ContentWriter& writer) const
{
    nlohmann::json entry = nlohmann::json::object();
    entry["target"] = writer.WriteReference(_target.Get());
    entry["method"] = _methodName;
    entry["mode"] = CallbackArgumentModeName(_mode);
    // ReadArgument refuses a "value" for the other modes, so writing one would produce content
    // that fails to load.
    if (IsConstantArgumentMode(_mode)) {
        entry["value"] = WriteArgument(writer);
    }
    return entry;
}

nlohmann::json PersistentCallback::WriteArgument(ContentWriter& writer) const
{
    switch (_mode) {
    case CallbackArgumentMode::Bool:
        return WriteConstant<bool>(_argument, writer);
    case CallbackArgumentMode::Int:
        return WriteConstant<int>(_argument, writer);
    case CallbackArgumentMode::Float:
        return WriteConstant<float>(_argument, writer);
    case CallbackArgumentMode::String:
        return WriteConstant<std::string>(_argument, writer);
    case CallbackArgumentMode::Object:
        return WriteConstant<Ref<Object>>(_argument, writer);
    case CallbackArgumentMode::None:
    case CallbackArgumentMode::Payload:
        break;
    }
    // Reached only for the modes without a constant, for which WriteContent does not call this.
    return nullptr;
}

void PersistentCallback::Remap(const CloneMap& map)
{
    // Copied because _target is the destination of the Copy below and should not be its source as
    // well.
    const Ref<Object> original = _target;
    ValueCodec<Ref<Object>>::Copy(_target, original, map);
    // An object constant is a reference too and is mapped like the target; the other constants are
    // plain values and stay as they are.
    if (_mode == CallbackArgumentMode::Object) {
        Ref<Object> copy;
        ValueCodec<Ref<Object>>::Copy(copy, _argument.GetObject(), map);
        _argument = Value::Of(copy);
    }
    // The method was found for the old target. Until Resolve runs against the new one, Invoke
    // skips the entry.
    _method = nullptr;
}

} // namespace Tarnwick::Engine
