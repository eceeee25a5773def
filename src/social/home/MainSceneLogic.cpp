/*
 * Looks up the logics of other features when the player starts and stores them in the fields
 * inherited from IMainSceneLogic, where the hub's windows read them. The fields are weak, so they
 * do not keep a logic alive, and a reader must check for null. That interface only
 * forward-declares the types, so their headers are included here.
 */
#include "social/home/MainSceneLogic.h"

#include "battle/team/api/ITeamLogic.h"
#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/activity/api/ITimedOffers.h"
#include "economy/growth_fund/api/IGrowFundLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/pay_shop/api/IPayShopClientLogic.h"
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "heroes/personality/api/IGodGridLogic.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "social/mail/api/IMailClientLogic.h"
#include "social/offline_report/api/IOffLineReportClientLogic.h"
#include "social/system_open/api/ISystemOpenLogic.h"

namespace game::home {

// A logic that the player lacks leaves its field null.
void MainSceneLogic::OnStart() {
    // The base class finishes its own start before the lookups begin.
    PlayerLogicPublicSingleton<MainSceneLogic>::OnStart();
    // Each lookup goes by interface type and stands alone, so their order does not matter. A field
    // added to IMainSceneLogic needs its own line here, or it stays null for its readers.
    teamLogic = FindPlayerLogic<team::ITeamLogic>();
    moneyLogic = FindPlayerLogic<money::IMoneyLogic>();
    mailLogic = FindPlayerLogic<mail::IMailClientLogic>();
    mainLineLogic = FindPlayerLogic<main_line::IMainLineLogic>();
    systemOpenLogic = FindPlayerLogic<system_open::ISystemOpenClinetLogic>();
    activityLogic = FindPlayerLogic<activity::IActivityClientLogic>();
    offlineReportLogic = FindPlayerLogic<offline_report::IOffLineReportClientLogic>();
    privilegeLogic = FindPlayerLogic<privilege::IPrivilegeClientLogic>();
    shopLogic = FindPlayerLogic<shop::IShopClientLogic>();
    payShopLogic = FindPlayerLogic<pay_shop::IPayShopClientLogic>();
    ejectGiftLogic = FindPlayerLogic<activity::IEjectGiftClientLogic>();
    wheelWarClientLogic = FindPlayerLogic<wheel_war::IWheelWarClientLogic>();
    godGridLogic = FindPlayerLogic<personality::IGodGridLogic>();
    playerUserLogic = FindPlayerLogic<profile::IPlayerUserLogic>();
    growFundLogic = FindPlayerLogic<growth_fund::IGrowFundLogic>();
    oracleLogic = FindPlayerLogic<oracle::IOracleLogic>();
}

} // namespace game::home
