#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Value.h"
#include "framework/conditions/BooleanValueEvaluator.h"

#include <cstdint>
#include <string>

namespace Tarnwick::Framework {

// One argument of the method a BooleanValueEvaluator calls: a value of each kind, and `_type`
// saying which one is meant. Writing a value through its setter also sets `_type` to its kind.
//
//     {"_type": "INT", "_intValue": 3}
//
// `_position` is kept for the editor; the arguments go in the order of the evaluator's array.
class BooleanValueEvaluator::Parameter {
public:
    enum class InnerType : std::int32_t {
        NONE = 0,
        INT = 1,
        FLOAT = 2,
        BOOLEAN = 3,
        LONG = 4,
        STRING = 5,
        ASSET_OBJECT = 6,
    };

    int Position() const { return _position; }
    void SetPosition(int position) { _position = position; }
    InnerType Type() const { return _type; }

    int IntValue() const { return _intValue; }
    void SetIntValue(int value);
    float FloatValue() const { return _floatValue; }
    void SetFloatValue(float value);
    bool BooleanValue() const { return _booleanValue; }
    void SetBooleanValue(bool value);
    std::int64_t LongValue() const { return _longValue; }
    void SetLongValue(std::int64_t value);
    const std::string& StringValue() const { return _stringValue; }
    void SetStringValue(std::string value);
    const Engine::Ref<Engine::AssetObject>& AssetObjectValue() const { return _assetObjectValue; }
    void SetAssetObjectValue(Engine::Ref<Engine::AssetObject> value);

    // The value `_type` names; nothing for NONE or a kind outside the enumeration.
    Engine::Value ToValue() const;

    // Registers the enumeration "BooleanValueEvaluator.Parameter.InnerType" and the record
    // "BooleanValueEvaluator.Parameter" with its eight fields.
    static void Register(Engine::TypeRegistry& registry);

private:
    int _position = 0;
    int _intValue = 0;
    float _floatValue = 0.0f;
    bool _booleanValue = false;
    std::int64_t _longValue = 0;
    std::string _stringValue;
    Engine::Ref<Engine::AssetObject> _assetObjectValue;
    InnerType _type = InnerType::NONE;
};

} // namespace Tarnwick::Framework
