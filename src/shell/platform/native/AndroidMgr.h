#pragma once

#include "base/Class.h"
#include "framework/Singleton.h"
#include "shell/platform/native/NativeBridge.h"

namespace game {

/// Finds native classes and objects, keeps the few that every channel needs, and calls them without letting a failure
/// escape. A handle that is missing is null, and is looked for again at its next use.
class AndroidMgr final : public Singleton<AndroidMgr> {
public:
    static constexpr const char* LOGIN_SDK_MGR_NAME = "Ovix.com.loginsdk.LoginSDKMainMgr";
    /// The host's class whose static field "currentActivity" is the running activity.
    static constexpr const char* PlayerClassName = "Ovix.com.host.Player";

    static Ref<AndroidMgr> ChackOrCreate();

    Ref<NativeObject> CurrentActivity();
    Ref<NativeObject> LoginSDKMainMgr();
    Ref<NativeObject> ActivityPlayer();
    /// The channel's SDK object, once the channel has handed it over. A failure to fetch it is thrown.
    Ref<NativeObject> AndroidSdk();

    // Null after a logged failure.
    static Ref<NativeObject> GetAndroidClass(const std::string& packname);
    static Ref<NativeObject> GetAndroidObject(const std::string& packname, const std::string& objname);

    /// False for a missing target, and after a logged failure.
    static bool SafeCall(const Ref<NativeObject>& target, const std::string& fun, const List<Value>& args = {});
    /// `defaultV` in those cases, and for a null result.
    template <class T>
    static T SafeCall(T defaultV, const Ref<NativeObject>& target, const std::string& fun,
                      const List<Value>& args = {}) {
        GuardedCall(target, fun, args, [&](const Value& result) { defaultV = result.Get<T>(); });
        return defaultV;
    }

private:
    static bool GuardedCall(const Ref<NativeObject>& target, const std::string& fun, const List<Value>& args,
                            const std::function<void(const Value&)>& takeResult);

    Ref<NativeObject> mainMgr;
    Ref<NativeObject> player;
    Ref<NativeObject> activity;
    Ref<NativeObject> sdk;
};

} // namespace game
