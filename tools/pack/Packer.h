#pragma once

// Turns a content folder into a resource version, laid out as the download host serves it:
//
//     OUTPUT/VERSION/AllFileList.zip     the index
//     OUTPUT/VERSION/ui/skin.zip         one bundle for each folder
//
// A bundle depends on those whose assets its templates and materials name. Shipped files such as videos are delivered
// as they are.

#include "base/Bytes.h"
#include "resources/index/AssetBundleDatas.h"

namespace game::tool {

struct PackOptions {
    std::string content;
    std::string output;
    std::string version;
    /// A version already in `output`. Files that have not changed since stay in its folders.
    std::string previous = {};
    /// Folders deeper than this join the bundle above them.
    int depth = 99;
    /// Without `previous`, the list of versions starts here: a client takes only an index that lists its own minimum.
    std::string shipped = "1.0.0.0";
};

/// Throws, before it writes anything, for two equal file names in one bundle and for a cycle of dependencies.
Ref<AssetBundleDatas> Pack(const PackOptions& options);

/// The form in which bundles and the index are delivered.
Bytes CompressLzma(ByteView plain);
/// Writes the delivered form of one file into its version's folder, and gives the record its checksum and size.
void Deliver(AssetBundleData& record, ByteView file, const std::string& output);
void DeliverIndex(const AssetBundleDatas& index, const std::string& output);

} // namespace game::tool
