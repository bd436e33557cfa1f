#pragma once

#include "engine/ui/UiLayout.h"

namespace Tarnwick::Engine {

class TypeRegistry;

// Places the UI children of its scene object (the active ones with a UiRect, in child order) in a
// row inside the object's rectangle less the padding, `spacing` apart, each centred vertically.
// Each child keeps its own size (its sizeDelta), or with `expandWidth` the row's width is shared
// out equally; `alignment` puts a row narrower than the room at the start, the centre or the end.
// Padding and spacing are in the canvas's reference units.
class HorizontalLayout final : public UiLayout {
public:
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // Left, right, top, bottom.
    const glm::vec4& GetPadding() const { return _padding; }
    void SetPadding(const glm::vec4& padding) { _padding = padding; }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    bool GetExpandWidth() const { return _expandWidth; }
    void SetExpandWidth(bool expand) { _expandWidth = expand; }

    bool PlacesChildren() const override { return IsEnabled(); }
    PixelRect ChildRect(const UiRect& child, const PixelRect& area, float scale) const override;

    static void Register(TypeRegistry& registry);

private:
    float _spacing = 0.0f;
    glm::vec4 _padding{0.0f};
    Alignment _alignment = Alignment::Center;
    bool _expandWidth = false;
};

} // namespace Tarnwick::Engine
