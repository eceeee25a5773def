/*
 * Hands the channel's SDK object to the native manager before initialising it with the current
 * activity; a login then goes to the SDK object itself.
 */
#include "shell/channels/NativeSdk.h"

namespace game {

void NativeLogin::Init(bool) {
    const Ref<NativeObject> sdkClass = AndroidMgr::GetAndroidClass(sdkClassName);
    NativeSdk::CallManager("InitSdk", {AndroidMgr::SafeCall(Value(), sdkClass, "GetInstance")});
    SetInitValue();
    NativeSdk::CallManager("Init", {NativeSdk::Activity()});
}

void NativeLogin::Login() {
    EnsureLoginData();
    NativeSdk::Call("Login", {NativeSdk::Activity()});
}

} // namespace game
