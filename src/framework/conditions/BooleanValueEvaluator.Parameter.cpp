/*
 * Holds one argument as a separate field per kind plus a tag that picks the field in use. The
 * setters write both together, and ToValue reads the tag to wrap the matching field for the
 * evaluator's call. Register exposes the same fields and tag by name, so loaded content can set
 * them without going through the setters.
 */
#include "framework/conditions/BooleanValueEvaluator.Parameter.h"

#include "engine/reflection/TypeRegistry.h"

#include <utility>

namespace Tarnwick::Framework {

// As in the other setters, the fields of the other kinds keep their old contents. After
// SetIntValue(3) and then SetFloatValue(0.5f), IntValue() still returns 3, but the tag is FLOAT
// and ToValue gives 0.5.
void BooleanValueEvaluator::Parameter::SetIntValue(int value)
{
    _intValue = value;
    _type = InnerType::INT;
}

void BooleanValueEvaluator::Parameter::SetFloatValue(float value)
{
    _floatValue = value;
    _type = InnerType::FLOAT;
}

void BooleanValueEvaluator::Parameter::SetBooleanValue(bool value)
{
    _booleanValue = value;
    _type = InnerType::BOOLEAN;
}

void BooleanValueEvaluator::Parameter::SetLongValue(std::int64_t value)
{
    _longValue = value;
    _type = InnerType::LONG;
}

void BooleanValueEvaluator::Parameter::SetStringValue(std::string value)
{
    _stringValue = std::move(value);
    _type = InnerType::STRING;
}

void BooleanValueEvaluator::Parameter::SetAssetObjectValue(Engine::Ref<Engine::AssetObject> value)
{
    _assetObjectValue = std::move(value);
    _type = InnerType::ASSET_OBJECT;
}

Engine::Value BooleanValueEvaluator::Parameter::ToValue() const
{
    // There is no default case: a tag number without an enumerator, such as 7, matches nothing and
    // leaves the switch for the same empty value as NONE.
    switch (_type) {
    case InnerType::INT:
        return Engine::Value::Of(_intValue);
    case InnerType::FLOAT:
        return Engine::Value::Of(_floatValue);
    case InnerType::BOOLEAN:
        return Engine::Value::Of(_booleanValue);
    case InnerType::LONG:
        return Engine::Value::Of(_longValue);
    case InnerType::STRING:
        return Engine::Value::Of(_stringValue);
    case InnerType::ASSET_OBJECT:
        return Engine::Value::Of(_assetObjectValue);
    case InnerType::NONE:
        break;
    }
    return Engine::Value();
}

void BooleanValueEvaluator::Parameter::Register(Engine::TypeRegistry& registry)
{
    // These numbers repeat the enumerators of InnerType and must change together with them. The
    // names are what content writes in "_type", so renaming one breaks stored parameters.
    registry.RegisterEnum<InnerType>("BooleanValueEvaluator.Parameter.InnerType", {{"NONE", 0},
                                                                                    {"INT", 1},
                                                                                    {"FLOAT", 2},
                                                                                    {"BOOLEAN", 3},
                                                                                    {"LONG", 4},
                                                                                    {"STRING", 5},
                                                                                    {"ASSET_OBJECT", 6}});
    registry.RegisterRecord<Parameter>("BooleanValueEvaluator.Parameter")
        .Field("_position", &Parameter::_position)
        .Field("_intValue", &Parameter::_intValue)
        .Field("_floatValue", &Parameter::_floatValue)
        .Field("_booleanValue", &Parameter::_booleanValue)
        .Field("_longValue", &Parameter::_longValue)
        .Field("_stringValue", &Parameter::_stringValue)
        .Field("_assetObjectValue", &Parameter::_assetObjectValue)
        .Field("_type", &Parameter::_type);
}

} // namespace Tarnwick::Framework
