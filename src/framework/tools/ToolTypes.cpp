/*
 * Fills the engine's shared type registry with the framework's tool classes in one pass. The
 * engine's own types go in first, then each tool class describes itself through its static
 * Register, so a class added to the framework's tools needs a line here to be covered by this
 * call.
 */
#include "framework/tools/ToolTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/spawner/Spawner.h"
#include "framework/spawner/SpawnerPoolConfigSO.AutoRecycler.h"
#include "framework/spawner/SpawnerPoolConfigSO.h"
#include "framework/tools/CoroutineHelper.Helper.h"
#include "framework/tools/LabeledButton.h"
#include "framework/tools/LabeledButtonBase.h"
#include "framework/tools/LabeledRichTextButton.h"
#include "framework/tools/MeshCombiner.h"
#include "framework/tools/SetFramerateTarget.h"

namespace Tarnwick::Framework {

void RegisterToolTypes()
{
    // The bases (AssetObject, Component, Button, TextLabel) come from the engine; registering them
    // again is a no-op.
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    SpawnerPoolConfigSO::Register(registry);
    SpawnerPoolConfigSO::AutoRecycler::Register(registry);
    Spawner::Register(registry);
    CoroutineHelper::Helper::Register(registry);
    SetFramerateTarget::Register(registry);
    // LabeledButtonBase goes in ahead of LabeledButton and LabeledRichTextButton, just as the
    // engine's types go in ahead of the tools.
    LabeledButtonBase::Register(registry);
    LabeledButton::Register(registry);
    LabeledRichTextButton::Register(registry);
    MeshCombiner::Register(registry);
}

} // namespace Tarnwick::Framework
