#include "shell/channels/sorvel/PlatformSorvelClientLogic.h"

#include "base/Log.h"
#include "records/platform/Remote.h"
#include "shell/channels/IMoneyBalance.h"
#include "shell/channels/sorvel/SorvelLogin.h"

namespace game {

void PlatformSorvelClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&PlatformSorvelClientLogic::SetPayCallBackUrl>(platform::IPlatformSorvelClient::SetPayCallBackUrl);
}

void PlatformSorvelClientLogic::Load() {
    moneyLogic = FindPlayerLogic<IMoneyBalance>();
    if (!moneyLogic && SorvelLogin::Current())
        MyLog::LogError("PlatformSorvelClientLogic Load moneyLogic == null");
}

void PlatformSorvelClientLogic::OnLogin() {
    // A failure of the native side must not keep the later logics from logging in.
    if (const Ref<SorvelLogin> login = SorvelLogin::Current())
        RunGuarded("Sorvel SetServerRoleInfo", [&] { login->SetServerRoleInfo(); });
}

} // namespace game
