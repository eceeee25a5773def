#pragma once

// The files of a resource version on this device. Safe on any thread.

#include "base/Bytes.h"
#include "base/Dict.h"
#include "resources/index/AssetBundleDatas.h"

namespace game {

class IWorker;

/// Finds out which files of an index are still needed, asking the file system about each version's folder only once.
class VertionCatch {
public:
    explicit VertionCatch(std::string bundleRoot) : bundleRoot(std::move(bundleRoot)) {}

    bool HasVersion(const std::string& ver);
    /// In a folder that is marked complete, or else there with the right checksum.
    bool IsInstalled(const AssetBundleData& bundle);

private:
    const std::string bundleRoot;
    Dict<std::string, bool> folderExists;
};

namespace BundleFiles {

/// Below the bundle root.
std::string RelativePath(const AssetBundleData& bundle);
/// The first of the version's folder and its downloadable files that would lie outside the bundle root, if any.
std::optional<std::string> FindEscapingPath(const std::string& version, const AssetBundleDatas& index);

/// Unpacks a delivered file if need be, and gives its checksum. Only a file whose checksum is the record's takes its
/// place under `bundleRoot`, in one step. Throws for damaged LZMA data, for a header that does not state its size or
/// states more than the coder's bound, and for a failed write.
uint32_t Install(IWorker& worker, const AssetBundleData& bundle, ByteView delivered, const std::string& bundleRoot);

} // namespace BundleFiles

} // namespace game
