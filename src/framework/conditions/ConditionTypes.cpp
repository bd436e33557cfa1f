/*
 * Puts the conditions, evaluators and property texts into the type registry in one ordered pass.
 * Engine and progress types go first, then the comparison enumeration, the member record and the
 * components that use them. Apart from that enumeration, each type listed here describes itself
 * through its own static Register, so this function mainly fixes the sequence.
 */
#include "framework/conditions/ConditionTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/conditions/BooleanValueEvaluator.h"
#include "framework/conditions/ComparationType.h"
#include "framework/conditions/CurrencyCondition.h"
#include "framework/conditions/DataHolder.h"
#include "framework/conditions/IntValueEvaluator.h"
#include "framework/conditions/MemberInfoSet.h"
#include "framework/conditions/PropertyTextUI.h"
#include "framework/conditions/PropertyTextUIBase.h"
#include "framework/conditions/PropertyTextUILegacy.h"
#include "framework/progress/ProgressTypes.h"

namespace Tarnwick::Framework {

void RegisterConditionTypes()
{
    // The bases (Component, TextLabel) come from the engine and CurrencyServiceSO from the
    // progress types; registering them again is a no-op.
    Engine::RegisterEngineTypes();
    RegisterProgressTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // Data picks an operator by these names, as in "_comparation": "EQUAL_OR_GREATER", so renaming
    // one breaks the data that uses it.
    registry.RegisterEnum<ComparationType>("ComparationType", {{"EQUALS", 0},
                                                               {"NOT_EQUALS", 1},
                                                               {"GREATER", 2},
                                                               {"EQUAL_OR_GREATER", 3},
                                                               {"LESS", 4},
                                                               {"LESS_OR_EQUALS", 5}});
    // Comes before IntValueEvaluator and PropertyTextUIBase, since both have a field of this
    // record type.
    MemberInfoSet::Register(registry);
    IntValueEvaluator::Register(registry);
    CurrencyCondition::Register(registry);
    BooleanValueEvaluator::Register(registry);
    DataHolder::Register(registry);
    // The base goes before the two property texts, which name it as their base type when they
    // register.
    PropertyTextUIBase::Register(registry);
    PropertyTextUI::Register(registry);
    PropertyTextUILegacy::Register(registry);
}

} // namespace Tarnwick::Framework
