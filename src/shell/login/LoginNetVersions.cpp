// The gate's news of a newer program or newer resources.

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/log/MyLog.h"
#include "resources/config/GameConfig.h"
#include "resources/config/PersonalFile.h"
#include "resources/web/WebRequestResourceLoad.h"
#include "shell/login/LoginNet.h"
#include "shell/main/GameMain.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game {
namespace {

constexpr int NewVersion = 2;

// Versions are compared for equality, not for order: with 1.5 installed, an offer of 1.4 counts as
// new just as 1.6 does.
bool IsInstalled(const NullableString& resVersion) {
    return resVersion == GameMain::personalData().mVersion;
}

Ref<MessgeBoxRequest> NewVersionBox(const std::string& version, bool canCancel) {
    const auto box = New<MessgeBoxRequest>(NewVersion, canCancel)->ReplaceParams(version);
    box->keepAcrossScenes = true; // the home scene may be about to load
    return box;
}

} // namespace

void LoginNet::GetGameVersionCheckResult(const Ref<GetVersionData>& ret) {
    if (!ret)
        return MyLog::LogError("GetGameVersionCheckResult result ==null");
    const Ref<DownLoadData> offer = ret->downloadData;
    // The resource version is compared before the result is read, so an offer that names the
    // installed resources prompts nothing, whether it is for resources or for a program.
    if (!offer || IsInstalled(offer->resVersion))
        return;
    if (ret->result == VersionCheckResult::NewResDownload)
        PopRelogin(offer->resVersion);
    else if (ret->result == VersionCheckResult::NewExeDownload)
        PopExe(offer->exeVersion, offer->exeUrl);
}

void LoginNet::GameVersionUpdate(const Ref<ResDatas>& ret) {
    if (!ret || ret->resId != GameConfig::Current().resId || (ret->resData && IsInstalled(ret->resData->version)))
        return;
    // A program that has a version takes precedence, so news of both opens one box, not two.
    if (ret->exeData && !ret->exeData->version.empty())
        PopExe(ret->exeData->version, ret->exeData->url);
    else if (ret->resData)
        PopRelogin(ret->resData->version);
}

void LoginNet::UpdateWebResourceRoot(const std::string& url) {
    WebRequestResourceLoad::singleton()->WebDownloadRoot = url;
}

// Both strings are taken by value, since the coroutine is suspended at co_await and may outlive
// what its caller passed.
Task<> LoginNet::PopExe(std::string version, std::string url) {
    const Ref<MessgeBoxRequest> box = NewVersionBox(version, true);
    // The answer's task is taken before the box opens, so it is already waiting when the player
    // presses a button.
    const Task<bool> accepted = box->Answer();
    MessageBoxMgr::singleton()->Open(box);
    if (co_await accepted) {
        Device::Current().OpenAddress(url);
        MyLog::LogError("CheckDoowload click ok");
    } else {
        MyLog::LogError("CheckDoowload  click cancel");
        Engine::Current().Quit();
    }
}

void LoginNet::PopRelogin(const std::string& version) {
    // Unlike PopExe, this passes false for canCancel and handles OK alone, which leads to the
    // relogin.
    const Ref<MessgeBoxRequest> box = NewVersionBox(version, false);
    box->MessageBoxEvent.Add(this, [](eEvent result) {
        if (result == eEvent::eEventOK)
            GameMain::singleton()->ReLogin(true);
    });
    MessageBoxMgr::singleton()->Open(box);
}

} // namespace game
