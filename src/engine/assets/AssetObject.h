#pragma once

#include "engine/core/Object.h"

#include <string>

namespace Tarnwick::Engine {

class AssetDatabase;
class TypeRegistry;

// An object that lives in a content file of its own rather than in a scene: event channels,
// settings, level recipes. The asset database owns it and calls its moments:
//
//   OnLoaded     once, after its file and every file it references are read and resolved (also
//                for an asset made in code and handed to the database);
//   OnUnloaded   when the database lets it go (an explicit unload, or the database closing);
//   OnDestroyed  right after OnUnloaded, when the object is marked destroyed.
//
// An asset that failed to load receives no moment.
class AssetObject : public Object {
public:
    AssetObject();
    ~AssetObject() override;

    // The content path it was loaded from ("events/OnGrabTile.json"), empty for one made in code.
    const std::string& GetAssetPath() const { return _assetPath; }
    bool IsLoaded() const { return _loaded; }

    static void Register(TypeRegistry& registry);

protected:
    virtual void OnLoaded() {}
    virtual void OnUnloaded() {}
    virtual void OnDestroyed() {}

private:
    friend class AssetDatabase;

    std::string _assetPath;
    bool _loaded = false;
};

} // namespace Tarnwick::Engine
