/*
 * Declares one registration function per records folder, so that RegisterRecords can call them
 * without including the class tables. Each takes the PublicSerializer by reference and returns
 * nothing: what it adds stays in the caller's model. A new folder needs its definition, a
 * declaration here and a call in Records.cpp.
 */
#pragma once

// The parts of RegisterRecords. Each is defined in its folder's Records.cpp, beside the class tables.

namespace game {

// A forward declaration is enough for the references below; code that uses the model must include
// the full class.
class PublicSerializer;

// All these functions belong to namespace game itself, also for features whose classes have a
// nested namespace such as game::activity. A definition placed inside the nested namespace would
// be a different function, and the call to this one would fail to link.
void RegisterCommonRecords(PublicSerializer& model);
void RegisterServicesRecords(PublicSerializer& model);
void RegisterPlayerRecords(PublicSerializer& model);
void RegisterLoginRecords(PublicSerializer& model);
void RegisterRewardRecords(PublicSerializer& model);

void RegisterBattleRecords(PublicSerializer& model);
void RegisterSkillRecords(PublicSerializer& model);
void RegisterActionRecords(PublicSerializer& model);
void RegisterImpactRecords(PublicSerializer& model);

void RegisterActivityRecords(PublicSerializer& model);
// The function's name follows the folder's: RegisterActivityStageRecords goes with
// records/activity_stage, as RegisterCityWalkRecords does with records/city_walk.
void RegisterActivityStageRecords(PublicSerializer& model);
void RegisterAppointmentRecords(PublicSerializer& model);
void RegisterArenaRecords(PublicSerializer& model);
void RegisterBackpackRecords(PublicSerializer& model);
void RegisterChallengeRecords(PublicSerializer& model);
void RegisterChatRecords(PublicSerializer& model);
void RegisterImRecords(PublicSerializer& model);
void RegisterCityWalkRecords(PublicSerializer& model);
void RegisterConsumeRebateRecords(PublicSerializer& model);
void RegisterDivinationRecords(PublicSerializer& model);
void RegisterDropRecords(PublicSerializer& model);
void RegisterDungeonRecords(PublicSerializer& model);
void RegisterExploreRecords(PublicSerializer& model);
void RegisterFactorRecords(PublicSerializer& model);
void RegisterFriendsRecords(PublicSerializer& model);
void RegisterGiftCodeRecords(PublicSerializer& model);
void RegisterGrowthFundRecords(PublicSerializer& model);
void RegisterGrowthTargetRecords(PublicSerializer& model);
void RegisterGuildRecords(PublicSerializer& model);
void RegisterHeroRecords(PublicSerializer& model);
// Separate from RegisterHeroRecords, as hero_comment is a folder of its own beside hero.
void RegisterHeroCommentRecords(PublicSerializer& model);
void RegisterHolyMarkRecords(PublicSerializer& model);
void RegisterKeepsakeRecords(PublicSerializer& model);
void RegisterLevelRewardRecords(PublicSerializer& model);
void RegisterMailRecords(PublicSerializer& model);
void RegisterMainLineRecords(PublicSerializer& model);
void RegisterMissionRecords(PublicSerializer& model);
void RegisterMoneyRecords(PublicSerializer& model);
void RegisterOfflineReportRecords(PublicSerializer& model);
void RegisterOracleRecords(PublicSerializer& model);
void RegisterPayRecords(PublicSerializer& model);
void RegisterPayShopRecords(PublicSerializer& model);
void RegisterPersonalityRecords(PublicSerializer& model);
void RegisterPlatformRecords(PublicSerializer& model);
void RegisterPlotRecords(PublicSerializer& model);
void RegisterPopupGiftRecords(PublicSerializer& model);
void RegisterPowerRankingRecords(PublicSerializer& model);
void RegisterPrivilegeRecords(PublicSerializer& model);
void RegisterProfileRecords(PublicSerializer& model);
void RegisterPushRecords(PublicSerializer& model);
void RegisterRiftRecords(PublicSerializer& model);
void RegisterRiskMissionRecords(PublicSerializer& model);
void RegisterSevenDayDiscountRecords(PublicSerializer& model);
void RegisterSevenDayMissionRecords(PublicSerializer& model);
void RegisterShopRecords(PublicSerializer& model);
void RegisterSignInRecords(PublicSerializer& model);
void RegisterStatisticsRecords(PublicSerializer& model);
void RegisterSummonRecords(PublicSerializer& model);
void RegisterSystemOpenRecords(PublicSerializer& model);
void RegisterTeamRecords(PublicSerializer& model);
void RegisterTowerRecords(PublicSerializer& model);
void RegisterTrialFieldRecords(PublicSerializer& model);
void RegisterWeaponRecords(PublicSerializer& model);
// The declarations stand in the order of the calls in RegisterRecords, so the two lists can be
// compared line by line.
void RegisterWheelWarRecords(PublicSerializer& model);

} // namespace game
