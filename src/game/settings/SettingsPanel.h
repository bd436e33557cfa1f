#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "framework/haptics/HapticsServiceSO.h"
#include "framework/haptics/UserGameSettingsServiceSO.h"
#include "framework/i18n/DefaultInternationalizationServiceSO.h"
#include "framework/i18n/StringInternationalizableValueSO.h"
#include "framework/progress/LevelServiceSO.h"
#include "framework/services/SceneLoaderServiceSO.h"
#include "framework/valuestate/StringPersistentValueStateSO.h"
#include "game/settings/SettingsLanguage.h"

#include <cstddef>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// The player's settings panel: sound and haptics on or off (the two flags of `_settings`, stored
// at once), the language (cycling through `_languages`, applied to `_translations` at once and
// remembered in `_languageState`), and resetting the progress behind a confirmation. Buttons call
// its methods by name.
//
// The panel's backdrop blocks the pointer (Engine::UiRaycaster), so while it is open neither the
// buttons nor the tiles under it take a touch.
//
// On waking, a remembered language that is one of `_languages` becomes the current one (otherwise
// the platform's language stands). The option labels show the source texts of the on/off texts
// and the chosen language's name; a TranslatedText on each label shows them translated.
//
// Resetting forgets the stored level (`_levelService`'s key), the results and the furthest level of the
// journey (LevelRecords), the first steps seen (Framework::LevelService::ForgetFirstSteps), the two
// flags and the remembered language, returns the current language to the platform's (the first of
// `_languages` when the platform tells none), closes the panel and reloads the scene through
// `_sceneLoader`.
class SettingsPanel final : public Engine::Component {
public:
    void Open();
    void Close();
    bool IsOpen() const { return _open; }
    void ToggleSound();
    void ToggleHaptics();
    void NextLanguage();
    void AskReset();
    void CancelReset();
    void ConfirmReset();

    // Registers the record SettingsLanguage and "SettingsPanel" with its fields and the methods
    // above.
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override;

private:
    // Switches the haptics service with the haptics flag.
    void ApplyHaptics();
    // Logs an error naming `field` when `present` is false.
    bool Require(bool present, const char* field) const;
    void ShowConfirmation(bool shown);
    void ShowStates();
    // The index in `_languages` of the current language; 0 when it is none of them.
    std::size_t CurrentLanguage();
    void UseLanguage(const std::string& isoCode);

    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<Engine::SceneObject> _options;
    Engine::Ref<Engine::SceneObject> _confirmation;
    Engine::Ref<Framework::UserGameSettingsServiceSO> _settings;
    // Switched with the haptics flag, so vibration comes back at once when it is turned on again
    // (the service switches the vibration library off at load when the flag is off). Optional.
    Engine::Ref<Framework::HapticsServiceSO> _hapticsService;
    Engine::Ref<Framework::DefaultInternationalizationServiceSO> _translations;
    std::vector<SettingsLanguage> _languages;
    Engine::Ref<Framework::StringPersistentValueStateSO> _languageState;
    Engine::Ref<Framework::LevelServiceSO> _levelService;
    Engine::Ref<Framework::SceneLoaderServiceSO> _sceneLoader;
    Engine::Ref<Engine::TextLabel> _soundLabel;
    Engine::Ref<Engine::TextLabel> _hapticsLabel;
    Engine::Ref<Engine::TextLabel> _languageLabel;
    Engine::Ref<Framework::StringInternationalizableValueSO> _soundOnText;
    Engine::Ref<Framework::StringInternationalizableValueSO> _soundOffText;
    Engine::Ref<Framework::StringInternationalizableValueSO> _hapticsOnText;
    Engine::Ref<Framework::StringInternationalizableValueSO> _hapticsOffText;

    bool _open = false;
};

} // namespace Tarnwick::Game
