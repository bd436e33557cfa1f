#pragma once

#include "framework/valuestate/ValueStatePersistent.h"

namespace Tarnwick::Framework {

// A persisted float, kept under the asset's name as a float; with nothing stored it reads
// _initialValue (a whole number) as a float.
class FloatValuePersistentStateSO final : public ValueStatePersistent<float> {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Serialize(const float& value) override;
    float Unserialize() override;

private:
    int _initialValue = 0;
};

} // namespace Tarnwick::Framework
