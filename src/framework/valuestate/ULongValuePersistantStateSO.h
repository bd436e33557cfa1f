#pragma once

#include "framework/valuestate/ValueStatePersistent.h"

#include <cstdint>

namespace Tarnwick::Framework {

// A persisted 64-bit unsigned number, kept under the asset's name as its decimal text, whose
// _initialValue is edited as a signed number. With nothing stored it reads _initialValue taken
// as an unsigned 64-bit number (so -1 reads 18446744073709551615).
class ULongValuePersistantStateSO final : public ValueStatePersistent<std::uint64_t> {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Serialize(const std::uint64_t& value) override;
    std::uint64_t Unserialize() override;

private:
    std::int64_t _initialValue = 0;
};

} // namespace Tarnwick::Framework
