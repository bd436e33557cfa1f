/*
 * Keeps one picture per sprite and loads it lazily behind const accessors. Image, Size and IsValid
 * all pass through EnsureLoaded, which tries the texture path once, stores the result in the
 * mutable members and turns a failure into a logged placeholder. SetTexture arms a new attempt,
 * while SetImage supplies the picture directly and counts as the attempt. OnLoaded merely moves
 * the same work forward when a database is already there.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentPath.h"
#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"

#include <stdexcept>

namespace Tarnwick::Engine {

namespace {
constexpr std::uint32_t placeholderColor = 0xff00ffffu;
constexpr int placeholderSize = 2;
} // namespace

void Sprite::SetTexture(std::string texture)
{
    _texture = std::move(texture);
    // Clearing the flag is what makes the next access load again. References handed out earlier by
    // Image() refer to this same member, so they see the change too.
    _attempted = false;
    _valid = false;
    _image = PixelImage();
}

void Sprite::SetImage(PixelImage image)
{
    _image = std::move(image);
    // Counts as an attempt, so EnsureLoaded never overwrites this image with the file in _texture.
    _attempted = true;
    // Emptiness is tested before the placeholder goes in, since the placeholder itself is not
    // empty. This path logs nothing.
    _valid = !_image.IsEmpty();
    if (!_valid) {
        _image = PixelImage(placeholderSize, placeholderSize, placeholderColor);
    }
}

void Sprite::OnLoaded()
{
    // Without a current database the attempt would fail and that failure would stick, so loading
    // waits for the first use instead.
    if (AssetDatabase::Current() != nullptr) {
        EnsureLoaded();
    }
}

const PixelImage& Sprite::Image() const
{
    EnsureLoaded();
    return _image;
}

glm::ivec2 Sprite::Size() const
{
    const PixelImage& image = Image();
    return glm::ivec2(image.Width(), image.Height());
}

bool Sprite::IsValid() const
{
    EnsureLoaded();
    return _valid;
}

void Sprite::Fail(const std::string& why) const
{
    const std::string& name = GetAssetPath().empty() ? GetName() : GetAssetPath();
    DebugLog::LogError("sprite \"" + name + "\": " + why);
    _image = PixelImage(placeholderSize, placeholderSize, placeholderColor);
}

void Sprite::EnsureLoaded() const
{
    if (_attempted) {
        return;
    }
    // Set before the work, so every early return below also counts as the attempt. A missing file
    // is logged once, not at each access.
    _attempted = true;
    std::string error;
    const std::string path = ContentPath::Normalise(_texture, error);
    // Tested ahead of the normalised path so that an unset texture gets its own message, whatever
    // error Normalise gave.
    if (_texture.empty()) {
        Fail("no texture file is set");
        return;
    }
    if (path.empty()) {
        Fail("texture \"" + _texture + "\": " + error);
        return;
    }
    const AssetDatabase* database = AssetDatabase::Current();
    if (database == nullptr) {
        Fail("texture \"" + path + "\" has no content folder to load from");
        return;
    }
    try {
        _image = PixelImage::Load(database->Root() / path);
        // Reached only when Load did not throw; on failure _valid stays false beside the
        // placeholder.
        _valid = true;
    } catch (const std::exception& failure) {
        Fail(failure.what());
    }
}

void Sprite::Register(TypeRegistry& registry)
{
    registry.RegisterObject<Sprite, AssetObject>("Sprite").Field("texture", &Sprite::_texture);
}

} // namespace Tarnwick::Engine
