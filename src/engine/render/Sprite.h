#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/render/PixelImage.h"

#include <glm/vec2.hpp>

#include <string>

namespace Tarnwick::Engine {

class TypeRegistry;

// A picture for the UI, from an image file in the content folder:
//     {"$type": "Sprite", "texture": "sprites/Star.png"}
// The file is decoded with stb_image when the sprite loads into the running game's asset
// database, or on first use. A file that is missing or cannot be decoded is reported once in the
// debug log, naming the sprite and the file, and the sprite then shows as a small magenta
// square rather than failing the game.
class Sprite final : public AssetObject {
public:
    const std::string& GetTexture() const { return _texture; }
    // Sets the file to load on next use (content path).
    void SetTexture(std::string texture);
    // Uses an image made in code instead of a file.
    void SetImage(PixelImage image);

    // The decoded picture (the placeholder when it could not be loaded).
    const PixelImage& Image() const;
    glm::ivec2 Size() const;
    // False when the file could not be loaded and the placeholder stands in.
    bool IsValid() const;

    static void Register(TypeRegistry& registry);

protected:
    void OnLoaded() override;

private:
    void EnsureLoaded() const;
    void Fail(const std::string& why) const;

    std::string _texture;
    mutable PixelImage _image;
    mutable bool _attempted = false;
    mutable bool _valid = false;
};

} // namespace Tarnwick::Engine
