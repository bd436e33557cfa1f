/*
 * Works out the rectangle an image is drawn in, shrinking it to the sprite's proportions when
 * asked.
 */
#include "engine/ui/Image.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace Tarnwick::Engine {

PixelRect Image::GetDrawRect() const
{
    const UiRect* ui = GetSceneObject().GetComponent<UiRect>();
    if (ui == nullptr) {
        return PixelRect{};
    }
    PixelRect rect = ui->GetScreenRect();
    const Sprite* sprite = _sprite.Get();
    // With no sprite there are no proportions to keep, and a rectangle without area has nothing to
    // fit into, so both are returned as they are.
    if (!_preserveAspect || sprite == nullptr || rect.size.x <= 0.0f || rect.size.y <= 0.0f) {
        return rect;
    }
    const glm::vec2 size(sprite->Size());
    // The smaller ratio is the largest scale at which both sides still fit: a 100 x 50 sprite in a
    // 200 x 200 rectangle gets min(2, 4) = 2 and is drawn 200 x 100, with 50 left free above and
    // below.
    const float fit = std::min(rect.size.x / size.x, rect.size.y / size.y);
    const glm::vec2 fitted = size * fit;
    return PixelRect{rect.Center() - fitted * 0.5f, fitted};
}

void Image::Register(TypeRegistry& registry)
{
    registry.RegisterObject<Image, Component>("Image")
        .Field("sprite", &Image::_sprite)
        .Field("color", &Image::_color)
        .Field("preserveAspect", &Image::_preserveAspect)
        .Method("SetColor", &Image::SetColor);
}

} // namespace Tarnwick::Engine
