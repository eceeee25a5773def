#pragma once

#include "framework/Singleton.h"
#include "resources/sets/BaseResourceSet.h"

namespace game {

class Material;
class Shader;

/// The global set, for loads that have no other owner. It is emptied at every scene load.
class ResourceMgr final : public ReplaceableSingleton<ResourceMgr, BaseResourceSet> {
public:
    /// What the global set held before a scene load.
    class IResourceSet {
    public:
        virtual ~IResourceSet() = default;
        /// Assets that nobody else has taken by now are unloaded at once.
        virtual void ClearInstanceAndResource() = 0;
    };

    // Null for an asset of another kind, whose use is kept all the same.
    Ref<Shader> LoadShader(std::string_view path);
    Ref<Material> LoadMaterial(std::string_view path);
    Ref<BytesAsset> LoadText(std::string_view path);

    /// Takes everything out of the global set.
    Ref<IResourceSet> FatchAllResource();

    void ClearSingleton() override;

private:
    Ref<Asset> LoadAsset(std::string_view path);
};

} // namespace game
