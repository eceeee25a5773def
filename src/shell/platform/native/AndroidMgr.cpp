/*
 * Finds native classes and objects and calls their methods. The handles used often are fetched on
 * first request and kept in the singleton; one that was not found stays null, so the next request
 * searches again. Both forms of SafeCall run through GuardedCall, which does the catching and
 * logging in one place.
 */
#include "shell/platform/native/AndroidMgr.h"

#include "base/Text.h"
#include "framework/log/MyLog.h"

namespace game {

Ref<AndroidMgr> AndroidMgr::ChackOrCreate() {
    const Ref<AndroidMgr> existing = singleton();
    return existing ? existing : New<AndroidMgr>();
}

Ref<NativeObject> AndroidMgr::CurrentActivity() {
    if (!activity)
        activity = GetAndroidObject(PlayerClassName, "currentActivity");
    return activity;
}

Ref<NativeObject> AndroidMgr::LoginSDKMainMgr() {
    if (!mainMgr)
        mainMgr = GetAndroidClass(LOGIN_SDK_MGR_NAME);
    return mainMgr;
}

Ref<NativeObject> AndroidMgr::ActivityPlayer() {
    if (!player)
        player = GetAndroidClass(PlayerClassName);
    return player;
}

// Takes two steps, first the manager class and then its GetSdk. While the class is missing the
// result is null and nothing is called. GetSdk runs without a guard here, so a caller must be
// ready for an exception; the member then stays null and the next request tries again.
Ref<NativeObject> AndroidMgr::AndroidSdk() {
    if (!sdk)
        if (const Ref<NativeObject> manager = LoginSDKMainMgr())
            sdk = manager->Call("GetSdk").Get<Ref<NativeObject>>();
    return sdk;
}

Ref<NativeObject> AndroidMgr::GetAndroidClass(const std::string& packname) {
    try {
        const Ref<NativeObject> found = NativeBridge::Get().FindClass(packname);
        MyLog::Log("GetAndroidClass Class : " + packname);
        return found;
    } catch (const std::exception& error) {
        MyLog::LogError("GetAndroidClass name={0},msg={1}", packname, error.what());
        return nullptr;
    }
}

Ref<NativeObject> AndroidMgr::GetAndroidObject(const std::string& packname, const std::string& objname) {
    const Ref<NativeObject> owner = GetAndroidClass(packname);
    // GetAndroidClass has already logged why the class is missing, so null is passed on without a
    // second line.
    if (!owner)
        return nullptr;
    MyLog::Log("GetAndroidObject packname={0},objName={1}", packname, objname);
    MyLog::Log("GetAndroidObject name={0},objName={1}", packname, objname);
    try {
        return owner->Field(objname).Get<Ref<NativeObject>>();
    } catch (const std::exception& error) {
        MyLog::LogError("GetAndroidObject name={0},objname={1},msg={2}", packname, objname, error.what());
        return nullptr;
    }
}

bool AndroidMgr::SafeCall(const Ref<NativeObject>& target, const std::string& fun, const List<Value>& args) {
    // The result is dropped: this form reports only whether the call went through, so a method
    // that returns null or false still counts as true.
    return GuardedCall(target, fun, args, [](const Value&) {});
}

// The taker runs inside the try, so an exception while converting the result is handled like a
// failed call, and the templated SafeCall keeps its default. A null result skips the taker but
// still returns true: with a default of 0, a result of 7 gives 7 and a null result gives 0.
bool AndroidMgr::GuardedCall(const Ref<NativeObject>& target, const std::string& fun, const List<Value>& args,
                             const std::function<void(const Value&)>& takeResult) {
    // A missing target is not logged, so callers can pass on a handle that was not found without
    // checking it.
    if (!target)
        return false;
    try {
        if (const Value result = target->Call(fun, args); !result.IsNull())
            takeResult(result);
        return true;
    } catch (const std::exception& error) {
        List<std::string> texts;
        for (const Value& argument : args)
            texts.Add(argument.ToString());
        MyLog::LogError("call {0}.{1}({2}) error:{3}", target, fun, Join(",", texts), error);
        return false;
    }
}

} // namespace game
