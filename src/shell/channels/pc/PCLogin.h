#pragma once

#include "base/Task.h"
#include "shell/platform/sdk/PlatformLogin.h"

namespace game {

class ILoginPlugin;

/// Logs in with the stored account, which is made up at the first start. While the white list is on, the player has to
/// type one instead, and again at every further login of this run.
class PCLogin final : public PlatformLogin {
public:
    /// The preference that holds the account.
    static constexpr const char* AccountKey = "account";

    void Init(bool isOpenLoginWay) override { InitCallBack(""); }
    void SetInitValue() override {}
    void Login() override;
    void Logout() override {}
    void ChangeAccount() override;
    void ClearAccount() override;
    /// There is no native side to announce the login, so this does it.
    bool LoginCallBack(const std::string& param) override;

private:
    Task<> AskForAccount(Weak<ILoginPlugin> plugin);
    void LogInAs(const std::string& account);
    void OnChangeAccountUIConfirm(const std::string& account);
};

} // namespace game
