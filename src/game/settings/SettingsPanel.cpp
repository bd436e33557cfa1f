/*
 * Carries out the actions of the settings buttons and keeps the labels in step with the stored
 * flags and the current language. Each change goes to its service first, and ShowStates then reads
 * the services back, so the panel keeps no copy of a setting, only whether it is open. The
 * language index is likewise looked up afresh from the current code whenever it is needed. A reset
 * clears the stored values, brings the haptics service and the language in line with them, and
 * reloads the scene last.
 */
#include "game/settings/SettingsPanel.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/LevelService.h"
#include "framework/valuestate/BoolValuePersistentStateSO.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/journey/LevelRecords.h"

#include <string>

namespace Tarnwick::Game {
namespace {

// A missing label or text leaves the label as it was, without an error.
void ShowSource(const Engine::Ref<Engine::TextLabel>& label,
                const Engine::Ref<Framework::StringInternationalizableValueSO>& text)
{
    if (label.Get() != nullptr && text.Get() != nullptr) {
        label->SetText(text->OriginalValue());
    }
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (object.Get() != nullptr) {
        object->SetActive(active);
    }
}

} // namespace

void SettingsPanel::Awake()
{
    if (!Require(_languageState.Get() != nullptr && _translations.Get() != nullptr, "_languageState or _translations")) {
        return;
    }
    const std::string remembered = _languageState->GetValue();
    // Only a code that is still listed is applied, so one since dropped from the list leaves the
    // current language alone. With nothing remembered no entry matches, even one whose own code is
    // empty.
    for (const SettingsLanguage& language : _languages) {
        if (!remembered.empty() && language.Code() == remembered) {
            _translations->SetCurrentIsoCode(remembered);
        }
    }
}

void SettingsPanel::Open()
{
    // A second call while open changes nothing, so a confirmation on screen is not swapped back
    // for the options.
    if (_open || !Require(_panel.Get() != nullptr, "_panel")) {
        return;
    }
    _open = true;
    // Closing leaves the confirmation as it stood, so the options are brought back and the labels
    // refreshed before the panel appears.
    ShowConfirmation(false);
    ShowStates();
    _panel->SetActive(true);
}

void SettingsPanel::Close()
{
    if (!_open) {
        return;
    }
    _open = false;
    SetActive(_panel, false);
}

void SettingsPanel::ToggleSound()
{
    if (Require(_settings.Get() != nullptr, "_settings")) {
        _settings->SetIsMute(!_settings->IsMute());
        ShowStates();
    }
}

void SettingsPanel::ToggleHaptics()
{
    if (Require(_settings.Get() != nullptr, "_settings")) {
        _settings->SetIsHapticsActive(!_settings->IsHapticsActive());
        // Must follow the flag's change, since ApplyHaptics reads the flag back from the settings.
        ApplyHaptics();
        ShowStates();
    }
}

void SettingsPanel::NextLanguage()
{
    if (_languages.empty() || !Require(_languageState.Get() != nullptr, "_languageState")) {
        return;
    }
    // Wraps at the end of the list: with three languages and the last one current, (2 + 1) % 3
    // gives 0, the first.
    const std::string code = _languages[(CurrentLanguage() + 1) % _languages.size()].Code();
    _languageState->SetValue(code);
    // Must come before ShowStates, which finds the name to show from the current code of the
    // translations, not from the remembered one.
    UseLanguage(code);
    ShowStates();
}

void SettingsPanel::AskReset()
{
    ShowConfirmation(true);
}

void SettingsPanel::CancelReset()
{
    ShowConfirmation(false);
}

void SettingsPanel::ConfirmReset()
{
    if (_levelService.Get() != nullptr) {
        Framework::KeyValueStores::Current().DeleteKey(_levelService->LevelKey);
    }
    LevelRecords(Framework::KeyValueStores::Current()).Clear();
    Framework::LevelService().ForgetFirstSteps();
    if (_settings.Get() != nullptr) {
        // The flags are forgotten first so that the haptics service is switched by the value that
        // holds after the reset.
        _settings->ForgetStates();
        ApplyHaptics();
    }
    if (_languageState.Get() != nullptr) {
        _languageState->Forget();
    }
    Engine::Application* app = Engine::Application::Current();
    // Without a running application the code stays empty, which leads to the first listed language
    // just as a platform that tells none does.
    std::string platformCode = app != nullptr ? app->GetBackend().LanguageCode() : std::string();
    if (platformCode.empty() && !_languages.empty()) {
        platformCode = _languages.front().Code();
    }
    // Applied but not written to the language state, so the reset leaves no remembered choice
    // behind.
    UseLanguage(platformCode);
    // Closed before the loader is checked, so the panel goes away even when no scene can be
    // reloaded.
    Close();
    if (Require(_sceneLoader.Get() != nullptr, "_sceneLoader")) {
        _sceneLoader->Reload();
    }
}

void SettingsPanel::ApplyHaptics()
{
    if (_hapticsService.Get() != nullptr && _settings.Get() != nullptr) {
        _hapticsService->SetActive(_settings->IsHapticsActive());
    }
}

// Hands `present` back so that a caller can log and branch in one condition.
bool SettingsPanel::Require(bool present, const char* field) const
{
    if (!present) {
        Engine::DebugLog::LogError("SettingsPanel on " + GetObjectName() + ": " + field + " is not set");
    }
    return present;
}

void SettingsPanel::ShowConfirmation(bool shown)
{
    // Options and confirmation are switched as opposites, so one replaces the other.
    SetActive(_options, !shown);
    SetActive(_confirmation, shown);
}

void SettingsPanel::ShowStates()
{
    if (Framework::UserGameSettingsServiceSO* settings = _settings.Get()) {
        ShowSource(_soundLabel, settings->IsMute() ? _soundOffText : _soundOnText);
        ShowSource(_hapticsLabel, settings->IsHapticsActive() ? _hapticsOnText : _hapticsOffText);
    }
    if (_languageLabel.Get() != nullptr && !_languages.empty()) {
        _languageLabel->SetText(_languages[CurrentLanguage()].Name);
    }
}

// The 0 returned for an unknown language is also a real index, and no index is valid in an empty
// list, so callers check that the list has entries before using the result.
std::size_t SettingsPanel::CurrentLanguage()
{
    if (_translations.Get() == nullptr) {
        return 0;
    }
    const std::string& current = _translations->CurrentIsoCode();
    for (std::size_t i = 0; i < _languages.size(); ++i) {
        if (_languages[i].Code() == current) {
            return i;
        }
    }
    return 0;
}

void SettingsPanel::UseLanguage(const std::string& isoCode)
{
    if (Require(_translations.Get() != nullptr, "_translations")) {
        _translations->SetCurrentIsoCode(isoCode);
    }
}

void SettingsPanel::Register(Engine::TypeRegistry& registry)
{
    SettingsLanguage::Register(registry);
    // Buttons find the methods by these strings, so renaming a C++ member must leave its string
    // unchanged.
    registry.RegisterObject<SettingsPanel, Engine::Component>("SettingsPanel")
        .Field("_panel", &SettingsPanel::_panel)
        .Field("_options", &SettingsPanel::_options)
        .Field("_confirmation", &SettingsPanel::_confirmation)
        .Field("_settings", &SettingsPanel::_settings)
        .Field("_hapticsService", &SettingsPanel::_hapticsService)
        .Field("_translations", &SettingsPanel::_translations)
        .Field("_languages", &SettingsPanel::_languages)
        .Field("_languageState", &SettingsPanel::_languageState)
        .Field("_levelService", &SettingsPanel::_levelService)
        .Field("_sceneLoader", &SettingsPanel::_sceneLoader)
        .Field("_soundLabel", &SettingsPanel::_soundLabel)
        .Field("_hapticsLabel", &SettingsPanel::_hapticsLabel)
        .Field("_languageLabel", &SettingsPanel::_languageLabel)
        .Field("_soundOnText", &SettingsPanel::_soundOnText)
        .Field("_soundOffText", &SettingsPanel::_soundOffText)
        .Field("_hapticsOnText", &SettingsPanel::_hapticsOnText)
        .Field("_hapticsOffText", &SettingsPanel::_hapticsOffText)
        .Method("Open", &SettingsPanel::Open)
        .Method("Close", &SettingsPanel::Close)
        .Method("ToggleSound", &SettingsPanel::ToggleSound)
        .Method("ToggleHaptics", &SettingsPanel::ToggleHaptics)
        .Method("NextLanguage", &SettingsPanel::NextLanguage)
        .Method("AskReset", &SettingsPanel::AskReset)
        .Method("CancelReset", &SettingsPanel::CancelReset)
        .Method("ConfirmReset", &SettingsPanel::ConfirmReset)
        .MethodFn<bool>("IsOpen", [](SettingsPanel& self) { return self.IsOpen(); });
}

} // namespace Tarnwick::Game
