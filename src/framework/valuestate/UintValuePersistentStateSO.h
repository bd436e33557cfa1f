#pragma once

#include "framework/valuestate/ValueStatePersistent.h"

#include <cstdint>

namespace Tarnwick::Framework {

// A persisted 32-bit unsigned number, kept under the asset's name as its decimal text; with
// nothing stored it reads _initialValue.
class UintValuePersistentStateSO final : public ValueStatePersistent<std::uint32_t> {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Serialize(const std::uint32_t& value) override;
    std::uint32_t Unserialize() override;

private:
    std::uint32_t _initialValue = 0;
};

} // namespace Tarnwick::Framework
