#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/events/GenericEventDefinition.h"

#include <string>
#include <vector>

namespace Tarnwick::Framework {

// The list of generic events a game declares, and where their generated header goes:
//
//     {"$type": "GenericEventSettingsSO", "_output": "src/game/events", "_namespace": "Tarnwick.Game",
//      "_events": [{"Name": "OnGrabTile1", "Id": 1211395608}]}
//
// `_output` is a folder relative to the project root (the folder holding the content folder).
// Before saving, each definition's Id is derived from its Name; GenericEventGenerator writes the
// header from the saved definitions.
class GenericEventSettingsSO final : public Engine::AssetObject {
public:
    const std::string& Output() const { return _output; }
    void SetOutput(std::string output) { _output = std::move(output); }
    const std::string& Namespace() const { return _namespace; }
    void SetNamespace(std::string name) { _namespace = std::move(name); }
    const std::vector<GenericEventDefinition>& Events() const { return _events; }
    void SetEvents(std::vector<GenericEventDefinition> events) { _events = std::move(events); }

    // Gives every named definition the id of its name.
    void OnBeforeSave();

    // Registers "GenericEventSettingsSO" (the record GenericEventDefinition must be registered).
    static void Register(Engine::TypeRegistry& registry);

private:
    std::string _output;
    std::string _namespace = "Tarnwick.Game";
    std::vector<GenericEventDefinition> _events;
};

} // namespace Tarnwick::Framework
