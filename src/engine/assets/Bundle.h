#pragma once

#include "engine/assets/AssetStore.h"

struct zip;

namespace game {

class Bundle;

class BundleRequest final : public Operation {
public:
    explicit BundleRequest(std::string file);
    ~BundleRequest() override;

    /// Null until done, and when the file could not be opened.
    Ref<Bundle> bundle;

private:
    bool Advance() override;

    std::string file;
};

/// A zip file of assets, laid out like the content folder. Besides its path, an asset answers to its bare file name,
/// with or without extension. What its templates refer to is looked for in the bundle itself, then in the other open
/// bundles, then in the built-in content.
class Bundle final : public AssetStore {
public:
    /// Logs an error and gives null for a file that is missing or damaged.
    static Ref<Bundle> Open(const std::string& file);
    static Ref<BundleRequest> OpenAsync(std::string file);

    /// Throws where Open logs.
    explicit Bundle(const std::string& file);
    ~Bundle() override;

    /// The assets loaded so far stay with those who hold them. The bundle counts as destroyed from now on.
    void Close();

private:
    Bytes ReadFile(const std::string& file) override;
    List<Ref<AssetStore>> ReferenceScope() override;

    zip* archive = nullptr;
};

} // namespace game
