#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/GlyphQuad.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/TextAlignment.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Tarnwick::Engine {

class GlyphAtlas;
class TypeRegistry;

// Text in its UiRect, in the default TrueType font. `fontSize` is the height of a line in the
// canvas's reference units, so text keeps its size relative to the screen; it is rasterised at
// the pixels it covers, so it stays sharp on high-density screens.
class TextLabel final : public Component {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    const glm::vec4& GetColor() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    HorizontalTextAlignment GetHorizontalAlignment() const { return _horizontalAlignment; }
    void SetHorizontalAlignment(HorizontalTextAlignment alignment) { _horizontalAlignment = alignment; }
    VerticalTextAlignment GetVerticalAlignment() const { return _verticalAlignment; }
    void SetVerticalAlignment(VerticalTextAlignment alignment) { _verticalAlignment = alignment; }
    float GetLineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

    // The text's height in pixels on the current screen.
    float GetPixelHeight() const;
    // The atlas it draws from, or nullptr when the font cannot be loaded (reported once).
    const GlyphAtlas* GetAtlas() const;
    // Lays the text out in its rectangle; `out` is cleared first. Nothing without a UiRect or a font.
    // The layout is kept and given again while the text, its rectangle and its style stay.
    void BuildGlyphQuads(std::vector<GlyphQuad>& out) const;

    static void Register(TypeRegistry& registry);

private:
    std::string _text;
    float _fontSize = 48.0f;
    glm::vec4 _color{0.0f, 0.0f, 0.0f, 1.0f};
    HorizontalTextAlignment _horizontalAlignment = HorizontalTextAlignment::Center;
    VerticalTextAlignment _verticalAlignment = VerticalTextAlignment::Middle;
    float _lineSpacing = 1.0f;

    // The last layout and what it was made from.
    struct Layout {
        std::string text;
        PixelRect rect;
        float pixelHeight = 0.0f;
        HorizontalTextAlignment horizontal = HorizontalTextAlignment::Center;
        VerticalTextAlignment vertical = VerticalTextAlignment::Middle;
        float lineSpacing = 0.0f;
        const GlyphAtlas* atlas = nullptr;
        std::vector<GlyphQuad> quads;
    };
    mutable Layout _layout;
};

} // namespace Tarnwick::Engine
