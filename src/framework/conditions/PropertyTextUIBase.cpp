/*
 * Builds the shown text from a prefix, a value and a suffix and hands it to a label. UpdateText
 * reads the value through the member set, while the object and number overloads make a text of
 * their argument. They all end in the string_view overload of SetText, the one place that
 * composes, trims and touches the label.
 */
#include "framework/conditions/PropertyTextUIBase.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/TextLabel.h"
#include "framework/tools/NumberToString.h"

#include <utility>

namespace Tarnwick::Framework {

namespace {

// Returns a view into `text`, not a copy, so the string behind it must outlive the result.
std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    // Covers an empty or all-blank text, for which substr would throw when given npos as its
    // start.
    if (first == std::string_view::npos) {
        return {};
    }
    // For "Level 12 " the first index is 0 and the last is 7, which gives a length of 8 and drops
    // the final space.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

void PropertyTextUIBase::UpdateText()
{
    SetText(std::string_view(_memberInfoSet.GetText(_dataObject.Get())));
}

void PropertyTextUIBase::SetText(std::string_view text)
{
    const std::string composed = _prefix + " " + std::string(text) + " " + _sufix;
    // Only the ends are trimmed. An empty text between "Level" and "max" still shows both inner
    // spaces, as "Level  max". The text is built before the label is checked because the error
    // message quotes it.
    std::string shown(Trimmed(composed));
    Engine::TextLabel* label = _textComponent.Get();
    if (label == nullptr) {
        Engine::DebugLog::LogError(GetTypeInfo().Name() + " on \"" + GetObjectName() + "\" cannot show \"" + shown +
                                   "\": _textComponent is not set");
        return;
    }
    label->SetText(std::move(shown));
}

void PropertyTextUIBase::SetText(const Engine::Object* object)
{
    SetText(object == nullptr ? std::string_view() : std::string_view(object->GetName()));
}

void PropertyTextUIBase::SetText(int number)
{
    SetText(std::string_view(NumberToString::GetNumberString(number)));
}

void PropertyTextUIBase::Register(Engine::TypeRegistry& registry)
{
    // The SetText overloads get separate registered names, and the lambdas select the overload by
    // argument type.
    registry.RegisterObject<PropertyTextUIBase, Engine::Component>("PropertyTextUIBase")
        .Field("_autoLoad", &PropertyTextUIBase::_autoLoad)
        .Field("_textComponent", &PropertyTextUIBase::_textComponent)
        .Field("_dataObject", &PropertyTextUIBase::_dataObject)
        .Field("_prefix", &PropertyTextUIBase::_prefix)
        .Field("_sufix", &PropertyTextUIBase::_sufix)
        .Field("_memberInfoSet", &PropertyTextUIBase::_memberInfoSet)
        .Method("UpdateText", &PropertyTextUIBase::UpdateText)
        .MethodFn<void, std::string>(
            "SetText", [](PropertyTextUIBase& self, const std::string& text) { self.SetText(std::string_view(text)); })
        .MethodFn<void, Engine::Ref<Engine::Object>>(
            "SetTextFromObject",
            [](PropertyTextUIBase& self, const Engine::Ref<Engine::Object>& object) { self.SetText(object.Get()); })
        .MethodFn<void, int>("SetTextFromInt", [](PropertyTextUIBase& self, int number) { self.SetText(number); });
}

} // namespace Tarnwick::Framework
