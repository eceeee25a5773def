/*
 * Reads the table from identifier to path out of a JSON file, and writes such a file for tools.
 * Init moves the parsed table into the manager, where find_path looks identifiers up.
 */
#include "resources/tracking/AssetDataMgr.h"

#include "base/File.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "framework/files/FileSystem.h"
#include "framework/log/MyLog.h"

namespace game {

void AssetInfos::Describe(Class<AssetInfos>& c) {
    c.Field<&AssetInfos::t_id_to_Paths>();
}

void AssetInfos::Add(const std::string& t_id, const std::string& path) {
    // Repeating a pair is silent: adding "7" with "a" twice logs nothing, and then adding "7" with
    // "b" logs both paths and keeps "b".
    if (const std::string* old = t_id_to_Paths.Find(t_id); old && *old != path)
        MyLog::LogError(t_id + ",old path:" + *old + " , new path:" + path);
    t_id_to_Paths.Set(t_id, path);
}

void AssetDataMgr::Init() {
    const Bytes file = FileSystem::singleton()->LoadBytes(FileName);
    Ref<AssetInfos> infos;
    // infos stays null both when nothing was read and when parsing fails before the assignment, so
    // the one check below covers both.
    if (!file.empty())
        RunGuarded(FileName, [&] { infos = FromJson<Ref<AssetInfos>>(WithoutByteOrderMark(AsText(file))); });
    if (infos)
        paths = std::move(infos->t_id_to_Paths);
    else
        MyLog::LogWarning("AssetDataMgr.Init {0} error", FileName);
}

void AssetDataMgr::Save(const Ref<AssetInfos>& infos) {
    File::WriteText(Path::Combine(Device::Current().contentFolder, FileName), ToJson(infos));
}

} // namespace game
