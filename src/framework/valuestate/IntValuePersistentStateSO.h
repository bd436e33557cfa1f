#pragma once

#include "framework/valuestate/ValueStatePersistent.h"

namespace Tarnwick::Framework {

// A persisted whole number, kept under the asset's name as an integer; with nothing stored it
// reads _initialValue.
class IntValuePersistentStateSO final : public ValueStatePersistent<int> {
public:
    // Value = Value + 1, stored (a counter content can bump, such as plays or wins).
    void Increment();
    // Value = Value + value, stored.
    void Add(int value);

    static void Register(Engine::TypeRegistry& registry);

protected:
    void Serialize(const int& value) override;
    int Unserialize() override;

private:
    int _initialValue = 0;
};

} // namespace Tarnwick::Framework
