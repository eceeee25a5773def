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
    moneyLogic = FindPlayerLogic<money::IMoneyLogic>();
    mailLogic = FindPlayerLogic<mail::IMailClientLogic>();
    mainLineLogic = FindPlayerLogic<main_line::IMainLineLogic>();
    systemOpenLogic = FindPlayerLogic<system_open::ISystemOpenClinetLogic>();
    activityLogic = FindPlayerLogic<activity::IActivityClientLogic>();
    offlineReportLogic = FindPlayerLogic<offline_report::IOffLineReportClientLogic>();
    shopLogic = FindPlayerLogic<shop::IShopClientLogic>();
    playerUserLogic = FindPlayerLogic<profile::IPlayerUserLogic>();
}

} // namespace game::home
