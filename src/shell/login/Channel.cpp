/*
 * Asks FindSdk anew on each call, so nothing about the channel is kept here between calls. The
 * account and device forms of the log add their own fields and pass the event on to WriteLog,
 * which adds the channel's id and hands it to the engine's log.
 */
#include "shell/login/Channel.h"

#include "records/login/DevicesData.h"
#include "records/login/LoginData.h"
#include "shell/platform/PlatformClientPlugin.h"
#include "shell/platform/device/DeviceInfo.h"
#include "tables/rows/platform/Platform_Table.h"

namespace game::Channel {

Ref<PlatformLogin> Login() {
    return FindSdk()->LoginModel();
}

int Id() {
    return FindSdk()->platform->id;
}

bool HasLogic(PlatformLogicEnum logic) {
    return PlatformClientPlugin::HasLogic(Id(), logic);
}

// The fields come by value, so what the three functions add does not show in the caller's copy.
void WriteLog(const std::string& event, AnalyticsValues fields) {
    fields.Set("platformid", ToText(Id()));
    EngineLogMgr::singleton()->WriteLog(event, fields);
}

void WriteAccountLog(const std::string& event, AnalyticsValues fields) {
    if (const Ref<LoginData_V1> session = Login()->loginData)
        fields.Set("account", session->account.str());
    WriteLog(event, std::move(fields));
}

void WriteDeviceLog(const std::string& event, AnalyticsValues fields) {
    const Ref<DevicesData> device = DeviceInfo::GetDevice();
    fields.Set("cusdevices", device->cusdevice.str());
    fields.Set("devices", device->device.str());
    WriteLog(event, std::move(fields));
}

} // namespace game::Channel
