#pragma once

// The publishing channel in use, as the login needs it. All of these throw while FindSdk gives none.

#include "shell/platform/PlatformMgrClient.h"
#include "shell/platform/analytics/EngineLogMgr.h"
#include "shell/platform/sdk/PlatformLogin.h"

namespace game {

enum class PlatformLogicEnum;

namespace Channel {

Ref<PlatformLogin> Login();
/// Of its row in the platform table.
int Id();
bool HasLogic(PlatformLogicEnum logic);

// An analytics event with the channel's id: alone, with the account once there is one, and with the device's two ids.
void WriteLog(const std::string& event, AnalyticsValues fields = {});
void WriteAccountLog(const std::string& event, AnalyticsValues fields = {});
void WriteDeviceLog(const std::string& event, AnalyticsValues fields = {});

} // namespace Channel
} // namespace game
