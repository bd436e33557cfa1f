#pragma once

#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "framework/haptics/UserGameSettingsServiceSO.h"
#include "game/GameTypes.h"
#include "game/gameplay/LevelPlay.h"
#include "game/settings/SettingsTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Tarnwick::Game::Testing {

// A play of the gameplay scene on the real content, started at `level` with the platform
// language `language` and, for a restart, the stored values of an earlier play, which ends first
// (touch input follows one running game at a time, as on a device).
inline std::unique_ptr<LevelPlay> StartPlay(int level, const std::string& language = {},
                                            std::unique_ptr<LevelPlay> earlier = nullptr)
{
    RegisterGameTypes();
    RegisterSettingsTypes();
    Engine::MemoryKeyValueStore stored;
    if (earlier != nullptr) {
        stored = earlier->Store();
        earlier.reset();
    }
    auto play = std::make_unique<LevelPlay>(TARNWICK_CONTENT_DIR, level);
    play->Store() = stored;
    play->GetBackend().SetLanguageCode(language);
    const std::string fault = play->Start();
    if (!fault.empty()) {
        throw std::runtime_error("the level did not start: " + fault);
    }
    return play;
}

// The text a label of the running scene shows, found by its object's name.
inline std::string LabelText(const std::string& objectName)
{
    const Engine::SceneObject* object = Engine::Application::Current()->Scenes().GetActiveScene()->FindObject(objectName);
    if (object == nullptr || object->GetComponent<Engine::TextLabel>() == nullptr) {
        throw std::logic_error("the gameplay scene has no label " + objectName);
    }
    return object->GetComponent<Engine::TextLabel>()->GetText();
}

// The player's settings service of the running game.
inline Framework::UserGameSettingsServiceSO& Settings()
{
    return *Engine::Application::Current()->Assets().Load<Framework::UserGameSettingsServiceSO>(
        "services/UserGameSettings.json");
}

} // namespace Tarnwick::Game::Testing
