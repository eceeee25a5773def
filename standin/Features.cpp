/*
 * Equips a GameServer with its features by adding one class for each. The classes work together
 * through the server: one fetches another by type with server.Get, as ActivityStageAnswers does
 * with ActivityAnswers. The place for a new line therefore follows from the server.Get calls in
 * its class, which name the features that belong above it.
 */
#include "standin/activity/ActivityAnswers.h"
#include "standin/activity_stage/ActivityStageAnswers.h"
#include "standin/arena/ArenaAnswers.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/chat/ChatAnswers.h"
#include "standin/city_walk/CityWalkAnswers.h"
#include "standin/consume_rebate/ConsumeRebateAnswers.h"
#include "standin/dispatch/AppointMissionAnswers.h"
#include "standin/divination/DivineAnswers.h"
#include "standin/dungeon/DungeonAnswers.h"
#include "standin/explore/ExploreAnswers.h"
#include "standin/factor/FactorAnswers.h"
#include "standin/friends/FriendAnswers.h"
#include "standin/game_wrapper/GameWrapperAnswers.h"
#include "standin/gift_code/CdKeyAnswers.h"
#include "standin/growth_fund/GrowFundAnswers.h"
#include "standin/growth_target/GrowthTargetAnswers.h"
#include "standin/guide/GuideAnswers.h"
#include "standin/guild/GuildAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/hero_comment/HeroCommentAnswers.h"
#include "standin/holy_mark/HolyMarkAnswers.h"
#include "standin/keepsake/KeepsakeAnswers.h"
#include "standin/level_reward/LevelRewardAnswers.h"
#include "standin/login/AccountAnswers.h"
#include "standin/mail/MailAnswers.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/mission/MissionAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/notice/NoticeAnswers.h"
#include "standin/offline_report/OffLineReportAnswers.h"
#include "standin/oracle/OracleAnswers.h"
#include "standin/pay_shop/PayShopAnswers.h"
#include "standin/payment/PayAnswers.h"
#include "standin/personality/PersonalityAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/plot_playback/PlotPlayBackAnswers.h"
#include "standin/popup_gift/EjectGiftAnswers.h"
#include "standin/power_ranking/PowerRankingAnswers.h"
#include "standin/privilege/PrivilegeAnswers.h"
#include "standin/profile/ProfileAnswers.h"
#include "standin/push/PushAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/rift/RiftAnswers.h"
#include "standin/risk_mission/RiskMissionAnswers.h"
#include "standin/server/Answers.h"
#include "standin/seven_day_discount/SevenDateDiscountAnswers.h"
#include "standin/seven_day_mission/SevenDateMissionAnswers.h"
#include "standin/shop/ShopAnswers.h"
#include "standin/sign_in/SignInAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "standin/summon/SummonAnswers.h"
#include "standin/system_open/PlayerPeriods.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "standin/team/TeamAnswers.h"
#include "standin/tower/TowerAnswers.h"
#include "standin/trial_field/TrialFieldAnswers.h"
#include "standin/weapon/WeaponAnswers.h"
#include "standin/wheel_war/WheelWarAnswers.h"

namespace game::standin {

/// One line for each feature, `server.Add<BackPackAnswers>();`, after those whose state it uses.
void AddFeatures(GameServer& server) {
    server.Add<AccountAnswers>();
    server.Add<OtherPlayers>();
    server.Add<StatisticsAnswers>();
    server.Add<SystemOpenAnswers>();
    server.Add<PlayerPeriods>();
    // ActivityAnswers reads the rewards of rebate stages through this one, and
    // ActivityStageAnswers weighs, books and grants its drops and star boxes with it, so it stands
    // above both.
    server.Add<RewardAnswers>();
    server.Add<NoticeAnswers>();
    // ActivityStageAnswers pays for each fight or sweep here, one unit of the currency that the
    // chapter's row names.
    server.Add<MoneyAnswers>();
    server.Add<BackPackAnswers>();
    server.Add<HeroAnswers>();
    server.Add<HolyMarkAnswers>();
    server.Add<TeamAnswers>();
    server.Add<PayAnswers>();
    server.Add<PrivilegeAnswers>();
    server.Add<ShopAnswers>();
    server.Add<PayShopAnswers>();
    server.Add<PushAnswers>();
    server.Add<GuideAnswers>();
    server.Add<ProfileAnswers>();
    // Gives ActivityStageAnswers the player's team and runs its stage fights; a refused team or an
    // unknown stage ends the request before anything is paid.
    server.Add<BattleAnswers>();
    server.Add<ArenaAnswers>();
    server.Add<TowerAnswers>();
    server.Add<PowerRankingAnswers>();
    server.Add<GameWrapperAnswers>();
    server.Add<MailAnswers>();
    server.Add<CdKeyAnswers>();
    server.Add<MainLineAnswers>();
    server.Add<DungeonAnswers>();
    server.Add<HeroCommentAnswers>();
    server.Add<FriendAnswers>();
    server.Add<ChatAnswers>();
    server.Add<GuildAnswers>();
    server.Add<CityWalkAnswers>();
    server.Add<DivineAnswers>();
    server.Add<WeaponAnswers>();
    server.Add<FactorAnswers>();
    server.Add<PersonalityAnswers>();
    server.Add<KeepsakeAnswers>();
    server.Add<MissionAnswers>();
    // Owns the list of activities that ActivityStageAnswers searches by guid. States follow the
    // clock, with each limit belonging to the later state: an activity that starts at 60 seconds,
    // ends at 120 and closes at 180 is Processing at 119, End at 120 and Close at 180. Changes are
    // pushed from the poll, but only after a first selection has sent the whole list.
    server.Add<ActivityAnswers>();
    server.Add<SummonAnswers>();
    server.Add<PlotPlayBackAnswers>();
    server.Add<SignInAnswers>();
    server.Add<LevelRewardAnswers>();
    server.Add<SevenDateMissionAnswers>();
    server.Add<GrowthTargetAnswers>();
    server.Add<SevenDateDiscountAnswers>();
    server.Add<GrowFundAnswers>();
    server.Add<ConsumeRebateAnswers>();
    server.Add<RiskMissionAnswers>();
    server.Add<EjectGiftAnswers>();
    // Needs four of the features above: activities, rewards, money and battles. Its selection push
    // makes the saved binding of each chapter in the activity list, and fights, sweeps, talks and
    // star boxes do nothing for a chapter without one. A chapter's activity must therefore be in
    // that list before the selection.
    server.Add<ActivityStageAnswers>();
    server.Add<TrialFieldAnswers>();
    server.Add<AppointMissionAnswers>();
    server.Add<OffLineReportAnswers>();
    server.Add<WheelWarAnswers>();
    server.Add<RiftAnswers>();
    server.Add<ExploreAnswers>();
    server.Add<OracleAnswers>();
}

} // namespace game::standin
