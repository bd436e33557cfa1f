/*
 * Derives a shared date from its six parts, with loading and editing both going through
 * ApplyDateFields.
 */
#include "framework/valuestate/DateValueStateSO.h"

namespace Tarnwick::Framework {

void DateValueStateSO::ApplyDateFields()
{
    SetValue(ToDate(GetName()));
}

void DateValueStateSO::OnLoaded()
{
    ApplyDateFields();
}

void DateValueStateSO::Register(Engine::TypeRegistry& registry)
{
    auto builder = registry.RegisterObject<DateValueStateSO, ValueState<DateTime>>("DateValueStateSO");
    DateFields::AddFields(builder);
    // The parts are plain members that do not touch the value, so an edit needs this hook.
    builder.OnEdit([](DateValueStateSO& state) { state.ApplyDateFields(); });
}

} // namespace Tarnwick::Framework
