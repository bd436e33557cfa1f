#pragma once

#include "framework/valuestate/ValueStatePersistent.h"

#include <cstdint>

namespace Tarnwick::Framework {

// A persisted 64-bit signed number, kept under the asset's name as its decimal text; with
// nothing stored it reads _initialValue.
class LongValuePersistentStateSO final : public ValueStatePersistent<std::int64_t> {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Serialize(const std::int64_t& value) override;
    std::int64_t Unserialize() override;

private:
    std::int64_t _initialValue = 0;
};

} // namespace Tarnwick::Framework
