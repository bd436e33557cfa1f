#pragma once

#include "framework/valuestate/DateFields.h"
#include "framework/valuestate/DateTime.h"
#include "framework/valuestate/ValueState.h"

namespace Tarnwick::Framework {

// A shared date set in the editor through its six parts. The value is the date the parts name
// when the asset is loaded and whenever the parts are edited; writing the value leaves the parts
// as they are.
class DateValueStateSO final : public ValueState<DateTime>, public DateFields {
public:
    // Makes the value the date the parts name (see DateFields::ToDate).
    void ApplyDateFields();

    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnLoaded() override;
};

} // namespace Tarnwick::Framework
