/*
 * Loads assets into the global set and casts them to the kind asked for. FatchAllResource moves
 * what the set holds to a new set, whose owner ends the uses later with ClearInstanceAndResource.
 */
#include "resources/sets/ResourceMgr.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace game {

namespace {

class HandedOverSet final : public BaseResourceSet, public ResourceMgr::IResourceSet {
public:
    void ClearInstanceAndResource() override {
        ReleaseAll(true);
        Dispose();
    }
};

} // namespace

Ref<Asset> ResourceMgr::LoadAsset(std::string_view path) {
    const Ref<ResourceInfo> record = _AddResourceEx(path);
    return record ? record->resObject() : nullptr;
}

Ref<Shader> ResourceMgr::LoadShader(std::string_view path) {
    return As<Shader>(LoadAsset(path));
}

Ref<Material> ResourceMgr::LoadMaterial(std::string_view path) {
    return As<Material>(LoadAsset(path));
}

Ref<BytesAsset> ResourceMgr::LoadText(std::string_view path) {
    return As<BytesAsset>(LoadAsset(path));
}

Ref<ResourceMgr::IResourceSet> ResourceMgr::FatchAllResource() {
    const auto heir = New<HandedOverSet>();
    HandOverTo(*heir);
    return heir;
}

void ResourceMgr::ClearSingleton() {
    // Keeps this object alive while the singleton lets go of it, because Dispose still has to run
    // on it afterwards.
    const Ref<ResourceMgr> self(this);
    Singleton::ClearSingleton();
    Dispose();
}

} // namespace game
