/*
 * Picks an arrangement from the screen's shape and hands the matching line settings to
 * LineChildRect. PlacesChildren and ChildRect both ask Current afresh on each call, so a rotated
 * screen changes the layout with no stored state to refresh.
 */
#include "engine/ui/ShapeLayout.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Engine {

ShapeLayout::Arrangement ShapeLayout::Current() const
{
    return Screen::IsLandscape() ? _landscape : _portrait;
}

PixelRect ShapeLayout::ChildRect(const UiRect& child, const PixelRect& area, float scale) const
{
    Line line;
    // Axis 1 is the column's, 0 the row's. Free would give 0 as well, but PlacesChildren is false
    // for it.
    line.axis = Current() == Arrangement::Column ? 1 : 0;
    line.spacing = _spacing;
    line.padding = _padding;
    line.alignment = _alignment;
    line.stretchAcross = true;
    return LineChildRect(child, area, scale, line);
}

void ShapeLayout::Register(TypeRegistry& registry)
{
    UiLayout::Register(registry);
    registry.RegisterEnum<Arrangement>("ShapeLayout.Arrangement",
                                       {{"Free", static_cast<long long>(Arrangement::Free)},
                                        {"Row", static_cast<long long>(Arrangement::Row)},
                                        {"Column", static_cast<long long>(Arrangement::Column)}});
    registry.RegisterObject<ShapeLayout, UiLayout>("ShapeLayout")
        .Field("portrait", &ShapeLayout::_portrait)
        .Field("landscape", &ShapeLayout::_landscape)
        .Field("spacing", &ShapeLayout::_spacing)
        .Field("padding", &ShapeLayout::_padding)
        .Field("alignment", &ShapeLayout::_alignment);
}

} // namespace Tarnwick::Engine
