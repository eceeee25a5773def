/*
 * Fills the caller's PublicSerializer by handing it to the registration function of one records
 * folder after another. Nothing is kept here between calls; the result lies entirely in the model.
 */
#include "records/Records.h"

#include "records/FeatureRecords.h"

namespace game {

// Nothing is caught here: if one call throws, the folders after it are not registered and the
// model keeps what was added before.
void RegisterRecords(PublicSerializer& model) {
    RegisterCommonRecords(model);
    RegisterServicesRecords(model);
    RegisterPlayerRecords(model);
    RegisterLoginRecords(model);
    RegisterRewardRecords(model);

    RegisterBattleRecords(model);
    RegisterSkillRecords(model);
    RegisterActionRecords(model);
    RegisterImpactRecords(model);

    // A folder whose function is declared but not called here still compiles and links, so its
    // absence shows only when its records are needed at run time.
    RegisterActivityRecords(model);
    RegisterActivityStageRecords(model);
    RegisterAppointmentRecords(model);
    RegisterArenaRecords(model);
    RegisterBackpackRecords(model);
    RegisterChallengeRecords(model);
    RegisterChatRecords(model);
    RegisterImRecords(model);
    RegisterCityWalkRecords(model);
    RegisterConsumeRebateRecords(model);
    RegisterDivinationRecords(model);
    RegisterDropRecords(model);
    RegisterDungeonRecords(model);
    RegisterExploreRecords(model);
    RegisterFactorRecords(model);
    RegisterFriendsRecords(model);
    RegisterGiftCodeRecords(model);
    RegisterGrowthFundRecords(model);
    RegisterGrowthTargetRecords(model);
    RegisterGuildRecords(model);
    RegisterHeroRecords(model);
    RegisterHeroCommentRecords(model);
    RegisterHolyMarkRecords(model);
    RegisterKeepsakeRecords(model);
    RegisterLevelRewardRecords(model);
    RegisterMailRecords(model);
    RegisterMainLineRecords(model);
    RegisterMissionRecords(model);
    RegisterMoneyRecords(model);
    RegisterOfflineReportRecords(model);
    RegisterOracleRecords(model);
    RegisterPayRecords(model);
    RegisterPayShopRecords(model);
    RegisterPersonalityRecords(model);
    RegisterPlatformRecords(model);
    RegisterPlotRecords(model);
    RegisterPopupGiftRecords(model);
    RegisterPowerRankingRecords(model);
    RegisterPrivilegeRecords(model);
    RegisterProfileRecords(model);
    RegisterPushRecords(model);
    RegisterRiftRecords(model);
    RegisterRiskMissionRecords(model);
    RegisterSevenDayDiscountRecords(model);
    RegisterSevenDayMissionRecords(model);
    RegisterShopRecords(model);
    RegisterSignInRecords(model);
    RegisterStatisticsRecords(model);
    RegisterSummonRecords(model);
    RegisterSystemOpenRecords(model);
    RegisterTeamRecords(model);
    RegisterTowerRecords(model);
    RegisterTrialFieldRecords(model);
    RegisterWeaponRecords(model);
    // The guide, notice and talk folders, which do supply remote interfaces, have no call in this
    // list.
    RegisterWheelWarRecords(model);
}

} // namespace game
