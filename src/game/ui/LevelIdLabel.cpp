/*
 * Writes the id of one level number into a text label whenever the component is enabled, and
 * registers the four references this needs under their content names. The label, level service and
 * loader must all be set, or the label keeps its text.
 */
#include "game/ui/LevelIdLabel.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/TextLabel.h"
#include "framework/progress/LevelServiceSO.h"
#include "game/journey/LevelResults.h"
#include "game/levelsource/LevelId.h"
#include "game/levelsource/LevelLoaderServiceSO.h"

#include <exception>
#include <string>

namespace Tarnwick::Game {

void LevelIdLabel::OnEnable()
{
    if (_label.IsNone() || _levelService.IsNone() || _levelLoader.IsNone()) {
        return;
    }
    try {
        const LevelResults* results = _levelResults.Get();
        // A noted level of 0 or less counts as none: with 0 noted and a current level of 8 the
        // label names level 8, with 7 noted it names level 7.
        const int level = results != nullptr && results->GetLevel() > 0 ? results->GetLevel() : _levelService->CurrentLevel();
        _label->SetText(LevelId::Of(*_levelLoader, level));
    } catch (const std::exception& fault) {
        // A loader without the level is reported where the level is loaded; the id stays blank.
        Engine::DebugLog::LogWarning(std::string("No level id to show: ") + fault.what());
        _label->SetText(std::string());
    }
}

void LevelIdLabel::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LevelIdLabel, Engine::Component>("LevelIdLabel")
        .Field("_label", &LevelIdLabel::_label)
        .Field("_levelService", &LevelIdLabel::_levelService)
        .Field("_levelLoader", &LevelIdLabel::_levelLoader)
        .Field("_levelResults", &LevelIdLabel::_levelResults);
}

} // namespace Tarnwick::Game
