#pragma once

#include "base/Dict.h"
#include "framework/Singleton.h"

#include <string>

namespace game {

/// How an asset is found again after it was unloaded. Either part may be unknown.
struct PathDetail {
    bool validata_path() const { return !path.empty(); }
    bool validata_t_id() const { return !t_id.empty(); }
    std::string ToString() const { return path + ", t_id:" + t_id; }
    bool operator==(const PathDetail&) const = default;

    std::string path; // may have an extension
    std::string t_id; // opaque; the parts of one file share it
};

/// The content of the index file.
struct AssetInfos final : Object {
    static void Describe(Class<AssetInfos>& c);

    /// The last path wins; a conflict is logged.
    void Add(const std::string& t_id, const std::string& path);

    Dict<std::string, std::string> t_id_to_Paths;
};

/// The index from an asset's identifier to its path.
class AssetDataMgr final : public Singleton<AssetDataMgr> {
public:
    static constexpr const char* FileName = "RefrenceAssets/AssetDatas.bytes";

    /// A file that is missing or wrong leaves the index empty, with a warning.
    void Init();
    /// Empty for an unknown identifier.
    std::string find_path(const std::string& t_id) const { return paths.Get(t_id); }

    /// For tools: writes the index into the content folder.
    static void Save(const Ref<AssetInfos>& infos);

private:
    Dict<std::string, std::string> paths;
};

} // namespace game
