#include "social/home/MainSceneLogic.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "social/mail/api/IMailClientLogic.h"
#include "social/offline_report/api/IOffLineReportClientLogic.h"
#include "social/system_open/api/ISystemOpenLogic.h"

namespace game::home {

void MainSceneLogic::OnStart() {
    moneyLogic = GetPlayerLogic<money::IMoneyLogic>();
    mailLogic = GetPlayerLogic<mail::IMailClientLogic>();
    mainLineLogic = GetPlayerLogic<main_line::IMainLineLogic>();
    systemOpenLogic = GetPlayerLogic<system_open::ISystemOpenClinetLogic>();
    activityLogic = GetPlayerLogic<activity::IActivityClientLogic>();
    offlineReportLogic = GetPlayerLogic<offline_report::IOffLineReportClientLogic>();
    shopLogic = GetPlayerLogic<shop::IShopClientLogic>();
    playerUserLogic = GetPlayerLogic<profile::IPlayerUserLogic>();
}

} // namespace game::home
