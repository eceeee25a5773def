#pragma once

#include "base/Dict.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Operation.h"

namespace game {

class AssetStore;

/// What a loader is given.
struct AssetFile {
    /// Loads an asset that this file refers to by path. Throws if there is none that is a T.
    template <class T>
    Ref<T> Require(std::string_view path) const {
        return AssetAs<T>(Require(path, [](const Ref<Asset>& asset) { return static_cast<bool>(AssetAs<T>(asset)); }));
    }
    Ref<Asset> Require(std::string_view path, const std::function<bool(const Ref<Asset>&)>& suits) const;

    std::string path; // within its store, with extension
    std::string name; // without folder and extension
    Bytes bytes;
    AssetStore* store = nullptr;
};

class AssetRequest final : public Operation {
public:
    AssetRequest(Ref<AssetStore> store, std::string path);
    ~AssetRequest() override;

    /// Null until done, and when the load failed.
    Ref<Asset> asset;

private:
    bool Advance() override;

    Ref<AssetStore> store;
    std::string path;
};

/// A collection of files that are loaded as assets: the built-in content or a bundle.
///
/// A path is written without extension, in any case. Each file is loaded once, so every load of it, synchronous or
/// not, gives the same object. A load gives null if there is no such file, and logs an error too if the file is wrong.
class AssetStore : public Object {
public:
    /// Where files differ only in their extension, the first that is a T.
    template <class T>
    Ref<T> Load(std::string_view path) {
        return AssetAs<T>(Load(path, [](const Ref<Asset>& asset) { return static_cast<bool>(AssetAs<T>(asset)); }));
    }
    /// Of any class; among such files, the template.
    Ref<Asset> Load(std::string_view path);
    Ref<AssetRequest> LoadAsync(std::string path);

    bool Contains(std::string_view path) const;
    /// Every file, with its extension.
    List<std::string> Files() const { return files.Keys(); }

protected:
    using Filter = std::function<bool(const Ref<Asset>&)>;

    /// Makes a file known under its path without extension. A file of the same path is replaced.
    void Index(const std::string& file);
    void AddAlias(std::string_view alias, const std::string& file);
    void ForgetAll();

    virtual Bytes ReadFile(const std::string& file) = 0;
    /// The stores in which the references of this store's files are looked up, in order.
    virtual List<Ref<AssetStore>> ReferenceScope() { return {this}; }

private:
    friend AssetFile;
    friend class Assets;

    struct Slot {
        Ref<Asset> kept; // until the next UnloadUnused
        Weak<Asset> loaded;
        bool loading = false;
    };

    Ref<Asset> Load(std::string_view path, const Filter& suits);
    Ref<Asset> LoadOrThrow(std::string_view path, const Filter& suits);
    Ref<Asset> LoadFile(const std::string& file);
    void ReleaseKept();

    Dict<std::string, Slot> files;
    Dict<std::string, List<std::string>> filesByKey;
};

} // namespace game
