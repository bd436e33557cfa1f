/*
 * Creates the record of a content file and picks its main object: the asset if set, else the root
 * object, else null, as for a scene.
 */
#include "engine/assets/ContentFile.h"

#include "engine/assets/AssetObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::Engine {

ContentFile::ContentFile(std::string path, Kind kind) : path(std::move(path)), kind(kind) {}

// Defined here because deleting the owned Scene needs its complete type.
ContentFile::~ContentFile() = default;

std::shared_ptr<Object> ContentFile::MainObject() const
{
    if (asset) {
        return asset;
    }
    if (root != nullptr) {
        return root->shared_from_this();
    }
    return nullptr;
}

} // namespace Tarnwick::Engine
