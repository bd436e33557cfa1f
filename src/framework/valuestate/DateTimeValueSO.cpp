/*
 * Keeps a shared date and its six editable parts in step: SetValue updates the parts, and both
 * TimeStamp and loading go through it.
 */
#include "framework/valuestate/DateTimeValueSO.h"

namespace Tarnwick::Framework {

void DateTimeValueSO::SetValue(const DateTime& value)
{
    ValueState<DateTime>::SetValue(value);
    SetParts(value);
}

void DateTimeValueSO::TimeStamp()
{
    SetValue(DateTime::Now());
}

void DateTimeValueSO::OnLoaded()
{
    // Loading also rewrites the parts, so a day, month and year left at 0 read 1 afterwards.
    SetValue(ToDate(GetName()));
}

void DateTimeValueSO::Register(Engine::TypeRegistry& registry)
{
    auto builder = registry.RegisterObject<DateTimeValueSO, ValueState<DateTime>>("DateTimeValueSO");
    DateFields::AddFields(builder);
    builder.Method("TimeStamp", &DateTimeValueSO::TimeStamp);
}

} // namespace Tarnwick::Framework
