#pragma once

#include "framework/valuestate/DateFields.h"
#include "framework/valuestate/DateTime.h"
#include "framework/valuestate/ValueState.h"

namespace Tarnwick::Framework {

// A shared date whose six parts are content fields and follow the value: writing the value copies
// its parts into the fields, and loading the asset makes the value the date the fields name (year,
// month and day raised to at least 1 first).
class DateTimeValueSO final : public ValueState<DateTime>, public DateFields {
public:
    void SetValue(const DateTime& value) override;

    // Sets the value to the current local date and time.
    void TimeStamp();

    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnLoaded() override;
};

} // namespace Tarnwick::Framework
