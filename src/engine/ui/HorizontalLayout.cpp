/*
 * Works out where one child of a row goes. ChildRect first measures the whole row, then finds its
 * starting x from the alignment, and finally walks the children again, moving x along until it
 * reaches the one asked for. Both walks must skip the same children, which is why they share
 * PlacedChild.
 */
#include "engine/ui/HorizontalLayout.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRect.h"

namespace Tarnwick::Engine {

namespace {
const UiRect* PlacedChild(const Transform& child)
{
    const SceneObject& object = child.GetSceneObject();
    // An inactive child counts as having no rectangle, so it takes up neither width nor spacing.
    return object.IsActiveSelf() ? object.GetComponent<UiRect>() : nullptr;
}
} // namespace

PixelRect HorizontalLayout::ChildRect(const UiRect& child, const PixelRect& area, float scale) const
{
    // The low corner takes the left and bottom padding, since y runs upwards. With a 200 x 50 area
    // at the origin, padding 10, 10, 5, 5 and scale 2, `low` is (20, 10) and `room` is 160 x 30.
    const glm::vec2 low = area.min + glm::vec2(_padding.x, _padding.w) * scale;
    const glm::vec2 room = area.size - glm::vec2(_padding.x + _padding.y, _padding.z + _padding.w) * scale;
    const float spacing = _spacing * scale;

    int count = 0;
    float width = 0.0f;
    for (const Transform* sibling : GetTransform().Children()) {
        if (const UiRect* rect = PlacedChild(*sibling)) {
            width += rect->GetSizeDelta().x * scale;
            ++count;
        }
    }
    // Returning here also keeps the division by `count` below from dividing by zero.
    if (count == 0) {
        return PixelRect{low, {0.0f, 0.0f}};
    }
    const float gaps = spacing * static_cast<float>(count - 1);
    const float shared = (room.x - gaps) / static_cast<float>(count);
    if (_expandWidth) {
        width = room.x - gaps;
    }
    float x = low.x;
    if (!_expandWidth && _alignment != Alignment::Start) {
        // With room 160, two children 60 wide and a gap of 10, 30 is free: Center starts the row
        // 15 further right, End 30. A row wider than the room makes this negative, so a centred
        // row sticks out equally on both sides.
        const float free = room.x - width - gaps;
        x += _alignment == Alignment::Center ? free * 0.5f : free;
    }
    for (const Transform* sibling : GetTransform().Children()) {
        const UiRect* rect = PlacedChild(*sibling);
        if (rect == nullptr) {
            continue;
        }
        const glm::vec2 size(_expandWidth ? shared : rect->GetSizeDelta().x * scale, rect->GetSizeDelta().y * scale);
        // The child is recognised by address, so it must be the very component found on the
        // sibling.
        if (rect == &child) {
            return PixelRect{{x, low.y + (room.y - size.y) * 0.5f}, size};
        }
        x += size.x + spacing;
    }
    return PixelRect{low, {0.0f, 0.0f}}; // not one of the placed children
}

void HorizontalLayout::Register(TypeRegistry& registry)
{
    registry.RegisterEnum<Alignment>("HorizontalLayout.Alignment",
                                     {{"Start", static_cast<long long>(Alignment::Start)},
                                      {"Center", static_cast<long long>(Alignment::Center)},
                                      {"End", static_cast<long long>(Alignment::End)}});
    registry.RegisterObject<HorizontalLayout, Component>("HorizontalLayout")
        .Field("spacing", &HorizontalLayout::_spacing)
        .Field("padding", &HorizontalLayout::_padding)
        .Field("alignment", &HorizontalLayout::_alignment)
        .Field("expandWidth", &HorizontalLayout::_expandWidth);
}

} // namespace Tarnwick::Engine
