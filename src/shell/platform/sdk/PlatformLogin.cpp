/*
 * Keeps the login state that channels share: the parameters to send and the login service's
 * answer.
 */
#include "shell/platform/sdk/PlatformLogin.h"

#include "records/login/LoginData.h"
#include "resources/config/ClientLocalUtil.h"

namespace game {

bool PlatformLogin::HasAccount() const {
    return loginData && !loginData->account.empty();
}

void PlatformLogin::OnGameLogin(const Ref<LoginData_V1>& data) {
    if (data)
        loginData = data;
}

void PlatformLogin::ClearAccount() {
    loginData = nullptr;
    onClearAccount.Raise();
}

void PlatformLogin::Reset() {
    // Parameters that were never filled stay empty, as Set would add the two keys.
    if (!loginParams.IsEmpty()) {
        loginParams.Set(AccountParam, "");
        loginParams.Set(TokenParam, "");
    }
    // Blanks the shared object itself, so others still holding it lose the account too.
    if (loginData)
        loginData->account = "";
    ClearAccount();
}

// Stores the permission flag, then goes straight on to the login.
void PlatformLogin::InitCallBack(const std::string&) {
    ClientLocalUtil::SetBool(LocalCost::permission, true);
    Login();
}

LoginData_V1& PlatformLogin::EnsureLoginData() {
    if (!loginData)
        loginData = New<LoginData_V1>();
    return *loginData;
}

} // namespace game
