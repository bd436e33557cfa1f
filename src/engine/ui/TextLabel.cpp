/*
 * Turns a label's text into glyph quads in the default font. The font size becomes pixels through
 * the UiRect's scale factor, the pixels choose an atlas, and TextLayout sets the text from that
 * atlas into the screen rectangle. The result is kept in _layout, so an unchanged label costs a
 * comparison and a copy.
 */
#include "engine/ui/TextLabel.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"

#include <stdexcept>

namespace Tarnwick::Engine {

namespace {
// Font::Default would load again on each call after a failure, since a static whose initialiser
// throws stays uninitialised; the flag stops the repeated file reads and log lines.
Font* DefaultFont()
{
    static bool failed = false;
    if (failed) {
        return nullptr;
    }
    try {
        return &Font::Default();
    } catch (const std::exception& error) {
        failed = true;
        DebugLog::LogError(std::string("text labels draw nothing: ") + error.what());
        return nullptr;
    }
}
} // namespace

// A font size of 48 at a scale factor of 1.5 gives 72 pixels; without a UiRect, units count as
// pixels.
float TextLabel::GetPixelHeight() const
{
    const UiRect* ui = GetSceneObject().GetComponent<UiRect>();
    return _fontSize * (ui != nullptr ? ui->GetScaleFactor() : 1.0f);
}

const GlyphAtlas* TextLabel::GetAtlas() const
{
    Font* font = DefaultFont();
    return font != nullptr ? &font->AtlasFor(GetPixelHeight()) : nullptr;
}

void TextLabel::BuildGlyphQuads(std::vector<GlyphQuad>& out) const
{
    out.clear();
    const UiRect* ui = GetSceneObject().GetComponent<UiRect>();
    const GlyphAtlas* atlas = GetAtlas();
    if (ui == nullptr || atlas == nullptr || _text.empty()) {
        return;
    }
    TextStyle style;
    style.pixelHeight = GetPixelHeight();
    style.horizontal = _horizontalAlignment;
    style.vertical = _verticalAlignment;
    style.lineSpacing = _lineSpacing;
    const PixelRect rect = ui->GetScreenRect();
    Layout& kept = _layout;
    // The first call builds because kept.atlas starts null and atlas is not null here. Pixel
    // height is compared as well as the atlas, since heights can share one: 20.2 and 20.4 both use
    // the 20-pixel atlas. A new input to the layout must join both this test and the copies below,
    // or changing it would leave stale quads.
    if (kept.atlas != atlas || kept.text != _text || !(kept.rect == rect) || kept.pixelHeight != style.pixelHeight ||
        kept.horizontal != style.horizontal || kept.vertical != style.vertical || kept.lineSpacing != style.lineSpacing) {
        TextLayout::Build(*atlas, _text, rect, style, kept.quads);
        kept.text = _text;
        kept.rect = rect;
        kept.pixelHeight = style.pixelHeight;
        kept.horizontal = style.horizontal;
        kept.vertical = style.vertical;
        kept.lineSpacing = style.lineSpacing;
        kept.atlas = atlas;
    }
    // Copied rather than moved, so that kept.quads can serve the next call.
    out.assign(kept.quads.begin(), kept.quads.end());
}

void TextLabel::Register(TypeRegistry& registry)
{
    registry.RegisterEnum<HorizontalTextAlignment>("HorizontalTextAlignment",
                                                   {{"Left", static_cast<long long>(HorizontalTextAlignment::Left)},
                                                    {"Center", static_cast<long long>(HorizontalTextAlignment::Center)},
                                                    {"Right", static_cast<long long>(HorizontalTextAlignment::Right)}});
    registry.RegisterEnum<VerticalTextAlignment>("VerticalTextAlignment",
                                                 {{"Top", static_cast<long long>(VerticalTextAlignment::Top)},
                                                  {"Middle", static_cast<long long>(VerticalTextAlignment::Middle)},
                                                  {"Bottom", static_cast<long long>(VerticalTextAlignment::Bottom)}});
    registry.RegisterObject<TextLabel, Component>("TextLabel")
        .Field("text", &TextLabel::_text)
        .Field("fontSize", &TextLabel::_fontSize)
        .Field("color", &TextLabel::_color)
        .Field("horizontalAlignment", &TextLabel::_horizontalAlignment)
        .Field("verticalAlignment", &TextLabel::_verticalAlignment)
        .Field("lineSpacing", &TextLabel::_lineSpacing)
        .Method("SetText", &TextLabel::SetText)
        .Method("SetColor", &TextLabel::SetColor);
}

} // namespace Tarnwick::Engine

