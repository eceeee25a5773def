/*
 * Puts together the description of the device that the servers receive. GetDevice fills one record
 * from the engine's device service, the stored preferences, the game configuration and, under the
 * Sorvel SDK, a native tool class. The installation id is drawn once and read from the preferences
 * from then on.
 */
#include "shell/platform/device/DeviceInfo.h"

#include "base/GuidSource.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/math/Vector.h"
#include "engine/scene/Engine.h"
#include "framework/log/MyLog.h"
#include "records/login/DevicesData.h"
#include "resources/config/GameConfig.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/platform/native/AndroidMgr.h"

namespace game::DeviceInfo {

namespace {

// Calls a static method of the tool class. Finding the class is inside the try as well, so a
// system without a native host also ends in the catch, with a log line and an empty text.
std::string AskIdTool(const std::string& method, const List<Value>& args = {}) {
    try {
        const Ref<NativeObject> tool = NativeBridge::Get().FindClass("Ovix.com.Sorvelsdk.AndroidIdTool");
        return tool->Call(method, args).GetOr<std::string>();
    } catch (const std::exception& error) {
        MyLog::LogError("GameMain {0} e={1}", method, error);
        return {};
    }
}

} // namespace

Ref<DevicesData> GetDevice() {
    const SystemInfo system = Device::ReadSystemInfo();
    const Vector2 screen = Engine::Current().screenSize();

    const Ref<DevicesData> data = New<DevicesData>();
    data->device = Device::Current().UniqueId();
    data->cusdevice = GetEquipmentId();
    // A host exists only where a mobile port supplied one, so its presence tells a phone from a
    // desktop.
    data->type = NativeBridge::Get().host ? "Handheld" : "Desktop";
    data->model = system.model;
    data->osVersion = system.operatingSystem;
    data->platform = GetPlatform();
    // Width comes first: a screen of 1920 by 1080 is sent as 1920*1080.
    data->resolution = Format("{0}*{1}", screen.x, screen.y);
    data->network = GetNetWork();
    data->cusVersion = GameConfig::Current().ExeVersion;
    // FindSdk gives null until a channel has been created, so a record made before that lacks
    // these three values. Asking under another SDK would only add failures to the log.
    if (const Ref<PlatformSDK> sdk = FindSdk(); sdk && sdk->GetPlatformType() == PlatformType::Sorvel) {
        data->gaID = GetGaID();
        data->channelid = GetCurrChannel();
        data->subchannelid = GetSubChannel();
    }
    return data;
}

std::string GetEquipmentId() {
    const Preferences& preferences = Preferences::Current();
    return preferences.HasKey(EQUIPMENT_ID) ? preferences.GetString(EQUIPMENT_ID) : SetEquipmentId();
}

std::string SetEquipmentId() {
    Preferences& preferences = Preferences::Current();
    // Protects the stored id: drawing again would make the same installation look like a new one.
    // GetEquipmentId checks the key first, so it does not pass this empty result on.
    if (preferences.HasKey(EQUIPMENT_ID))
        return {};
    const std::string id = GuidSource::FromDevice().ToString(); // kept for good, so drawn whole from the device
    preferences.SetString(EQUIPMENT_ID, id);
    return id;
}

// Decided at compile time. The iOS test has to stand before the one for __APPLE__, which Apple's
// compilers define for iOS too; in the other order an iPhone would report mac.
std::string GetPlatform() {
#if defined(__ANDROID__)
    return "android";
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return "ios";
#elif defined(__APPLE__)
    return "mac";
#elif defined(_WIN32)
    return "windows";
#else
    return "";
#endif
}

std::string GetNetWork() {
    // Mobile data is asked about first, because HasNetwork does not tell the kinds apart. Any
    // mobile connection counts as 4G and any other network as wifi, a desktop's cable included.
    if (const Ref<INativeHost> host = NativeBridge::Get().host; host && host->IsOnMobileData())
        return "4G";
    return Device::HasNetwork() ? "wifi" : "";
}

std::string GetGaID() {
    return AskIdTool("GetGaID", {AndroidMgr::singleton()->CurrentActivity()});
}

std::string GetCurrChannel() {
    return AskIdTool("GetCurrChannel");
}

std::string GetSubChannel() {
    return AskIdTool("GetSubChannel");
}

} // namespace game::DeviceInfo
