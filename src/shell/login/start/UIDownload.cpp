/*
 * Brings resources up to date in two stages and reports to the login plugin. CheckLocalData loads
 * the bundled configuration and unpacks its bundles if their version is not the installed one.
 * CheckDownload then acts on the version answer; for new resources it makes a DownloadMgr, whose
 * events lead through the player's consent to the transfer and its end. OnUpdate drives that
 * manager for as long as it is held. Both stages draw on the same GameDownload widget, which must
 * be loaded before either of them shows progress.
 */
#include "shell/login/start/UIDownload.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/text/StringExt.h"
#include "framework/threads/MainThreadLogic.h"
#include "resources/config/ClientLocalUtil.h"
#include "resources/config/GameConfig.h"
#include "resources/config/PersonalFile.h"
#include "resources/download/DownloadMgr.h"
#include "resources/sets/ResourceMgr.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/login/LoginPlugin.h"
#include "shell/login/ServiceRequests.h"
#include "shell/login/start/GameDownload.h"
#include "shell/main/GameMain.h"
#include "shell/patches/NativeMgr.h"
#include "shell/platform/device/SystemUtil.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game {
namespace {

// Rows of the message table.
constexpr int NewProgram = 2;
constexpr int NewResources = 6;
constexpr int FirstResources = 28;
constexpr int RestartNeeded = 50;

bool IsInstalled(const std::string& version) {
    return version == GameMain::personalData().mVersion.str();
}

// Accepts a single path component: "1.2.3" passes, while "..", "a/b" and "C:x" are refused.
bool IsPlainFolderName(std::string_view name) {
    // The character is taken as unsigned, since bytes above 127 can be negative as plain char and
    // would then count as control characters.
    const auto isOdd = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isOdd);
}

std::string TimeNeeded(const DownloadMgr& download) {
    // A speed below 1 would mean a division by zero or a meaningless time, so dashes are shown
    // instead.
    if (download.speed < 1)
        return "--";
    // Fractions are cut off: 50,000,000 bytes at 4,000,000 a second give 12 seconds.
    const int64_t seconds = std::max<int64_t>(download.TotolDownloadSize / download.speed, 1); // 0 has no text
    return TransTimeUtils::TransTimeSecondToString(seconds, TIME_FMT::SHOW_MAX_ONE, false);
}

} // namespace

void UIDownload::Describe(Class<UIDownload>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UIDownload::root>();
}

void UIDownload::OnUpdate() {
    if (downloadMgr)
        downloadMgr->Update();
}

void UIDownload::OnDestroy() {
    // Stops the transfer first, so that it does not outlive the widget that drives it.
    StopDownload();
    UIItemWidget::OnDestroy();
}

void UIDownload::LoadGameDownload() {
    if (!uidownLoad)
        uidownLoad =
            ResourceMgr::singleton()->AddGameInstanceAsSubObject(GameDownload::Resource, root)->Get<GameDownload>();
}

void UIDownload::UnloadGameDownload() {
    // The member is cleared before the deletion, so a repeated call deletes nothing and just
    // raises the storage event again.
    if (const Ref<GameDownload> widget = std::exchange(uidownLoad, nullptr))
        DeleteInstance(widget->node(), true);
    OnStorageShort.Raise(0);
}

void UIDownload::ShowProgress(bool show) {
    if (uidownLoad)
        uidownLoad->ShowProgress(show);
}

void UIDownload::CheckLocalData() {
    ShowProgress(false);
    nativeMgr = New<NativeMgr>();
    nativeMgr->OnEnd.Add(this, [] { LoginPlugin::singleton()->SetLoginState(LoginState::CheckDownloading); });
    nativeMgr->OnloadLocalConfigEnd.Add<&UIDownload::OnLocalConfig>(this);
    // Started last, so that both listeners are in place even if the routine reports at once.
    GameMain::singleton()->StartRoutine(nativeMgr->LoadConfig());
}

void UIDownload::OnLocalConfig(const std::string& version, const Index& allFileData, const Bundles& allBundles) {
    // This state makes GameStartUI load the widget that UncompressLocalData uses without a check,
    // so it must be set before that step runs. Without bundles the step returns before it needs
    // the widget.
    if (!allBundles.IsEmpty())
        LoginPlugin::singleton()->SetLoginState(LoginState::Uncompressing);
    MainThreadLogic::singleton()->AddRun(
        Bind(this, [=, this] { UncompressLocalData(version, allFileData, allBundles); }));
}

void UIDownload::UncompressLocalData(const std::string& version, const Index& allFileData, const Bundles& allBundles) {
    if (IsInstalled(version) || allBundles.IsEmpty())
        return nativeMgr->LoadEnd();
    // The total is a number of bundles, not of bytes.
    nativeMgr->TotolFileSize = allBundles.Count();
    uidownLoad->ShowProgress(true);
    uidownLoad->SetSliderV(0);
    const auto showProgress = [this] { uidownLoad->SetProgress(nativeMgr->fileSize(), nativeMgr->TotolFileSize); };
    StartRoutine(nativeMgr->StartUncompressLocalBundles(version, allFileData, allBundles));
    StartRoutine(nativeMgr->WaitUncompressLocal(version, allFileData, Bind(this, showProgress)));
}

