#pragma once

#include "engine/assets/AssetStore.h"

namespace game {

class Bundle;
class Template;

/// The built-in content, and the loaders that turn files into assets. A service of the engine.
///
/// The extension chooses the loader. An ".xml" file is a Template if its root is <Node> or <Use>, and a data asset if
/// its root names a registered Asset class. Any other file is a BytesAsset.
class Assets final : public AssetStore {
public:
    /// Throws for a file that is wrong.
    using Loader = std::function<Ref<Asset>(const AssetFile& file)>;

    static Assets& Get();

    Assets();
    ~Assets() override;

    /// Adds every file in and below a folder. A later file replaces an earlier one of the same path.
    void AddFolder(const std::string& folder);
    /// Adds a file that exists only in memory.
    void AddFile(const std::string& path, std::string_view content);
    /// `extension` is written like ".png".
    void AddLoader(std::string_view extension, Loader loader);

    /// The template of that name in an open bundle, or else the built-in "Scenes/<name>".
    Ref<Template> FindScene(std::string_view name);
    /// Lets go of every asset that nobody else holds.
    Ref<Operation> UnloadUnused();
    /// Lets go of one asset now. Its memory goes with its last holder.
    void Unload(const Ref<Asset>& asset);
    /// Keeps an asset for as long as the engine runs.
    void Pin(const Ref<Asset>& asset);

private:
    friend AssetStore;
    friend Bundle;
    class Unloading;

    Bytes ReadFile(const std::string& file) override;
    Ref<Asset> Decode(AssetFile file) const;
    /// The open bundles, latest first, and then the built-in content.
    List<Ref<AssetStore>> AllStores();

    Dict<std::string, std::string> folderOfFile;
    Dict<std::string, Bytes> memoryFiles;
    Dict<std::string, Loader> loaders;
    List<Weak<AssetStore>> bundles;
    List<Ref<Asset>> pinned;
};

} // namespace game
