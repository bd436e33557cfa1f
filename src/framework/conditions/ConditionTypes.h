#pragma once

namespace Tarnwick::Framework {

// Registers the conditions, evaluators and property texts with the engine's type registry: the
// enumerations "ComparationType", "MemberType" and "BooleanValueEvaluator.Parameter.InnerType",
// the records "MemberInfoSet" and "BooleanValueEvaluator.Parameter", and the components
// "IntValueEvaluator", "CurrencyCondition", "BooleanValueEvaluator", "DataHolder",
// "PropertyTextUIBase" (abstract), "PropertyTextUI" and "PropertyTextUILegacy". Registers the
// progress types it refers to first. Safe to call more than once.
void RegisterConditionTypes();

} // namespace Tarnwick::Framework
