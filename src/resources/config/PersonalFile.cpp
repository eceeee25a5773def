/*
 * Keeps the record of installed resources and code, and decides at start-up whether the downloaded
 * resources can be used. LoadPersonalFile or CreateNewPersonalDataFile fills `personalData`, then
 * LoadBundleFileList compares it with the configuration. A record that cannot be honoured is
 * reset, which leads back to the shipped resources and code. ProcessDownloadEnd later records a
 * new version.
 */
#include "resources/config/PersonalFile.h"

#include "base/Class.h"
#include "base/File.h"
#include "base/Json.h"
#include "engine/device/Device.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/ClientLocalUtil.h"
#include "resources/config/GameConfig.h"
#include "resources/index/AssetBundleDatas.h"

namespace game {

void PersonalInfo::Describe(Class<PersonalInfo>& c) {
    c.Field<&PersonalInfo::mVersion>();
    c.Field<&PersonalInfo::mServerId>();
    c.Field<&PersonalInfo::BigVersionName>();
    c.Field<&PersonalInfo::dllBundlePath>();
    c.Field<&PersonalInfo::serverDownloadUrl>();
    c.Field<&PersonalInfo::mCodeVersion>();
    c.Field<&PersonalInfo::mCodeExeVersion>();
}

// A new record has server -1, whereas a file without that key gives 0.
PersonalInfo PersonalInfo::Initial() {
    return {.mVersion = "",
            .mServerId = -1,
            .BigVersionName = "",
            .dllBundlePath = "",
            .serverDownloadUrl = "http://127.0.0.1/httpserver/",
            .mCodeVersion = "",
            .mCodeExeVersion = ""};
}

// `path` is built from `folder`, so `folder` must stay declared first in the class.
PersonalFile::PersonalFile() : folder(Device::Current().dataFolder()), path(folder + "/PersonalData.txt") {}

void PersonalFile::LoadPersonalFile(std::string_view str) {
    // A "null" reads too, but it holds no record.
    std::optional<PersonalInfo> parsed = FromJson<std::optional<PersonalInfo>>(str);
    if (!parsed)
        Throw(ErrorKind::Format, "the personal file is no JSON object");
    personalData = std::move(*parsed);
}

void PersonalFile::CreateNewPersonalDataFile() {
    personalData = PersonalInfo::Initial();
    MyLog::Log("remove and will create " + path);
    ResetPersonalFile();
}

void PersonalFile::SavePersonalFile() {
    // Stamped at each save, because LoadBundleFileList compares it with the configured line at a
    // later start.
    personalData.BigVersionName = GameConfig::Current().BigVersionName;
    // On a full disk the game goes on with the record in memory; start-up has told the player.
    try {
        File::WriteText(path, ToJson(personalData));
    } catch (const Error& error) {
        MyLog::LogWarning("PersonalData.txt is not saved: {0}", error.message());
    }
}

void PersonalFile::ResetPersonalFile() {
    personalData.mVersion = "";
    ResetCodeFile();
    SavePersonalFile();
}

// CheckCode relies on the save that ProcessDownloadEnd makes afterwards.
void PersonalFile::ResetCodeFile() {
    personalData.mCodeVersion = "";
    personalData.mCodeExeVersion = "";
    File::Remove(folder + "/code");
    File::Remove(folder + "/metadata");
}

bool PersonalFile::LoadBundleFileList() {
    const std::string& line = GameConfig::Current().BigVersionName;
    const Ref<_ResourceMgr> resources = _ResourceMgr::singleton();
    resources->SetBigVersionName(line);
    // An empty line in the record means nothing was saved before, so there is nothing to compare.
    // With "alpha" recorded and "beta" configured, the bundles are removed and the save stamps
    // "beta", so the next start passes this test.
    if (!personalData.BigVersionName.empty() && personalData.BigVersionName != line) {
        Directory::Remove(resources->bundleRootPath());
        SavePersonalFile();
        return false;
    }
    if (personalData.mVersion.empty())
        MyLog::Log("Use resources in exe pakage");
    else
        UseInstalledVersion();
    return true;
}

void PersonalFile::UseInstalledVersion() {
    const Ref<_ResourceMgr> resources = _ResourceMgr::singleton();
    const std::string version = personalData.mVersion;
    const std::string listPath = resources->ProductBundlePathByVersion(version) + AssetBundleDatas::cAllFileListName;

    Ref<AssetBundleDatas> list;
    try {
        if (File::Exists(listPath))
            list = AssetBundleDatas::FromXml(File::ReadText(listPath));
        else
            MyLog::LogError("Use resources not find:" + LogQuote(listPath));
    } catch (const Error& error) {
        MyLog::LogError("Use resources can't read:{0},{1}", LogQuote(listPath), LogQuote(error));
    }
    // A list that is missing and one that cannot be read end the same way: back to the shipped
    // resources.
    if (!list)
        return ResetPersonalFile();

    const std::string& minVersion = GameConfig::Current().MinResourceVersion;
    const int oldestAllowed = list->GetVertionIndex(minVersion);
    // With the minimum at index 2, an installed version at index 1 is reset and one at index 2 is
    // kept. A minimum that gets a negative index also resets, since nothing can then be compared
    // with it.
    if (oldestAllowed < 0 || list->GetVertionIndex(version) < oldestAllowed) {
        MyLog::LogError("CurResVersion too lower ,will use exe res init , curVertion:{0},minVersion:{1}",
                        LogQuote(version), LogQuote(minVersion));
        return ResetPersonalFile();
    }
    resources->Init(*list);
    MyLog::Log("Use Resource in download Path :" + LogQuote(listPath));
}

// The event comes before the save, so what its listeners change in the record is written with the
// new version.
void PersonalFile::ProcessDownloadEnd(const std::string& version, bool updateCode) {
    personalData.mVersion = version;
    if (updateCode)
        onCodeUpdated.Raise();
    SavePersonalFile();
    ClientLocalUtil::SetBool(LocalCost::firstDownload, true);
}

} // namespace game
