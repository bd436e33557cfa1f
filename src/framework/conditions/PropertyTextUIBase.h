#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/conditions/MemberInfoSet.h"

#include <string>
#include <string_view>

namespace Tarnwick::Engine {
class Object;
class TextLabel;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// What both property texts share: a member of an asset shown in a text label between a prefix
// and a suffix, "Level 12" for the prefix "Level" and the value 12. The two differ in when they
// read the member (PropertyTextUI, PropertyTextUILegacy).
//
//     {"$type": "PropertyTextUI", "_textComponent": {"$ref": "#levelLabel"},
//      "_dataObject": {"$ref": "services/LevelService.json"}, "_prefix": "Level", "_sufix": "",
//      "_memberInfoSet": {"memberType": "PROPERTY", "memberName": "CurrentLevel"}}
class PropertyTextUIBase : public Engine::Component {
public:
    // Shows the text form of the member's value on `_dataObject` (the empty text without one).
    // Throws std::invalid_argument, changing nothing, when the member is not registered.
    void UpdateText();
    // The label becomes `_prefix` + " " + text + " " + `_sufix` with the blanks at both ends taken
    // off, so an empty prefix or suffix leaves no stray space. Without a label an error is logged
    // and nothing changes.
    void SetText(std::string_view text);
    // Shows the object's name; the empty text for nullptr.
    void SetText(const Engine::Object* object);
    // Shows the number in decimal digits.
    void SetText(int number);

    // Registers the abstract "PropertyTextUIBase" with the six fields and the methods
    // "UpdateText", "SetText" (a text), "SetTextFromObject" (an engine object) and "SetTextFromInt".
    static void Register(Engine::TypeRegistry& registry);

protected:
    PropertyTextUIBase() = default;

    bool AutoLoad() const { return _autoLoad; }

private:
    bool _autoLoad = true;
    Engine::Ref<Engine::TextLabel> _textComponent;
    Engine::Ref<Engine::AssetObject> _dataObject;
    std::string _prefix;
    std::string _sufix;
    MemberInfoSet _memberInfoSet;
};

} // namespace Tarnwick::Framework
