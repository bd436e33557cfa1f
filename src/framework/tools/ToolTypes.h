#pragma once

namespace Tarnwick::Framework {

// Registers the framework tools with the engine's type registry: the assets "SpawnerPoolConfigSO"
// (abstract), the components "Spawner", "SpawnerPoolConfigSO.AutoRecycler",
// "CoroutineHelper.Helper", "SetFramerateTarget", "LabeledButtonBase" (abstract),
// "LabeledButton", "LabeledRichTextButton" and "MeshCombiner". Safe to call more than once.
void RegisterToolTypes();

} // namespace Tarnwick::Framework
