#pragma once

#include "framework/haptics/IHaptics.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <utility>

namespace Tarnwick::Engine {
class CloneMap;
class ContentReader;
class ContentWriter;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// A haptics engine held by value in an asset and chosen in content by its type, with the engine's
// own fields beside it:
//
//     "_hapticsService": {"$type": "PresetHapticsEngine"}
//     "_hapticsService": {"$type": "Haptics", "_active": false}
//     "_hapticsService": null
//
// The engines content can name are Haptics and PresetHapticsEngine; any other type, or a value
// that is neither such an object nor null, fails the load naming what was found. A copy (cloning)
// gets an engine of its own with the same fields (one set in code of another type is shared).
class HapticsEngineReference {
public:
    IHaptics* Get() const { return _engine.get(); }
    void Set(std::shared_ptr<IHaptics> engine) { _engine = std::move(engine); }

    void ReadContent(const nlohmann::json& json, Engine::ContentReader& reader);
    // Throws std::logic_error for an engine set in code that content cannot name.
    nlohmann::json WriteContent(Engine::ContentWriter& writer) const;
    void CopyContent(const HapticsEngineReference& source, const Engine::CloneMap& map);

private:
    std::shared_ptr<IHaptics> _engine;
};

} // namespace Tarnwick::Framework
