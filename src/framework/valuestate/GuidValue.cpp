/*
 * Pairs a GUID's text with a lazily parsed copy. SetValue updates both, while content loading
 * through the registered field sees only the text.
 */
#include "framework/valuestate/GuidValue.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

GuidValue::GuidValue(const Guid& guid) : _value(guid.ToString())
{
}

Guid GuidValue::GetValue() const
{
    // An all-zero cache means not parsed yet, so a text that gives the empty GUID is parsed, and
    // if malformed warned about, on each read.
    if (!_guid.IsEmpty()) {
        return _guid;
    }
    if (!Guid::TryParse(_value, _guid) && !_value.empty()) {
        Engine::DebugLog::LogWarning("GuidValue: \"" + _value + "\" is not a GUID; it reads as the empty GUID");
    }
    return _guid;
}

void GuidValue::SetValue(const Guid& guid)
{
    _guid = guid;
    _value = guid.ToString();
}

void GuidValue::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<GuidValue>("GuidValue").Field("_value", &GuidValue::_value);
}

} // namespace Tarnwick::Framework
