/*
 * Enters the value states into the engine's type registry, base types first. The engine's own
 * types go in before anything else; then each data type gets its abstract ValueState and
 * ValueStatePersistent entries through one template, and the concrete states and their companions
 * follow. The calls that take a registry all get the one TypeRegistry::Instance() returns.
 */
#include "framework/valuestate/ValueStateTypes.h"

#include "engine/EngineTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/valuestate/AudioClipSO.h"
#include "framework/valuestate/BoolValuePersistentStateSO.h"
#include "framework/valuestate/BoolValueStateSO.h"
#include "framework/valuestate/DateTimeValueSO.h"
#include "framework/valuestate/DateValuePersistentStateSO.h"
#include "framework/valuestate/DateValueStateSO.h"
#include "framework/valuestate/DebuggerLogSO.h"
#include "framework/valuestate/FloatValuePersistentStateSO.h"
#include "framework/valuestate/FloatValueStateSO.h"
#include "framework/valuestate/GuidValue.h"
#include "framework/valuestate/IntValuePersistentStateSO.h"
#include "framework/valuestate/IntValueStateSO.h"
#include "framework/valuestate/LongValuePersistentStateSO.h"
#include "framework/valuestate/SaveFailureNotice.h"
#include "framework/valuestate/StringPersistentValueStateSO.h"
#include "framework/valuestate/StringValueSO.h"
#include "framework/valuestate/TransformDataSO.h"
#include "framework/valuestate/TransformTracker.h"
#include "framework/valuestate/UintValuePersistantStateSO.h"
#include "framework/valuestate/UintValuePersistentStateSO.h"
#include "framework/valuestate/ULongValuePersistantStateSO.h"

#include <cstdint>
#include <string>

namespace Tarnwick::Framework {

namespace {

// Builds both registered names from `dataName`: "int" gives "ValueState<int>" and
// "ValueStatePersistent<int>".
template <class TData>
void RegisterStateBases(Engine::TypeRegistry& registry, const std::string& dataName)
{
    ValueState<TData>::Register(registry, "ValueState<" + dataName + ">");
    // Comes second because this registration names ValueState<TData> as its base type.
    ValueStatePersistent<TData>::Register(registry, "ValueStatePersistent<" + dataName + ">");
}

} // namespace

void RegisterValueStateTypes()
{
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();

    // The text is a chosen short name, not the C++ one: std::int64_t goes in as "long" and
    // std::uint64_t as "ulong". It becomes part of the registered name, so changing it renames
    // both entries of that data type.
    RegisterStateBases<bool>(registry, "bool");
    RegisterStateBases<int>(registry, "int");
    RegisterStateBases<float>(registry, "float");
    RegisterStateBases<std::string>(registry, "string");
    RegisterStateBases<DateTime>(registry, "DateTime");
    RegisterStateBases<std::int64_t>(registry, "long");
    RegisterStateBases<std::uint32_t>(registry, "uint");
    RegisterStateBases<std::uint64_t>(registry, "ulong");

    BoolValueStateSO::Register(registry);
    FloatValueStateSO::Register(registry);
    IntValueStateSO::Register(registry);
    StringValueSO::Register(registry);
    DateTimeValueSO::Register(registry);
    DateValueStateSO::Register(registry);

    BoolValuePersistentStateSO::Register(registry);
    IntValuePersistentStateSO::Register(registry);
    FloatValuePersistentStateSO::Register(registry);
    LongValuePersistentStateSO::Register(registry);
    // UintValuePersistentStateSO and UintValuePersistantStateSO are two separate classes whose
    // names differ by one letter. Both are registered, so neither line is a duplicate of the
    // other.
    UintValuePersistentStateSO::Register(registry);
    UintValuePersistantStateSO::Register(registry);
    ULongValuePersistantStateSO::Register(registry);
    StringPersistentValueStateSO::Register(registry);
    DateValuePersistentStateSO::Register(registry);

    GuidValue::Register(registry);
    TransformDataSO::Register(registry);
    TransformTracker::Register(registry);
    Engine::RegisterAudioTypes(); // the clip type AudioClipSO refers to
    AudioClipSO::Register(registry);
    DebuggerLogSO::Register(registry);
    SaveFailureNotice::Register(registry);
}

} // namespace Tarnwick::Framework
