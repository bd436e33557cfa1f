#pragma once

#include <string>

#include "framework/valuestate/DateFields.h"
#include "framework/valuestate/DateTime.h"
#include "framework/valuestate/ValueStatePersistent.h"

namespace Tarnwick::Framework {

// A persisted date, kept under `_key` as text in the DateTimeFormat form ("2024|3|5|9|7|0", the
// fraction of a second dropped). Nothing stored, or an empty text, reads as the zero date; a text
// that names no date (a damaged or hand-edited store) reads as the zero date too, with a warning.
// The six date parts are content fields kept for the editor; the stored value does not use them.
class DateValuePersistentStateSO final : public ValueStatePersistent<DateTime>, public DateFields {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    // Kept under `_key`.
    std::string StoredKey() const override { return _key; }
    void Serialize(const DateTime& value) override;
    DateTime Unserialize() override;
};

} // namespace Tarnwick::Framework
