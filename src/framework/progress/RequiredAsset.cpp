/*
 * Builds the text that names an asset in errors, and throws the error for an unset reference.
 */
#include "framework/progress/RequiredAsset.h"

#include "engine/assets/AssetObject.h"
#include "engine/reflection/TypeInfo.h"

#include <stdexcept>

namespace Tarnwick::Framework {

std::string RequiredAsset::Describe(const Engine::AssetObject& asset)
{
    std::string text = asset.GetTypeInfo().Name() + " \"" + asset.GetName() + "\"";
    // Without a path the text ends after the quoted name, with no empty brackets.
    if (!asset.GetAssetPath().empty()) {
        text += " (" + asset.GetAssetPath() + ")";
    }
    return text;
}

// Never returns, which is what lets Get dereference its pointer after the null check.
void RequiredAsset::FailMissing(const Engine::AssetObject& owner, const char* field)
{
    throw std::logic_error(Describe(owner) + ": " + field + " is not set");
}

} // namespace Tarnwick::Framework
