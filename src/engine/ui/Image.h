#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/PixelRect.h"

#include <glm/vec4.hpp>

namespace Tarnwick::Engine {

class TypeRegistry;

// Fills its UiRect with a sprite, or with a flat colour when it has none. `color` tints the
// sprite (multiplies it). With `preserveAspect` the sprite is fitted inside the rectangle
// without stretching, centred.
class Image final : public Component {
public:
    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }
    const glm::vec4& GetColor() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    bool GetPreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // Where it draws: its UiRect's screen rectangle, fitted to the sprite when asked.
    PixelRect GetDrawRect() const;

    static void Register(TypeRegistry& registry);

private:
    Ref<Sprite> _sprite;
    glm::vec4 _color{1.0f};
    bool _preserveAspect = false;
};

} // namespace Tarnwick::Engine