bool UIDownload::CheckDownload(const Ref<GetVersionData>& data) {
    ShowProgress(false);
    // While a manager is held, a further answer is logged and refused. Replacing the manager would
    // drop a transfer without stopping it.
    if (!data || downloadMgr) {
        MyLog::LogError(data ? "CheckDoowload downloadMgr!=null" : "CheckDoowload data==null");
        return false;
    }
    const DownLoadData& offer = *data->downloadData;
    const Ref<LoginPlugin> login = LoginPlugin::singleton();
    const bool useLocal = data->result == VersionCheckResult::UseLocal;

    // Tested first, so that a new program takes precedence even when the installed resources match
    // the offer.
    if (data->result == VersionCheckResult::NewExeDownload) {
        OfferProgram(offer.exeVersion, offer.exeUrl);
    } else if (IsInstalled(offer.resVersion) || (useLocal && IsInstalled(""))) {
        // Later, so that every listener hears of the present state first.
        MainThreadLogic::singleton()->AddRun(Bind<&LoginPlugin::OnDownloadEnd>(login.get()));
    } else if (useLocal) {
        PersonalFile::singleton()->ResetPersonalFile();
        GameMain::singleton()->ReLogin(false);
    } else if (data->result == VersionCheckResult::NewResDownload) {
        return DownloadConfig(offer);
    }
    return false;
}

// The strings are taken by value, because the coroutine waits for the player and may outlast the
// data that the caller read them from.
Task<> UIDownload::OfferProgram(std::string version, std::string url) {
    MyLog::LogError("CheckDoowload down");
    const bool accepted = co_await Confirm(NewProgram, version);
    if (accepted)
        Device::Current().OpenAddress(url);
    MyLog::LogError(accepted ? "CheckDoowload click ok" : "CheckDoowload  click cancel");
    // Reached after either answer: declining a new program does not lead on into the login.
    Engine::Current().Quit();
}

bool UIDownload::DownloadConfig(const DownLoadData& offer) {
    const Ref<LoginPlugin> login = LoginPlugin::singleton();
    // The version comes from the service's answer, so it is tested before a manager is made. A
    // refusal therefore leaves downloadMgr null, and a later answer can still start a download.
    if (!IsPlainFolderName(offer.resVersion)) {
        MyLog::LogError("CheckDoowload resVersion is no folder name: {0}", LogQuote(offer.resVersion));
        login->OnDownloadError();
        return false;
    }
    downloadMgr = New<DownloadMgr>();
    // All listeners are added before DownloadConfig is called, so that an early result or failure
    // is not missed.
    downloadMgr->OnEnd.Add<&UIDownload::OnDownloadFinished>(this);
    downloadMgr->OnDownloadError.Add<&LoginPlugin::OnDownloadError>(login);
    downloadMgr->OnDownloadConfigEnd.Add<&UIDownload::OfferDownload>(this);
    downloadMgr->OnStorageShort.Add(this, [this](int64_t lacking) { OnStorageShort.Raise(lacking); });
    downloadMgr->DownloadConfig(offer.resUrl, GameConfig::Current().BigVersionName, offer.resVersion);
    return true;
}

Task<> UIDownload::OfferDownload(std::string version, Index allFileData, Bundles bundles) {
    // With nothing to fetch, the player is not asked, and DownloadResources runs directly.
    if (const int64_t size = downloadMgr->TotolDownloadSize; size > 0) {
        // The flag reads as false until it has been stored, which selects the message for a first
        // download.
        const int message = ClientLocalUtil::GetBool(LocalCost::firstDownload, false) ? NewResources : FirstResources;
        if (!co_await Confirm(message, version, MathHalp::toSpaceString(size), TimeNeeded(*downloadMgr))) {
            StopDownload();
            co_return Engine::Current().Quit();
        }
        ServiceRequests::ReportDownload(ServiceRequests::DownloadStep::Accepted);
    }
    // Only the bundles marked for download are passed on, while allFileData goes along unfiltered.
    DownloadResources(version, allFileData, bundles.FindAll([](const auto& bundle) { return bundle->download; }));
}

void UIDownload::DownloadResources(const std::string& version, const Index& allFileData, const Bundles& bundles) {
    // StopDownload may have let the manager go while OfferDownload was waiting for the answer.
    if (!downloadMgr)
        return;
    uidownLoad->ShowProgress(true);
    uidownLoad->ShowSpeed(true);
    // With nothing to fetch the bar starts full, in line with Advance, which takes a total of 0 as
    // a share of 1.
    uidownLoad->SetSliderV(downloadMgr->TotolDownloadSize == 0 ? 1 : 0);
    const auto showProgress = [this] { uidownLoad->SetProgress(*downloadMgr); };
    const auto showSpeed = [this](float speed) { uidownLoad->SetSpeed(static_cast<int64_t>(speed)); };
    StartRoutine(downloadMgr->StartDownloadBundles(version, allFileData, bundles));
    StartRoutine(downloadMgr->WaitDownload(version, allFileData, Bind(this, showProgress), Bind(this, showSpeed)));
}

void UIDownload::OnDownloadFinished() {
    ServiceRequests::ReportDownload(ServiceRequests::DownloadStep::Finished);
    LoginPlugin::singleton()->DownLoadSuccess();
    if (downloadMgr->needRebootApp && !IsInstalled(""))
        RebootApp();
    else
        GameMain::singleton()->ReLogin(false);
}

Task<> UIDownload::RebootApp() {
    if (co_await ShowMessage(RestartNeeded)->Answer())
        SystemUtil::reboot_app();
}

void UIDownload::StopDownload() {
    // The member is emptied before Stop runs, so anything that Stop sets off finds no manager
    // here, and a second call does nothing.
    if (const Ref<DownloadMgr> download = std::exchange(downloadMgr, nullptr))
        download->Stop();
}

} // namespace game
