#pragma once

#include "framework/valuestate/ValueStatePersistent.h"

#include <string>

namespace Tarnwick::Framework {

// A persisted text, kept unchanged under `_key`; with nothing stored it reads the empty text.
class StringPersistentValueStateSO final : public ValueStatePersistent<std::string> {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    // Kept under `_key`.
    std::string StoredKey() const override { return _key; }
    void Serialize(const std::string& value) override;
    std::string Unserialize() override;
};

} // namespace Tarnwick::Framework
