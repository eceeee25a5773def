#pragma once

// The version index: every file of one resource version, and the list of all versions.

#include "base/List.h"
#include "base/Ref.h"

#include <string>

namespace game {

struct AssetBundleVersion {
    std::string version;
    bool forceRelogin = false;
};

/// One file: a bundle, or a plain file that is delivered like one.
struct AssetBundleData : Object {
    /// Of the file as it is delivered. It is stored under `extension`.
    std::string Extension() const;

    int id = 0;
    uint32_t crc = 0; // of the file as it is stored
    std::string ver;  // the version in whose folder the file lies
    std::string name; // within that folder, without extension
    bool download = false;
    bool nativeRes = false;
    int size = 0;
    List<int> depends;
    List<std::string> Assets; // with extensions, in any case
    bool isBundle = false;
    bool needCompress = false;
    std::string extension;
};

struct AssetBundleDatas : Object {
    static constexpr const char* cAllFileListNameWithoutExtension = "AllFileList";
    static constexpr const char* cAllFileListName = "AllFileList.xml";
    static constexpr const char* cBundleExtension = ".abdat";
    static constexpr const char* cBundleZipExtension = ".zip";

    /// Throws a format Error for a text that is no index.
    static Ref<AssetBundleDatas> FromXml(std::string_view xml);
    /// With a byte-order mark.
    std::string ToXml() const;

    /// The version's position in `allVersions`, or -1.
    int GetVertionIndex(std::string_view version) const;

    std::string curVersion;
    List<AssetBundleVersion> allVersions; // oldest first
    List<Ref<AssetBundleData>> bundles;
};

} // namespace game
