/*
 * Works out where one child of a row or column lies by laying out its siblings up to it. A first
 * pass over the children measures the line, and a second advances an offset until it meets the
 * child asked for. Both passes must pick the same children, which is why they share
 * LinePlacedChild.
 */
#include "engine/ui/UiLayout.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRect.h"

namespace Tarnwick::Engine {

namespace {
// The child's UiRect, or nullptr when the child is inactive or has none; such a child takes
// neither length nor spacing.
const UiRect* LinePlacedChild(const Transform& child)
{
    const SceneObject& object = child.GetSceneObject();
    return object.IsActiveSelf() ? object.GetComponent<UiRect>() : nullptr;
}
} // namespace

PixelRect UiLayout::LineChildRect(const UiRect& child, const PixelRect& area, float scale, const Line& line) const
{
    const int along = line.axis;
    const int across = 1 - along;
    const glm::vec2 low = area.min + glm::vec2(line.padding.x, line.padding.w) * scale;
    const glm::vec2 room = area.size - glm::vec2(line.padding.x + line.padding.y, line.padding.z + line.padding.w) * scale;
    const float spacing = line.spacing * scale;

    int count = 0;
    float length = 0.0f;
    for (const Transform* sibling : GetTransform().Children()) {
        if (const UiRect* rect = LinePlacedChild(*sibling)) {
            length += rect->GetPlacement().sizeDelta[along] * scale;
            ++count;
        }
    }
    if (count == 0) {
        return PixelRect{low, {0.0f, 0.0f}};
    }
    const float gaps = spacing * static_cast<float>(count - 1);
    const float shared = (room[along] - gaps) / static_cast<float>(count);
    float offset = 0.0f;
    if (!line.expand && line.alignment != Alignment::Start) {
        // In a row 300 wide with children of 50 and 100 and a spacing of 10, 140 is free: centred,
        // the children start at 70 and 130. When the children are longer than the room this is
        // negative, and a centred line spills over both ends equally.
        const float free = room[along] - length - gaps;
        offset = line.alignment == Alignment::Center ? free * 0.5f : free;
    }
    for (const Transform* sibling : GetTransform().Children()) {
        const UiRect* rect = LinePlacedChild(*sibling);
        if (rect == nullptr) {
            continue;
        }
        const UiPlacement placement = rect->GetPlacement();
        glm::vec2 size = placement.sizeDelta * scale;
        if (line.expand) {
            size[along] = shared;
        }
        // In a room of 100 at scale 1, a size delta of -20 gives 80, which the centring below
        // turns into a margin of 10 on each side.
        if (line.stretchAcross && placement.anchorMin[across] != placement.anchorMax[across]) {
            size[across] += room[across];
        }
        if (rect == &child) {
            glm::vec2 min;
            min[across] = low[across] + (room[across] - size[across]) * 0.5f;
            // Rows run from the left, columns from the top.
            min[along] = along == 0 ? low.x + offset : low.y + room.y - offset - size.y;
            return PixelRect{min, size};
        }
        offset += size[along] + spacing;
    }
    return PixelRect{low, {0.0f, 0.0f}}; // not one of the placed children
}

void UiLayout::RegisterAlignment(TypeRegistry& registry)
{
    registry.RegisterEnum<Alignment>("UiLayout.Alignment", {{"Start", static_cast<long long>(Alignment::Start)},
                                                            {"Center", static_cast<long long>(Alignment::Center)},
                                                            {"End", static_cast<long long>(Alignment::End)}});
}

void UiLayout::Register(TypeRegistry& registry)
{
    RegisterAlignment(registry);
    registry.RegisterObject<UiLayout, Component>("UiLayout");
}

} // namespace Tarnwick::Engine
