#pragma once

#include "engine/reflection/TypeBuilder.h"
#include "framework/valuestate/DateTime.h"

#include <string_view>

namespace Tarnwick::Framework {

// The six parts of a date as designers edit them on the date states: content members "_day",
// "_month", "_year", "_hour", "_minutes" and "_seconds", all whole numbers, 0 until set. The date
// states derive from it so that the parts are members of the asset itself.
struct DateFields {
    int _day = 0;
    int _month = 0;
    int _year = 0;
    int _hour = 0;
    int _minutes = 0;
    int _seconds = 0;

    // The date the parts name. A year, month or day below 1 counts as 1 (so parts left unset name
    // the zero date). Parts that name no date (a month of 13, 30 February, an hour of 24) give the
    // zero date, with an error logged naming `owner` and the parts.
    DateTime ToDate(std::string_view owner) const;

    // Takes the parts of `date` (its fraction of a second is not kept).
    void SetParts(const DateTime& date);

    // Registers the six parts as fields of T, a class deriving from DateFields.
    template <class T>
    static void AddFields(Engine::TypeBuilder<T>& builder)
    {
        builder.Field("_day", static_cast<int T::*>(&DateFields::_day))
            .Field("_month", static_cast<int T::*>(&DateFields::_month))
            .Field("_year", static_cast<int T::*>(&DateFields::_year))
            .Field("_hour", static_cast<int T::*>(&DateFields::_hour))
            .Field("_minutes", static_cast<int T::*>(&DateFields::_minutes))
            .Field("_seconds", static_cast<int T::*>(&DateFields::_seconds));
    }
};

} // namespace Tarnwick::Framework
