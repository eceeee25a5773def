#pragma once

#include "shell/platform/native/AndroidMgr.h"
#include "shell/platform/sdk/PlatformLogin.h"

namespace game {

/// What the channels with a native SDK share. A call on something that is missing does nothing.
namespace NativeSdk {

inline Ref<NativeObject> Activity() {
    return AndroidMgr::singleton()->CurrentActivity();
}

/// A method of the channel's SDK object.
inline void Call(const std::string& method, const List<Value>& args = {}) {
    AndroidMgr::SafeCall(AndroidMgr::singleton()->AndroidSdk(), method, args);
}

/// A static method of the manager that holds that object.
inline void CallManager(const std::string& method, const List<Value>& args) {
    AndroidMgr::SafeCall(AndroidMgr::singleton()->LoginSDKMainMgr(), method, args);
}

} // namespace NativeSdk

/// The login of such a channel. The login service's answer outlasts a logout.
class NativeLogin : public PlatformLogin {
public:
    void Init(bool isOpenLoginWay) override;
    void Login() override;
    void ClearAccount() override { Logout(); }

protected:
    /// The class whose "GetInstance" gives the SDK object.
    explicit NativeLogin(std::string sdkClassName) : sdkClassName(std::move(sdkClassName)) {}

private:
    const std::string sdkClassName;
};

} // namespace game
