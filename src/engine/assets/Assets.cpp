/*
 * Keeps the built-in files and the table of loaders that decode them. AddFolder and AddFile record
 * where a file's bytes come from and index its path; ReadFile gives those bytes back, and Decode
 * turns them into an asset. FindScene, Unload and the unloading operation walk AllStores, so they
 * reach the open bundles as well as this store.
 */
#include "engine/assets/Assets.h"

#include "base/File.h"
#include "base/Text.h"
#include "engine/scene/Engine.h"
#include "engine/templates/Template.h"

namespace game {

class Assets::Unloading final : public Operation {
    bool Advance() override {
        for (const Ref<AssetStore>& store : Assets::Get().AllStores())
            store->ReleaseKept();
        return true;
    }
};

Assets& Assets::Get() {
    return Engine::Service<Assets>();
}

Assets::Assets() {
    AddLoader(".xml", LoadXmlAsset);
}

Assets::~Assets() = default;

void Assets::AddFolder(const std::string& folder) {
    if (!Directory::Exists(folder))
        Throw(ErrorKind::Io, "there is no folder " + folder);
    for (const std::string& file : Directory::FilesRecursive(folder)) {
        // ReadFile looks in memory first, so an earlier in-memory file of this path would go on
        // hiding the one on disk.
        memoryFiles.Remove(file);
        folderOfFile.Set(file, folder);
        Index(file);
    }
}

void Assets::AddFile(const std::string& path, std::string_view content) {
    memoryFiles.Set(path, ToBytes(content));
    Index(path);
}

void Assets::AddLoader(std::string_view extension, Loader loader) {
    loaders.Set(ToLower(extension), std::move(loader));
}

Ref<Template> Assets::FindScene(std::string_view name) {
    const std::string path = Path::Combine("Scenes", name);
    // A bundle without the "Scenes" path is asked for the bare name instead. The built-in content
    // is asked for the full path only.
    for (const Ref<AssetStore>& store : AllStores())
        if (Ref<Template> scene = store->Load<Template>(store == this || store->Contains(path) ? path : name))
            return scene;
    return {};
}

Ref<Operation> Assets::UnloadUnused() {
    Ref<Operation> unloading = New<Unloading>();
    Engine::Current().Start(unloading);
    return unloading;
}

void Assets::Unload(const Ref<Asset>& asset) {
    for (const Ref<AssetStore>& store : AllStores())
        for (auto& [file, slot] : store->files)
            if (slot.kept == asset)
                slot.kept = nullptr;
}

void Assets::Pin(const Ref<Asset>& asset) {
    if (!pinned.Contains(asset))
        pinned.Add(asset);
}

Bytes Assets::ReadFile(const std::string& file) {
    const Bytes* inMemory = memoryFiles.Find(file);
    return inMemory ? *inMemory : File::ReadBytes(Path::Combine(folderOfFile[file], file));
}

Ref<Asset> Assets::Decode(AssetFile file) const {
    const Loader* loader = loaders.Find(ToLower(Path::Extension(file.path)));
    Ref<Asset> asset = loader ? (*loader)(file) : nullptr;
    // An extension without a loader and a loader that gives null both end here, as raw bytes.
    if (!asset) {
        const Ref<BytesAsset> raw = New<BytesAsset>();
        raw->bytes = std::move(file.bytes);
        asset = raw;
    }
    if (asset->name.empty())
        asset->name = file.name;
    return asset;
}

List<Ref<AssetStore>> Assets::AllStores() {
    bundles.RemoveAll([](const Weak<AssetStore>& bundle) { return !bundle; });
    List<Ref<AssetStore>> stores{this};
    // Inserting at the front reverses the order of opening: A, then B, becomes B, A, built-in.
    for (const Weak<AssetStore>& bundle : bundles)
        stores.Insert(0, bundle.Lock());
    return stores;
}

} // namespace game
