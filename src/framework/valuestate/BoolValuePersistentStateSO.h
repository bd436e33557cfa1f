#pragma once

#include "framework/valuestate/ValueStatePersistent.h"

namespace Tarnwick::Framework {

// A persisted bool, kept under the asset's name as the integer 1 (true) or 0 (false). Only a
// stored 1 reads as true; with nothing stored it reads _initialValue.
class BoolValuePersistentStateSO final : public ValueStatePersistent<bool> {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Serialize(const bool& value) override;
    bool Unserialize() override;

private:
    bool _initialValue = false;
};

} // namespace Tarnwick::Framework
