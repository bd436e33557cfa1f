/*
 * Passes a flag to the base event field first, then runs the list that matches it.
 */
#include "framework/events/BooleanEventField.h"

namespace Tarnwick::Framework {

void BooleanEventField::Invoke(bool data)
{
    // The qualified name selects the base version; a plain Invoke(data) would call this override
    // again without end.
    EventFieldSet::Invoke(data);
    if (data) {
        _onPass.Invoke();
    } else {
        _onFail.Invoke();
    }
}

void BooleanEventField::Register(Engine::TypeRegistry& registry)
{
    RegisterAs<BooleanEventField>(registry, "BooleanEventField")
        .Field("_onPass", &BooleanEventField::_onPass)
        .Field("_onFail", &BooleanEventField::_onFail);
}

} // namespace Tarnwick::Framework
