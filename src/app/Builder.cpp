/*
 * Fills a dictionary that leads from a class table to the creator of that class. InitInstance
 * calls Add once for each listed type; Add checks the type while compiling, finds its class table
 * with ClassOf, and stores the table's creator under the table's address. The dictionary belongs
 * to the caller and is the only state that the steps share. The includes are long because a type
 * must be complete where Add is instantiated for it, so a new entry usually needs its header here
 * too. InitNetInterface has nothing to do and can be called at any point.
 */
#include "app/Builder.h"

#include "base/Class.h"
#include "battle/replay/BattlePlugin.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/tables/AIConditionTable.h"
#include "battle/rules/tables/BattleTexts.h"
#include "battle/rules/tables/GuideBattleTables.h"
#include "battle/rules/tables/ModelSpeakTables.h"
#include "battle/rules/tables/MonsterScaling.h"
#include "battle/rules/tables/ShowRaidTables.h"
#include "battle/rules/tables/SkillMsg_Table.h"
#include "battle/team/Tables.h"
#include "battle/team/TeamPlugin.h"
#include "battle/team/api/Windows.h"
#include "economy/activity/ActivityClientPlugin.h"
#include "economy/activity/Tables.h"
#include "economy/activity/api/Windows.h"
#include "economy/activity_stage/ActivityStageClientPlugin.h"
#include "economy/activity_stage/Tables.h"
#include "economy/activity_stage/api/Windows.h"
#include "economy/backpack/BackPackClientPlugin.h"
#include "economy/backpack/Tables.h"
#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/backpack/api/Windows.h"
#include "economy/consume_rebate/ConumeRewardClientPlugin.h"
#include "economy/consume_rebate/Tables.h"
#include "economy/drop/DropClientPlugin.h"
#include "economy/drop/Tables.h"
#include "economy/goods_source/GoodsSourceClientPlugin.h"
#include "economy/goods_source/Tables.h"
#include "economy/growth_fund/GrowFundClientPlugin.h"
#include "economy/growth_fund/Tables.h"
#include "economy/growth_target/GrowthTargetClientPlugin.h"
#include "economy/growth_target/Tables.h"
#include "economy/level_reward/LevelRewardClientPlugin.h"
#include "economy/level_reward/Tables.h"
#include "economy/mission/MissionClientPlugin.h"
#include "economy/mission/Tables.h"
#include "economy/mission/api/MissionPublicPlugin.h"
#include "economy/money/MoneyClientPlugin.h"
#include "economy/money/Tables.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/money/ui/MoneyBuyUI.h"
#include "economy/money/ui/MoneyCostConfirm.h"
#include "economy/pay_shop/PayShopClientPlugin.h"
#include "economy/pay_shop/Tables.h"
#include "economy/popup_gift/EjectGiftClientPlugin.h"
#include "economy/popup_gift/Tables.h"
#include "economy/popup_gift/api/Windows.h"
#include "economy/privilege/PrivilegeClientPlugin.h"
#include "economy/privilege/Tables.h"
#include "economy/privilege/api/PrivilegePublicPlugin.h"
#include "economy/profile/Portraits.h"
#include "economy/profile/Tables.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerUserPublicPlugin.h"
#include "economy/reward/RewardClientPlugin.h"
#include "economy/reward/Tables.h"
#include "economy/seven_day_discount/SevenDateDiscountClientPlugin.h"
#include "economy/seven_day_discount/Tables.h"
#include "economy/seven_day_mission/SevenDateMissionClientPlugin.h"
#include "economy/seven_day_mission/Tables.h"
#include "economy/shop/ShopClientPlugin.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/ShopPublicPlugin.h"
#include "economy/shop/api/Windows.h"
#include "economy/shop/ui/ShopWindow.h"
#include "economy/sign_in/SignInClientPlugin.h"
#include "economy/sign_in/Tables.h"
#include "economy/summon/GetCardClientPlugin.h"
#include "economy/summon/GetCardPublicPlugin.h"
#include "economy/summon/Tables.h"
#include "economy/summon/api/Windows.h"
#include "framework/DozivApp.h"
#include "heroes/divination/DivineClientPlugin.h"
#include "heroes/divination/api/Windows.h"
#include "heroes/factor/FactorClientPlugin.h"
#include "heroes/factor/Tables.h"
#include "heroes/factor/api/Windows.h"
#include "heroes/grow_up/api/IAttributeUp.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/hero/HeroPlugin.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/ItemTables.h"
#include "heroes/hero/api/RelationTables.h"
#include "heroes/hero/api/VoiceTables.h"
#include "heroes/hero_list/api/IHeroPersonal.h"
#include "heroes/hero_list/ui/HeroPersonalUI1.h"
#include "heroes/holy_mark/HolyMarkClientPlugin.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/api/Windows.h"
#include "heroes/keepsake/KeepSakeClientPlugin.h"
#include "heroes/keepsake/Tables.h"
#include "heroes/personality/GodGridClientPlugin.h"
#include "heroes/personality/Tables.h"
#include "heroes/weapons/Tables.h"
#include "heroes/weapons/WeaponClientPlugin.h"
#include "heroes/weapons/WeaponPublicPlugin.h"
#include "modes/arena/ArenaClientPlugin.h"
#include "modes/arena/Tables.h"
#include "modes/challenge/ChallengeCommonClientPlugin.h"
#include "modes/challenge/api/ChallengeCommonPublicPlugin.h"
#include "modes/challenge/api/Windows.h"
#include "modes/challenge/ui/ChallengeCommonUI.h"
#include "modes/dungeon/DiXiaChengPlugin.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/ui/boss/BossWindows.h"
#include "modes/explore/ExploreClientPlugin.h"
#include "modes/explore/Tables.h"
#include "modes/explore/ui/ExploreMainUI.h"
#include "modes/main_line/MainLinePlugin.h"
#include "modes/main_line/api/Tables.h"
#include "modes/main_line/api/Windows.h"
#include "modes/main_line/ui/MainLineUI.h"
#include "modes/oracle/OraclePlugin.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/Formwork.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/ui/board/OracleTeamUI.h"
#include "modes/power_ranking/BattleValueRankingClientPlugin.h"
#include "modes/power_ranking/Tables.h"
#include "modes/power_ranking/api/Windows.h"
#include "modes/rift/ShiKongLieXiClientPlugin.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Tables.h"
#include "modes/risk_mission/RiskMissionClientPlugin.h"
#include "modes/risk_mission/Tables.h"
#include "modes/tower/BabelClientPlugin.h"
#include "modes/tower/Tables.h"
#include "modes/trial_field/Tables.h"
#include "modes/trial_field/TrialFieldClientPlugin.h"
#include "modes/wheel_war/Plugins.h"
#include "modes/wheel_war/Tables.h"
#include "records/activity/ActivityData.h"
#include "records/activity/BaseActivity.h"
#include "records/activity/DBActivity.h"
#include "records/activity/WelfareSetImage.h"
#include "records/activity_stage/ActivityStageActivity.h"
#include "records/activity_stage/ActivityStageData.h"
#include "records/appointment/AppointMissionData.h"
#include "records/arena/BattleRecords.h"
#include "records/arena/Conditions.h"
#include "records/arena/DBArenaData.h"
#include "records/arena/Ranking.h"
#include "records/backpack/ItemData.h"
#include "records/battle/action/ActionData.h"
#include "records/battle/action/BuffActionData.h"
#include "records/battle/action/BulletActionData.h"
#include "records/battle/action/BulletFlyData.h"
#include "records/battle/action/ListEntries.h"
#include "records/battle/action/PassiveActionData.h"
#include "records/battle/action/TargetBaseData.h"
#include "records/battle/impact/DamageModifiers.h"
#include "records/battle/impact/ImpactData.h"
#include "records/battle/impact/InstantImpacts.h"
#include "records/battle/impact/ShowImpacts.h"
#include "records/battle/impact/StatusImpacts.h"
#include "records/battle/record/BattleSetup.h"
#include "records/battle/record/FightStatsData.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/battle/record/PlaceFightProData.h"
#include "records/battle/record/PlaceFightRoundData.h"
#include "records/battle/record/PlaceRoleData.h"
#include "records/battle/record/SceneSync.h"
#include "records/battle/skill/ControlBaseData.h"
#include "records/battle/skill/SkillActionData.h"
#include "records/battle/skill/SkillData.h"
#include "records/battle/skill/SkillMoveWay.h"
#include "records/challenge/ChallengeCommonDatas.h"
#include "records/chat/ChatData.h"
#include "records/chat/Conditions.h"
#include "records/city_walk/CityWalkPublicDatas.h"
#include "records/city_walk/Results.h"
#include "records/common/AsyncValue.h"
#include "records/common/ConditionData.h"
#include "records/common/SceneData.h"
#include "records/common/UnlockSetData.h"
#include "records/common/WebResource.h"
#include "records/consume_rebate/ConumeRewardData.h"
#include "records/divination/DivineData.h"
#include "records/drop/DropNetData.h"
#include "records/dungeon/ChallengeRoomData.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomData.h"
#include "records/dungeon/RoomResults.h"
#include "records/explore/ExploreData.h"
#include "records/factor/Conditions.h"
#include "records/factor/FactorData.h"
#include "records/friends/FriendData.h"
#include "records/growth_fund/GrowFundPublicDatas.h"
#include "records/growth_target/GrowthTargetPublicDatas.h"
#include "records/guild/PersonBattle.h"
#include "records/guild/Ranking.h"
#include "records/guild/Results.h"
#include "records/guild/UnionData.h"
#include "records/guild/UnionDataChange.h"
#include "records/guild/UnionLog.h"
#include "records/hero/AllHeroDatasInfo.h"
#include "records/hero/Conditions.h"
#include "records/hero/DBHero.h"
#include "records/hero/HeroPercentPros.h"
#include "records/hero/HeroSynData.h"
#include "records/hero_comment/HeroCommentData.h"
#include "records/holy_mark/Conditions.h"
#include "records/holy_mark/HolyMarkData.h"
#include "records/holy_mark/Results.h"
#include "records/keepsake/Conditions.h"
#include "records/keepsake/KeepsakeData.h"
#include "records/level_reward/LevelRewardPublicDatas.h"
#include "records/login/Account.h"
#include "records/login/ClientLogData.h"
#include "records/login/DevicesData.h"
#include "records/login/NoticeInfo.h"
#include "records/login/VersionCheck.h"
#include "records/login/VersionUpdate.h"
#include "records/mail/MailData.h"
#include "records/main_line/Conditions.h"
#include "records/main_line/MainLineData.h"
#include "records/mission/MissionData.h"
#include "records/money/MoneyData.h"
#include "records/offline_report/OffLineReportData.h"
#include "records/oracle/Conditions.h"
#include "records/oracle/GridData.h"
#include "records/oracle/OraclePublicDatas.h"
#include "records/oracle/Results.h"
#include "records/pay/PaySwitchData.h"
#include "records/pay_shop/PayShopData.h"
#include "records/personality/PersonalityData.h"
#include "records/platform/OrderParam.h"
#include "records/platform/PlatformTolvanePublicDatas.h"
#include "records/player/PlayerAsyncData.h"
#include "records/player/PlayerDetailData.h"
#include "records/player/PlayerInfo.h"
#include "records/player/PlayerLogicDataBase.h"
#include "records/plot/PlotBackData.h"
#include "records/popup_gift/EjectGiftData.h"
#include "records/power_ranking/RankingData.h"
#include "records/privilege/PrivilegeData.h"
#include "records/profile/Conditions.h"
#include "records/profile/OtherPlayers.h"
#include "records/profile/PlayerInitData.h"
#include "records/push/PushPublicDatas.h"
#include "records/reward/RewardData.h"
#include "records/reward/RewardGroupSet.h"
#include "records/reward/RewardSet.h"
#include "records/reward/StateReward.h"
#include "records/rift/Challenge.h"
#include "records/rift/Rewards.h"
#include "records/rift/Rooms.h"
#include "records/rift/ShiKongLieXiData.h"
#include "records/risk_mission/RiskMissionPublicDatas.h"
#include "records/services/AppInfo.h"
#include "records/services/DataValues.h"
#include "records/services/NetTargetID.h"
#include "records/services/SerializerTypeConfig.h"
#include "records/seven_day_discount/SevenDateDiscountPublicDatas.h"
#include "records/seven_day_mission/Activities.h"
#include "records/seven_day_mission/SevenDateMissionData.h"
#include "records/shop/Purchases.h"
#include "records/shop/ShopData.h"
#include "records/shop/TimeLimitShopActivity.h"
#include "records/sign_in/SignInPublicDatas.h"
#include "records/statistics/EconomyConditions.h"
#include "records/statistics/GrowthConditions.h"
#include "records/statistics/ModeConditions.h"
#include "records/statistics/SocialConditions.h"
#include "records/statistics/StatisticsDatas.h"
#include "records/summon/GetCardData.h"
#include "records/summon/GetCardTenActivity.h"
#include "records/system_open/SystemOpenData.h"
#include "records/team/Conditions.h"
#include "records/team/DBTeam.h"
#include "records/tower/BabelData.h"
#include "records/tower/Conditions.h"
#include "records/tower/Ranking.h"
#include "records/trial_field/TrialFieldData.h"
#include "records/weapon/WeaponData.h"
#include "records/wheel_war/Ranking.h"
#include "records/wheel_war/WheelWarData.h"
#include "shell/channels/pc/PlatformPCClientPlugin.h"
#include "shell/channels/sorvel/PlatformSorvelClientLogic.h"
#include "shell/channels/sorvel/PlatformSorvelClientPlugin.h"
#include "shell/channels/tolvane/PlatformTolvaneClientPlugin.h"
#include "shell/helpers/autoplay/SystemUIMask.h"
#include "shell/login/GateClientPlugin.h"
#include "shell/login/LoginPlugin.h"
#include "shell/login/api/NoticeWindowData.h"
#include "shell/payment/PayClientPlugin.h"
#include "shell/platform/PlatformClientPlugin.h"
#include "shell/plugins/GameMainLogic.h"
#include "shell/plugins/PublicClientPlugin.h"
#include "shell/push/PushClientPlugin.h"
#include "shell/push/Tables.h"
#include "social/chat/ChatClientPlugin.h"
#include "social/chat/ui/ChatWindow.h"
#include "social/city_walk/CityWalkClientPlugin.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/api/OptionRows.h"
#include "social/city_walk/api/Windows.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/finger/CityWalkFingerPlayMgrUI.h"
#include "social/city_walk/ui/gifts/BatchGiftsUI.h"
#include "social/dispatch/AppointMissionPlugin.h"
#include "social/dispatch/Tables.h"
#include "social/friends/FriendClientPlugin.h"
#include "social/friends/api/FriendInvite.h"
#include "social/game_wrapper/GameWrapperClientPlugin.h"
#include "social/game_wrapper/api/Windows.h"
#include "social/game_wrapper/ui/console/CheatUI.h"
#include "social/game_wrapper/ui/profile/PlayerPersonalUI.h"
#include "social/game_wrapper/ui/profile/PlayerUserTeamInfoUI.h"
#include "social/gift_code/CdKeyClientPlugin.h"
#include "social/guide/GuideClientPlugin.h"
#include "social/guide/Tables.h"
#include "social/guild/Tables.h"
#include "social/guild/UnionClientPlugin.h"
#include "social/guild/api/Windows.h"
#include "social/guild/ui/contribute/UnionBuildClosingUI.h"
#include "social/hero_comment/HeroCommentClientPlugin.h"
#include "social/home/MainScenePlugin.h"
#include "social/mail/MailClientPlugin.h"
#include "social/mail/Tables.h"
#include "social/notice/NoticeClientPlugin.h"
#include "social/offline_report/OffLineReportClientPlugin.h"
#include "social/offline_report/ui/OffLineReportUI.h"
#include "social/plot_playback/PlotPlayBackClientPlugin.h"
#include "social/statistics/StatisticsClientPlugin.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"
#include "social/statistics/api/Tables.h"
#include "social/statistics/catalogue/StatisticsWrapperClientPlugin.h"
#include "social/system_open/SystemOpenClientPlugin.h"
#include "social/system_open/Tables.h"
#include "social/talk/Tables.h"
#include "social/talk/TalkClientPlugin.h"
#include "tables/TableItem.h"
#include "tables/binary/TableProtoData.h"
#include "tables/rows/battle/Formations.h"
#include "tables/rows/battle/MonsterAITable.h"
#include "tables/rows/battle/SkillRules.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/calendar/PeriodTable.h"
#include "tables/rows/calendar/Refresh_Table.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/hero_ITEM.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/rows/media/Effects.h"
#include "tables/rows/media/Sounds.h"
#include "tables/rows/platform/Accountwhitelist_Table.h"
#include "tables/rows/platform/Platform_Logic_Table.h"
#include "tables/rows/platform/Platform_Table.h"
#include "tables/rows/platform/Platform_Zone_Table.h"
#include "tables/rows/platform/Recharge_Table.h"
#include "tables/rows/platform/StatisticsTrack_Table.h"
#include "tables/rows/rewards/droptemple_ITEM.h"
#include "tables/rows/rewards/reward_ITEM.h"
#include "tables/rows/stages/conflict_Table.h"
#include "tables/rows/stages/npcgroup_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "tables/rows/texts/EditorMsg_Table.h"
#include "tables/rows/texts/LanguageRes_table.h"
#include "tables/rows/texts/Msgbox_TableItem.h"
#include "tables/rows/texts/Name_Table.h"
#include "tables/rows/texts/StringSimple_TableItem.h"
#include "tables/rows/texts/StringTable.h"
#include "tables/rows/texts/TalkMessages.h"
#include "tables/rows/texts/player_name_Table.h"
#include "tables/rows/texts/textImg_Table.h"
#include "tables/rows/ui/Colors.h"
#include "tables/rows/ui/SystemSwitch_TableItem.h"
#include "tables/rows/ui/TabListMenus.h"
#include "tables/rows/ui/content_type_s_Table.h"
#include "tables/rows/ui/uiConfig_table.h"
#include "tables/values/Value_Table.h"
#include "ui/messages/MessageBox_2.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowData.h"

// The catalogue of classes that may be made by type: the records, the table rows, the plugins, the window data and
// windows, and the classes that table cells are read into, grouped by feature. A class appears once; a second entry
// for it stops the registration there.
//
// A class is listed only when this client has it as a class of its own that can be made without arguments. So these
// have no entry:
// - the public halves of plugins, and the rows and windows, that this client folds into another class or does without
//   (a plugin here is one class, and a plugin that needs another requests that one);
// - the cell classes that this client reads as plain values (OptionItemData, Wellen, CombinItem, SkillLevelData and
//   their like), since a value is not an object and nothing makes one by type;
// - RewardPublicPlugin, which here is only the base of the reward plugin;
// - ResolveItem, which here is MakeItem under another name, and so has MakeItem's entry.

namespace game::app {
namespace {

using Creators = Dict<const ClassInfo*, GameTypes::Creator>;

/// Each call makes a new object of exactly T, through its class table.
template <class T>
void Add(Creators& creators) {
    // Three kinds of type are refused by the compiler: one that does not derive from Object, one
    // with a pure virtual method left, and one without a public constructor that takes no
    // arguments. Giving a listed class a required constructor argument therefore breaks the build
    // at once, before anything asks for the class at run time.
    static_assert(std::is_base_of_v<Object, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>);
    // Bound as a reference because the next line keeps the address. With a copy, the key would
    // point to a local that is gone when Add returns, and a lookup with ClassOf would not match
    // it.
    const ClassInfo& type = ClassOf<T>();
    // The key is an address and not a name. Classes that share a short name in different
    // namespaces, such as dungeon::RoomData and rift::RoomData, therefore have separate entries,
    // while an alias of a listed class has the same key as the class itself and counts as a second
    // entry.
    creators.Add(&type, type.creator);
}

} // namespace

// Adds more than a thousand entries to what the dictionary already holds; it clears nothing first,
// so a second call on the same dictionary meets the first key again and gets no further than its
// first line. A repeated class matters most near the top: a second backpack::ItemData at the end
// of its own group would leave battle and the groups below without creators, while the entries
// above would stay. Add looks only at its own type and the dictionary, so the order of the groups
// matters for nothing else.
void Builder::InitInstance(Creators& creators) {
    // Much of this group has pairs with and without a DB prefix, such as DBActivity and
    // BaseActivity or DBWelfareSetImage and WelfareSetImageUnit. Both sides need their own line,
    // since an entry makes an object of exactly the type it names and does not stand for a related
    // one.
    Add<activity::Activity_Item>(creators);
    Add<activity::DBActivity>(creators);
    Add<activity::DBTemplateActivity>(creators);
    Add<activity::DBWelfareSideImageUnit>(creators);
    Add<activity::DBWelfareSetImage>(creators);
    Add<activity::ActivityClientPlugin>(creators);
    // ActivityPublicDatas and ActivityPublicDatasV2 are two types under two keys. The V2 entry
    // does not take the place of the other, so a request for either one finds its own creator, and
    // dropping one line leaves that type without any.
    Add<activity::ActivityPublicDatas>(creators);
    Add<activity::ActivityPublicDatasV2>(creators);
    Add<activity::DBPlayerBaseActData>(creators);
    // Entered as a class that can be made itself, so it has to stay concrete. A pure virtual
    // method added to BaseActivity would fail the check in Add, even if the classes derived from
    // it all override the method.
    Add<activity::BaseActivity>(creators);
    Add<activity::AllActivityData>(creators);
    Add<activity::ActivityData>(creators);
    Add<activity::OperActivityResult>(creators);
    Add<activity::WelfareSetImageUnit>(creators);
    Add<activity::WelfareSetImageActivity>(creators);
    Add<activity::ActivityBigImageUIData>(creators);
    Add<activity::ActivityWindowData>(creators);

    // The entries are in no alphabetical order: activitystage_s_ITEM comes after both
    // activitystagecondition entries and not beside activitystage_ITEM. Search the whole function
    // for a name before adding it, since a look at the neighbouring lines does not show whether
    // the class is already there.
    Add<activity_stage::ActivityStageUnit>(creators);
    Add<activity_stage::activitystage_ITEM>(creators);
    Add<activity_stage::activitystagecondition_ITEM>(creators);
    Add<activity_stage::activitystagecondition_s_ITEM>(creators);
    Add<activity_stage::activitystage_s_ITEM>(creators);
    Add<activity_stage::ActivityStageClientPlugin>(creators);
    Add<activity_stage::ActivityStagePublicDatas>(creators);
    Add<activity_stage::ActivityBindData>(creators);
    Add<activity_stage::ActivityStageFightData>(creators);
    Add<activity_stage::ActivityStageSweepData>(creators);
    // ActivityStageActivity and DBActivityStage put the same words in a different order. They are
    // separate types, as are ActivityStageFightData and ActivityStageSweepData above, and each is
    // reached only by its own class table.
    Add<activity_stage::ActivityStageActivity>(creators);
    Add<activity_stage::DBActivityStage>(creators);
    Add<activity_stage::ActivityStageUIData>(creators);

    // Two namespaces share this group: dispatch for the first eight entries and appointment for
    // the last five. The blank lines and the grouping are for readers only; Add sees no group, so
    // a class must be unique in the whole function and not merely in its block.
    Add<dispatch::questrank_ITEM>(creators);
    Add<dispatch::AppointMissionPlugin>(creators);
    Add<dispatch::questlv_ITEM>(creators);
    Add<dispatch::quest_ITEM>(creators);
    Add<dispatch::quest_s_ITEM>(creators);
    Add<dispatch::request_ITEM>(creators);
    Add<dispatch::request_s_ITEM>(creators);
    Add<dispatch::timefactor_ITEM>(creators);
    // FinishMissionData and ImmediatelyFinishMissionData are both entered. A caller that has the
    // table of one gets exactly that one, even if the two hold much the same, so neither line can
    // serve for the other.
    Add<appointment::AppointMissionData>(creators);
    Add<appointment::ImmediatelyFinishMissionData>(creators);
    Add<appointment::FinishMissionData>(creators);
    Add<appointment::AppointData>(creators);
    Add<appointment::DBAppointMission>(creators);

    Add<arena::Arenarobot_ITEM>(creators);
    Add<arena::ranking_ITEM>(creators);
    Add<arena::ArenaClientPlugin>(creators);
    // Four entries here begin with Async, and none of them is from the AsyncValue entries further
    // down, which are outside the arena namespace. A change to the AsyncValue entries leaves these
    // four as they are.
    Add<arena::AsyncArenaChangeBaseValue>(creators);
    Add<arena::AsyncRankingPlayerSimpleValue>(creators);
    Add<arena::AsyncArenaAddPlayer>(creators);
    Add<arena::AsyncArenaChangeValue>(creators);
    Add<arena::RequestRankingListResult>(creators);
    Add<arena::DianZanResult>(creators);
    Add<arena::HeroSlot>(creators);
    Add<arena::ArenaRankingActionData>(creators);
    Add<arena::DBArenaData>(creators);
    Add<arena::ArenaExtraData>(creators);
    Add<arena::DBBattleRecordPlayer>(creators);
    // ClientBattleRecordSimpleData and DBBattleRecordSimpleData differ only in their prefix.
    // Mixing them up while editing would name one class twice, which compiles, and shows only when
    // the registration runs and stops at the second line.
    Add<arena::ClientBattleRecordSimpleData>(creators);
    Add<arena::DBRecordData>(creators);
    Add<arena::DBBattleRecordSimpleData>(creators);
    Add<arena::DBBattleRecordData>(creators);
    Add<arena::DBBattleRecordVideoData>(creators);

    Add<tower::Tower_Layer_ITEM>(creators);
    Add<tower::Tower_ITEM>(creators);
    Add<tower::Tower_rank_ITEM>(creators);
    Add<tower::BabelClientPlugin>(creators);
    // Spelled Bable where the other entries around it have Babel. The entry has to use the class's
    // own spelling, and a search for Babel passes over this line.
    Add<tower::BableMainWindow>(creators);
    // InitData is also the name of a class in divination, and RankingPlayer and RankingDataResult
    // below also occur in power_ranking. The qualifier keeps them apart, so these lines must not
    // be shortened with using-declarations: two of the same name would clash.
    Add<tower::InitData>(creators);
    Add<tower::RankingPlayer>(creators);
    Add<tower::ScoutData>(creators);
    Add<tower::RankingDataResult>(creators);
    // The four RankingPlayerChange and RankingPlayerInfoChange entries of this group are keyed one
    // by one. RankingPlayerChangeBase is among them, so it must remain a class that can be made
    // without arguments, whatever its derived classes add.
    Add<tower::RankingPlayerChangeBase>(creators);
    Add<tower::RankingPlayerChangeValue>(creators);
    Add<tower::RankingPlayerInfoChangeValue>(creators);
    Add<tower::RankingPlayerChangeAddPlayer>(creators);
    Add<tower::FirstEnterBabelData>(creators);
    Add<tower::BabelBattleResult>(creators);
    Add<tower::BabelData>(creators);
    Add<tower::EnterBabelData>(creators);
    Add<tower::DayRefreshData>(creators);
    Add<tower::BabelFloorActionData>(creators);

    // The client and the public plugin are both listed, which holds only while they are two
    // classes. If one is folded into the other, or becomes an alias of it, one of these two lines
    // has to go, or the second meets a key that is already there.
    Add<backpack::BackPackClientPlugin>(creators);
    Add<backpack::BackPackPublicPlugin>(creators);
    Add<backpack::ChangeItem_ITEM>(creators);
    Add<backpack::DBItemDatas>(creators);
    Add<backpack::ItemData>(creators);
    Add<backpack::item_use_s_ITEM>(creators);
    Add<backpack::item_use_ITEM>(creators);
    Add<backpack::item_ITEM>(creators);
    Add<backpack::item_s_ITEM>(creators);
    Add<backpack::BackPackWindowData>(creators);

    // The largest group. Its entries come in families, and a family is covered only by naming its
    // members one by one: Add does not look for derived classes. A class added to a family
    // elsewhere in the program therefore has no creator here until it gets a line of its own.
    Add<battle::BattlePublic>(creators);
    // Close in spelling to FTAllSkilldData near the end of the group, which has a d after Skill
    // and no Action. They are two types, and both lines are needed.
    Add<battle::FTAllSkillActionData>(creators);
    Add<battle::SkillActionData>(creators);
    Add<battle::BaseActionData>(creators);
    Add<battle::AudioActionData>(creators);
    Add<battle::PlayerSoundActionData>(creators);
    Add<battle::EffectActionData>(creators);
    Add<battle::EventActionData>(creators);
    Add<battle::EffectIntData>(creators);
    Add<battle::SoundIntData>(creators);
    // ImpactData is entered together with the many classes named after it, so it must be possible
    // to make one by itself. The entries below are not sorted; a new one can go at any place among
    // them, as long as its class is not already listed.
    Add<battle::ImpactData>(creators);
    Add<battle::ImpactDamage>(creators);
    Add<battle::ImpactBackDamage>(creators);
    Add<battle::ImpactRecover>(creators);
    Add<battle::ImpactRemoveBuff>(creators);
    Add<battle::ImpactRelive>(creators);
    Add<battle::ImpactScaleDamage>(creators);
    Add<battle::ImpactShake>(creators);
    Add<battle::ImpactSummon>(creators);
    Add<battle::ImpactBlur>(creators);
    Add<battle::ImpactProperty>(creators);
    Add<battle::ImpactState>(creators);
    Add<battle::ImpactShield>(creators);
    Add<battle::ImpactScale>(creators);
    Add<battle::ImpactDamageShare>(creators);
    Add<battle::ImpactAlpha>(creators);
    Add<battle::ImpactMove>(creators);
    Add<battle::ImpactFightBack>(creators);
    Add<battle::ImpactAbsorbHMP>(creators);
    Add<battle::ImpactElementsBeHurt>(creators);
    Add<battle::ImpactBackHurt>(creators);
    Add<battle::ImpactPolar>(creators);
    Add<battle::ImpactImmune>(creators);
    Add<battle::ImpactChangeSkill>(creators);
    Add<battle::ImpactChangeModel>(creators);
    Add<battle::ImpactChangeHero>(creators);
    Add<battle::ImpactChangeForm>(creators);
    Add<battle::ImpactCopyRole>(creators);
    Add<battle::ImpactResistBuffGroup>(creators);
    Add<battle::ImpactFeature>(creators);
    Add<battle::ImpactChangeMP>(creators);
    // Easily taken for ImpactAmendTargetDamage further down. Other near pairs in this run are
    // ImpactBackDamage with ImpactBackHurt, ImpactProperty with ImpactAmendProperty, and
    // ImpactChangeBuffGroupRound with ImpactChangeAddBuffGroupRound. Each pair is two classes, so
    // compare the full names before treating a line as a repeat.
    Add<battle::ImpactChangeTargetDamage>(creators);
    Add<battle::ImpactDie>(creators);
    Add<battle::ImpactDefense>(creators);
    Add<battle::ImpactOnlyStatusID>(creators);
    Add<battle::ImpactSkillCD>(creators);
    Add<battle::ImpactBuffDamageChange>(creators);
    Add<battle::ImpactBuffInfect>(creators);
    Add<battle::ImpactGiveMp>(creators);
    Add<battle::ImpactNull>(creators);
    Add<battle::ImpactSkillDamage>(creators);
    Add<battle::ImpactSkillCure>(creators);
    Add<battle::ImpactAmendProperty>(creators);
    Add<battle::ImpactAmendTargetDamage>(creators);
    Add<battle::ImpactAmendSelfDamage>(creators);
    Add<battle::ImpactImmuneSelfDamage>(creators);
    Add<battle::ImpactChangeBuffGroupRound>(creators);
    Add<battle::ImpactChangeAddBuffGroupRound>(creators);
    Add<battle::ImpactIgnoreShield>(creators);
    Add<battle::ImpactNextUseSkill>(creators);
    Add<battle::ImpactProBindPro>(creators);
    Add<battle::ImpactChangeResultType>(creators);
    Add<battle::ImpactTriggerToMe>(creators);
    Add<battle::ImpactChangeAction>(creators);
    // The run of Impact entries ends above this line, but the prefix comes back later with
    // ImpactActionData and ImpactHurtData. ChangeActionData and ImpactChangeAction are likewise
    // two separate types.
    Add<battle::ChangeActionData>(creators);
    Add<battle::SkillData>(creators);
    // SkillMoveWay can be made by type like the four SkillMove classes after it. An object made
    // through this entry is a plain SkillMoveWay: the creator does not choose among the others, so
    // the caller has to ask for the class it wants.
    Add<battle::SkillMoveWay>(creators);
    Add<battle::SkillMoveRun>(creators);
    Add<battle::SkillMoveRush>(creators);
    Add<battle::SkillMoveJump>(creators);
    Add<battle::SkillMoveTeleport>(creators);
    Add<battle::ActionData>(creators);
    Add<battle::ImpactActionData>(creators);
    Add<battle::PassiveActionData>(creators);
    // Four entries deal in nearly the same words: PassiveImpactDeleteIDData,
    // PassiveImpactAddIDData, PassiveWildcardReplaceData and WildcardReplaceData. The last two
    // differ only by the Passive prefix and are still separate keys.
    Add<battle::PassiveImpactDeleteIDData>(creators);
    Add<battle::PassiveImpactAddIDData>(creators);
    Add<battle::PassiveWildcardReplaceData>(creators);
    Add<battle::WildcardReplaceData>(creators);
    // Followed by five classes whose names end in Control. Having ControlBaseData in the list
    // keeps it from becoming abstract; if it should become so, its line has to be removed, and the
    // five can keep theirs as long as they override what it leaves open.
    Add<battle::ControlBaseData>(creators);
    Add<battle::NearlyControl>(creators);
    Add<battle::PostionControl>(creators);
    Add<battle::RoundControl>(creators);
    Add<battle::SectorControl>(creators);
    Add<battle::RectangleControl>(creators);
    // The same holds for TargetBaseData beside SkillRangeTarget and RelativeRangeTarget: the Base
    // in its name does not exempt it from the check that it can be made.
    Add<battle::TargetBaseData>(creators);
    Add<battle::SkillRangeTarget>(creators);
    Add<battle::RelativeRangeTarget>(creators);
    Add<battle::CDGroupData>(creators);
    // BulletActionData and BulletFlyData begin alike but are separate entries, and the five
    // BulletFly classes after them each have a line. Without its line, a class such as
    // BulletFlyRound would have no creator here even though BulletFlyData has one.
    Add<battle::BulletActionData>(creators);
    Add<battle::BulletFlyData>(creators);
    Add<battle::BulletFlyFromCaster>(creators);
    Add<battle::BulletFlyFromSky>(creators);
    Add<battle::BulletFlyParabola>(creators);
    Add<battle::BulletFlyStatic>(creators);
    Add<battle::BulletFlyRound>(creators);
    Add<battle::BuffTriggerActionData>(creators);
    Add<battle::BuffAddPercentData>(creators);
    Add<battle::BuffLessPercentData>(creators);
    Add<battle::BuffActionData>(creators);
    // BuffGroupData and BuffRejectGroupData of battle are not the BuffGroupItem and
    // BuffRejectGroupItem further down, which are entered without the battle qualifier.
    Add<battle::BuffGroupData>(creators);
    Add<battle::BuffRejectGroupData>(creators);
    // ConditionIntData has the words of ConditionDataInt, which is entered further down without a
    // namespace, in another order. Both compile in either place once qualified rightly, so the
    // order of the words is what to check when editing one of them.
    Add<battle::ConditionIntData>(creators);
    Add<battle::ParamData>(creators);
    Add<battle::ConditionTypeData>(creators);
    Add<battle::AICondition_ITEM>(creators);
    Add<battle::BattleTipName_s_ITEM>(creators);
    Add<battle::BuffMsg_s_ITEM>(creators);
    Add<battle::GuideBattle_ITEM>(creators);
    Add<battle::GuideBattle_s_ITEM>(creators);
    Add<battle::modelspeak_ITEM>(creators);
    Add<battle::modelspeak_s_ITEM>(creators);
    Add<battle::monster_attr_ITEM>(creators);
    Add<battle::monster_playsysr_ITEM>(creators);
    Add<battle::monster_type_ITEM>(creators);
    Add<battle::ShowRaidPro_ITEM>(creators);
    Add<battle::ShowRaidPs_ITEM>(creators);
    Add<battle::ShowRaidPosData>(creators);
    Add<battle::ShowRaid_ITEM>(creators);
    Add<battle::SkillMsg_ITEM>(creators);
    Add<battle::SkillMsg_s_ITEM>(creators);
    // The one class here from the replay namespace. A plugin is keyed like the other classes, so
    // nothing in this function tells that it needs different treatment, and adding its entry does
    // not start it.
    Add<replay::BattlePlugin>(creators);
    Add<battle::BattleHeroData>(creators);
    Add<battle::BattleRaidData>(creators);
    Add<battle::BattleSkillChangeData>(creators);
    Add<battle::BattleMonsterProChangeData>(creators);
    Add<battle::modelFace_ITEM>(creators);
    Add<battle::SceneSync>(creators);
    Add<battle::PlayerSync>(creators);
    // PlaceAllRoleProData, PlaceFightProData and PlaceFightData are three types, and so are
    // PlaceRoundData, PlaceRoleRoundData and PlaceFightRoundData below. The names are built from
    // the same few words, which makes a repeated line hard to see.
    Add<battle::PlaceAllRoleProData>(creators);
    Add<battle::PlaceFightProData>(creators);
    Add<battle::PlaceFightData>(creators);
    Add<battle::FightStatsData>(creators);
    Add<battle::RoleStatsData>(creators);
    Add<battle::FightMonsterData>(creators);
    Add<battle::PlaceRoleData>(creators);
    Add<battle::PlaceRoundData>(creators);
    Add<battle::PlaceRoleRoundData>(creators);
    Add<battle::PlaceFightRoundData>(creators);
    Add<battle::PlaceFightRoundSkillData>(creators);
    Add<battle::SkillActionTargets>(creators);
    Add<battle::ImpactHurtData>(creators);
    Add<battle::FTAllSkilldData>(creators);
    Add<battle::SyncSkilldDatas>(creators);

    // RankingPlayer, RankingPlayerDataBase and RankingPlayerTemp each have an entry, and so does
    // RankingPlayerInfoChange, whose name is that of a tower class without the Value at its end.
    // Only the namespace and the full name together say which class is meant.
    Add<power_ranking::shiverranking_ITEM>(creators);
    Add<power_ranking::BattleValueRankingClientPlugin>(creators);
    Add<power_ranking::BattleValueRankingPublicDatas>(creators);
    Add<power_ranking::RankingPlayer>(creators);
    Add<power_ranking::RankingPlayerDataBase>(creators);
    Add<power_ranking::RankingPlayerTemp>(creators);
    Add<power_ranking::RankingPlayerInfoChange>(creators);
    Add<power_ranking::RankingDataResult>(creators);
    Add<power_ranking::BattleValueRankingUIData>(creators);

    // Both plugin classes of gift_code are listed and make up the whole group. They have no other
    // entries beside them, so if either class goes, its line here and any include that only it
    // needed go with it.
    Add<gift_code::CdKeyClientPlugin>(creators);
    Add<gift_code::CdKeyPublicPlugin>(creators);

    Add<challenge::ChallengeCommonClientPlugin>(creators);
    // ChallengeCommonWindowData and ChallengeCommonWindow are entered apart. Making the window by
    // type does not make its data: each creator gives one object, and joining the two is left to
    // the code that asked for them.
    Add<challenge::ChallengeCommonWindowData>(creators);
    Add<challenge::ChallengeCommonPublicPlugin>(creators);
    Add<challenge::ChallengeCommonDatas>(creators);
    Add<challenge::ChallengeCommonWindow>(creators);

    Add<chat::ChatClientPlugin>(creators);
    // The statistics namespace has a SendChatTimesActionData as well, entered much further down.
    // These are two classes with two class tables; removing this line as a repeat of that one
    // would leave the chat class without a creator.
    Add<chat::SendChatTimesActionData>(creators);
    Add<chat::ChatLoginData>(creators);
    Add<chat::GetChatUserData>(creators);
    Add<chat::ChannelInfo>(creators);
    Add<chat::ChatWindowData>(creators);
    Add<chat::ChatWindow>(creators);

    // Entries with _s_ITEM stand next to their _ITEM partner only where there is one of each:
    // content, item_gift, mood_bonus, option, scene_meet and social have both, while dialogue,
    // evaluate and meet_place have one entry. The gaps are no reason to add a line, as a type that
    // does not exist fails to compile.
    Add<city_walk::common_social_ITEM>(creators);
    Add<city_walk::content_ITEM>(creators);
    Add<city_walk::content_s_ITEM>(creators);
    Add<city_walk::dialogue_ITEM>(creators);
    Add<city_walk::evaluate_ITEM>(creators);
    Add<city_walk::evaluate_talk_reward_ITEM>(creators);
    Add<city_walk::item_gift_ITEM>(creators);
    Add<city_walk::item_gift_s_ITEM>(creators);
    Add<city_walk::keepsake_reward_ITEM>(creators);
    Add<city_walk::meet_place_ITEM>(creators);
    Add<city_walk::mood_bonus_ITEM>(creators);
    Add<city_walk::mood_bonus_s_ITEM>(creators);
    Add<city_walk::option_ITEM>(creators);
    Add<city_walk::option_s_ITEM>(creators);
    Add<city_walk::scene_meet_ITEM>(creators);
    Add<city_walk::scene_meet_s_ITEM>(creators);
    Add<city_walk::social_condition_ITEM>(creators);
    Add<city_walk::social_ITEM>(creators);
    Add<city_walk::social_s_ITEM>(creators);
    Add<city_walk::CityWalkClientPlugin>(creators);
    Add<city_walk::TimeSectionRefreshData>(creators);
    Add<city_walk::HeroAction>(creators);
    Add<city_walk::CityWalkPublicDatas>(creators);
    Add<city_walk::CityEventHeroData>(creators);
    Add<city_walk::CityWalkGift>(creators);
    Add<city_walk::SendGiftResult>(creators);
    Add<city_walk::UseFingerToolsResult>(creators);
    Add<city_walk::FingerPlayResultData>(creators);
    Add<city_walk::RequireRefreshHerosResult>(creators);
    // Not a class of the keepsake namespace, whose entries follow in a group of their own, and
    // spelled with a capital S. The keepsake_reward_ITEM above also belongs to city_walk.
    Add<city_walk::KeepSake>(creators);
    Add<city_walk::CityWalkRunningEvent>(creators);
    Add<city_walk::RunningFingerEvent>(creators);
    // Names that end in WindowData and names that end in UIData stand side by side from here to
    // the end of the group. The ending makes no difference to Add, which asks only for an Object
    // that can be made without arguments.
    Add<city_walk::BatchGiftsWindowData>(creators);
    Add<city_walk::CityHerosMsgViewUIData>(creators);
    Add<city_walk::CityWalkMainUIData>(creators);
    Add<city_walk::CitywalkActionData>(creators);
    Add<city_walk::ActionRewardUIData>(creators);
    Add<city_walk::CityWalkTongXunUIData>(creators);
    Add<city_walk::CityWalkFingerPlayUIData>(creators);

    // The words are spelled in more than one way: ConsumeRebat in the first two entries,
    // ConumeReward in most of the others, and Consume again in DBConsumeRewardItem. A search for
    // one spelling finds only part of the group, so look through all seven lines before adding to
    // it.
    Add<consume_rebate::ConsumeRebat_s_ITEM>(creators);
    Add<consume_rebate::ConsumeRebat_ITEM>(creators);
    Add<consume_rebate::ConumeRewardClientPlugin>(creators);
    Add<consume_rebate::DBConumeReward>(creators);
    Add<consume_rebate::ConumeRewardActivity>(creators);
    Add<consume_rebate::DBConsumeRewardItem>(creators);
    Add<consume_rebate::ConumeRewardPublicDatas>(creators);

    // InitData here and tower::InitData share a short name and nothing else that this function
    // relies on. Each is found through its own class table.
    Add<divination::DivineClientPlugin>(creators);
    Add<divination::PieceData>(creators);
    Add<divination::InitData>(creators);
    Add<divination::DivineUIData>(creators);

    Add<dungeon::DiXiaChengPlugin>(creators);
    Add<dungeon::offchapter_ITEM>(creators);
    Add<dungeon::offstage_ITEM>(creators);
    Add<dungeon::offstage_s_ITEM>(creators);
    Add<dungeon::AddHeroData>(creators);
    Add<dungeon::RefreshRoomData>(creators);
    // RoomInviteData, EnterInviteRoomData and EnterInviteRoomServiceData are three classes, and
    // EnterRoomServiceData is a fourth. The word Service is the only difference between two of
    // them, so an entry copied and half edited can name a class that is already listed.
    Add<dungeon::RoomInviteData>(creators);
    Add<dungeon::EnterRoomServiceData>(creators);
    Add<dungeon::EnterInviteRoomServiceData>(creators);
    Add<dungeon::EnterWatchRoomData>(creators);
    Add<dungeon::EnterInviteRoomData>(creators);
    Add<dungeon::OffLineRewardData>(creators);
    Add<dungeon::FatchReportOffLineRewardData>(creators);
    Add<dungeon::StageOver>(creators);
    Add<dungeon::BossFightData>(creators);
    // PlayerRoomData and RoomData occur again in the rift group. Both pairs are needed, and the
    // qualifier decides which header a change here depends on.
    Add<dungeon::PlayerRoomData>(creators);
    Add<dungeon::RoomData>(creators);
    Add<dungeon::LoginInitData>(creators);
    Add<dungeon::WaveInfo>(creators);
    Add<dungeon::ChallengeRoomData>(creators);
    Add<dungeon::ChallengeRoomSimpleData>(creators);
    Add<dungeon::AchievementData>(creators);
    Add<dungeon::ApplyResult>(creators);
    Add<dungeon::EnterOffstageInfo>(creators);
    Add<dungeon::DiXiaChengReportController>(creators);
    // CreateData is named through DiXiaChengReportController and has a class table of its own. The
    // entry above makes the controller only; without this line there would be no creator for the
    // data, although its name is part of the other's.
    Add<dungeon::DiXiaChengReportController::CreateData>(creators);

    // Holds the drop classes and, in its middle, two that are entered without the drop qualifier.
    // DropNetData, DropNetMoney and DropNetItem are separate entries, so an object that holds
    // another of them does not bring that one's creator along.
    Add<drop::DropClientPlugin>(creators);
    Add<drop::DropNetData>(creators);
    Add<drop::DropNetMoney>(creators);
    Add<drop::DropNetItem>(creators);
    Add<drop::dropsepcial_ITEM>(creators);
    // Unqualified names such as this one and the next are looked up from game::app outward, and so
    // are found in game. Putting drop:: in front would ask for another class, and a class of the
    // same name declared in game::app would be taken in place of this one.
    Add<droptemple_ITEM>(creators);
    Add<DropTemplateItem>(creators);
    Add<drop::drop_ITEM>(creators);

    // These two end in a small _item, unlike the _ITEM of most groups, and C++ tells the two
    // apart. The endings in this function follow the classes and cannot be made uniform here
    // alone.
    Add<popup_gift::EjectGift_s_item>(creators);
    Add<popup_gift::EjectGift_item>(creators);
    Add<popup_gift::EjectGiftClientPlugin>(creators);
    Add<popup_gift::EjectGiftWindowData>(creators);
    Add<popup_gift::EjectGiftPublicDatas>(creators);
    Add<popup_gift::EjectGiftData>(creators);

    // Three plugin classes are entered: the client, the public and the public client one. They
    // must remain three types, since the same class under two names would give the same key. An
    // alias kept after a merge is enough to cause that, and the compiler does not report it.
    Add<explore::ExploreClientPlugin>(creators);
    Add<explore::ExplorePublicPlugin>(creators);
    Add<explore::ExplorePublicClientPlugin>(creators);
    Add<explore::storehousegroup_ITEM>(creators);
    Add<explore::storehouse_ITEM>(creators);
    Add<explore::explore_ITEM>(creators);
    Add<explore::explore_s_ITEM>(creators);
    Add<explore::ExplorePublicDatas>(creators);
    Add<explore::StoreHouseGroupData>(creators);
    Add<explore::ExploreResultData>(creators);
    // Shares its name with oracle::RewardSetInfo and comes close to the RewardSet entered in the
    // reward group. The three are unrelated as far as this dictionary goes, and each has its own
    // line.
    Add<explore::RewardSetInfo>(creators);
    Add<explore::ExploreChapterSelectData>(creators);

    // Factor names come with a small first letter in the entries that end in _ITEM and with a
    // capital in the others: factor_ITEM and FactorData are both here. FactorData, FactorDatas and
    // FactorDataResult are likewise three types that differ only in their endings.
    Add<factor::YinZiCombinWindowData>(creators);
    Add<factor::FactorClientPlugin>(creators);
    Add<factor::FactorDatas>(creators);
    Add<factor::FactorData>(creators);
    Add<factor::FactorDataResult>(creators);
    Add<factor::FactorLevelHeroNumActionData>(creators);
    Add<factor::factor_ITEM>(creators);
    Add<factor::factor_link_ITEM>(creators);
    Add<factor::factor_link_s_ITEM>(creators);
    Add<factor::factor_mod_ITEM>(creators);
    Add<factor::factor_piece_ITEM>(creators);
    Add<factor::factor_piece_s_ITEM>(creators);
    Add<factor::factor_s_ITEM>(creators);

    // ServerInfo is entered here as a friends class, while LoginServerInfo further down has no
    // qualifier. A maintainer who looks for the creator of either has to go by the full name, as
    // the dictionary knows only the class table and not where the entry stands.
    Add<friends::FriendClientPlugin>(creators);
    Add<friends::FriendNetData>(creators);
    Add<friends::FriendInitData>(creators);
    Add<friends::ServerInfo>(creators);
    Add<friends::FriendData>(creators);
    Add<friends::FriendInviteWindowData>(creators);

    // A group of one, found in game by ordinary name lookup. Being in the list makes the class
    // available by type; the object itself is made only when someone uses the creator.
    Add<GameMainLogic>(creators);

    // Entries of profile and game_wrapper are mixed in this group, and profile has a second group
    // further down. PlayerUserDefaultData is here and PlayerInitData there, so a look at one group
    // does not show whether a profile class is already listed.
    Add<profile::PlayerContinueLoginActionData>(creators);
    Add<profile::PlayerLevelActionData>(creators);
    Add<profile::PlayerOnlineTimeActionData>(creators);
    Add<profile::PlayerUserDefaultData>(creators);
    Add<game_wrapper::CheatWindow>(creators);
    // Two windows of this group have their data entered just above them, PlayerPersonalWindow and
    // PlayerUserTeamInfoWindow, while CheatWindow stands alone. That is no gap to be filled: a
    // window needs no partner to be registered.
    Add<game_wrapper::PlayerPersonalWindowData>(creators);
    Add<game_wrapper::PlayerPersonalWindow>(creators);
    Add<game_wrapper::PlayerUserTeamInfoWindowData>(creators);
    Add<game_wrapper::PlayerUserTeamInfoWindow>(creators);
    Add<game_wrapper::GameWrapperClientPlugin>(creators);
    Add<profile::GameWrapperDatas>(creators);

    // Stands apart from GateInfo, which is entered near the end of the function. Where a line
    // stands has no effect on the finished dictionary, as long as no class is repeated.
    Add<GateClientPlugin>(creators);

    // Many names here begin alike, in two styles: getCard_ITEM, getCard_s_ITEM,
    // getCardActivity_ITEM and getCardHeroChance_ITEM have a small g, GetCardFromChance_ITEM a
    // capital one. The compiler refuses the wrong case, so such a slip is caught before the
    // program runs.
    Add<summon::getCardActivity_ITEM>(creators);
    Add<summon::GetCardFromChance_ITEM>(creators);
    Add<summon::getCardHeroChance_ITEM>(creators);
    Add<summon::publicity_s_ITEM>(creators);
    Add<summon::publicity_ITEM>(creators);
    Add<summon::getCard_ITEM>(creators);
    Add<summon::getCard_s_ITEM>(creators);
    Add<summon::GetCardClientPlugin>(creators);
    Add<summon::GetCardPublicPlugin>(creators);
    // GetCardTenRoundUnitDB carries DB at its end, while DBGetCardTen on the next line carries it
    // in front. GetCardTenRoundUnit below is a third class, not the same one without its suffix,
    // and has to keep its own entry.
    Add<summon::GetCardTenRoundUnitDB>(creators);
    Add<summon::DBGetCardTen>(creators);
    Add<summon::GetCardTenRoundUnit>(creators);
    Add<summon::GetCardTenActivity>(creators);
    Add<summon::GetCardDatas>(creators);
    Add<summon::GetCardDataItem>(creators);
    Add<summon::ChipData>(creators);
    Add<summon::ChipDatas>(creators);
    Add<summon::GetCardUIWindowData>(creators);

    // Device, Device_tab and personality have both an _ITEM and an _s_ITEM entry; Personalitylv
    // has only the first. Note the capital in Personalitylv_ITEM beside personality_ITEM.
    Add<personality::Device_ITEM>(creators);
    Add<personality::Device_s_ITEM>(creators);
    Add<personality::Device_tab_ITEM>(creators);
    Add<personality::Device_tab_s_ITEM>(creators);
    Add<personality::Personalitylv_ITEM>(creators);
    Add<personality::personality_ITEM>(creators);
    Add<personality::personality_s_ITEM>(creators);
    Add<personality::GodGridClientPlugin>(creators);
    // GodGridPublicPlugin and GodGridPublicClientPlugin differ by one word in the middle, and
    // GodGridClientPlugin above is the third of the set. All three go in as separate classes, as
    // the explore plugins do.
    Add<personality::GodGridPublicPlugin>(creators);
    Add<personality::GodGridPublicClientPlugin>(creators);
    Add<personality::GodGridInitData>(creators);
    // PersonalityData and NewPersonalityData are both current entries here. The creator for one
    // cannot be used for the other, so the prefix is not a sign that either line could be dropped.
    Add<personality::PersonalityData>(creators);
    Add<personality::GodGridPublicDatas>(creators);
    Add<personality::NewPersonalityData>(creators);

    Add<goods_source::GoodsSourceClientPlugin>(creators);
    Add<goods_source::Access_ITEM>(creators);

    // This group and the next have the same shape: an _ITEM, an _s_ITEM, a client plugin and a
    // PublicDatas class. A copied block is the easiest way to add a feature like them, but a line
    // left unedited in the copy compiles and then stops the registration at run time.
    Add<growth_fund::fund_ITEM>(creators);
    Add<growth_fund::fund_s_ITEM>(creators);
    Add<growth_fund::GrowFundClientPlugin>(creators);
    Add<growth_fund::GrowFundPublicDatas>(creators);

    Add<growth_target::Growthtarget_ITEM>(creators);
    Add<growth_target::Growthtarget_s_ITEM>(creators);
    Add<growth_target::GrowthTargetClientPlugin>(creators);
    Add<growth_target::GrowthTargetPublicDatas>(creators);

    // guideNode_ITEM and guideNodeTip_ITEM are different classes, as are guide_ITEM and the longer
    // names around it. The entries say nothing of how these classes refer to each other.
    Add<guide::guideEvent_ITEM>(creators);
    Add<guide::guideNodeTip_ITEM>(creators);
    Add<guide::guideNode_ITEM>(creators);
    Add<guide::guideTrigger_ITEM>(creators);
    Add<guide::guide_ITEM>(creators);
    Add<guide::GuideClientPlugin>(creators);

    // Draws on three namespaces: hero, hero_list and grow_up. The entries of the last two are
    // split between this end of the group and its last lines, where HeroPersonalWindow and
    // RelationUIWindowData stand, so check both ends when adding to them.
    Add<hero::RewardResult>(creators);
    Add<hero::hero_displayItem_growUp>(creators);
    Add<hero::favour_ITEM>(creators);
    Add<hero::favour_s_ITEM>(creators);
    Add<hero::heartbeat_ITEM>(creators);
    Add<hero_list::HeroPersonalWindowData>(creators);
    Add<grow_up::JueXingSuccessWindowData>(creators);
    Add<grow_up::TuPoSuccessWindowData>(creators);
    Add<hero::HeroPlugin>(creators);
    Add<hero::CityWalkRelationActionData>(creators);
    // BattlePower, Level, Quality and Star each have two classes here, one with Num before
    // ActionData and one without. HeroNumActionData is not the Num form of a fifth pair but a
    // class by itself. A line repeated by mistake among these nine is easy to overlook.
    Add<hero::HeroBattlePowerActionData>(creators);
    Add<hero::HeroBattlePowerNumActionData>(creators);
    Add<hero::HeroLevelActionData>(creators);
    Add<hero::HeroLevelNumActionData>(creators);
    Add<hero::HeroNumActionData>(creators);
    Add<hero::HeroQualityActionData>(creators);
    Add<hero::HeroQualityNumActionData>(creators);
    Add<hero::HeroStarActionData>(creators);
    Add<hero::HeroStarNumActionData>(creators);
    // HeroSynBaseData is listed with HeroSynDataValue, HeroSynAttributeValue and
    // HeroSynSkillValue. It is subject to the same rule as the other classes with Base in their
    // names: it must be possible to make it without arguments and on its own.
    Add<hero::HeroSynBaseData>(creators);
    Add<hero::HeroSynDataValue>(creators);
    Add<hero::HeroSynAttributeValue>(creators);
    Add<hero::HeroSynSkillValue>(creators);
    Add<hero::HeroPercentPros>(creators);
    Add<hero::HeroPublicPlugin>(creators);
    Add<hero::attribute_tendency_ITEM>(creators);
    Add<hero::hero_lv_ITEM>(creators);
    Add<hero::hero_sound_ITEM>(creators);
    Add<hero::hero_sound_s_ITEM>(creators);
    Add<hero::item_exp_ITEM>(creators);
    Add<hero::item_exp_s_ITEM>(creators);
    Add<hero::oldRarity_ITEM>(creators);
    Add<hero::rising_s_ITEM>(creators);
    Add<hero::SkillKeyMsg_ITEM>(creators);
    Add<hero::SkillKeyMsg_s_ITEM>(creators);
    Add<hero::skill_score_ITEM>(creators);
    Add<hero::star_a_ITEM>(creators);
    Add<hero::rarity_a_ITEM>(creators);
    Add<hero::rising_ITEM>(creators);
    Add<hero::piece_ITEM>(creators);
    Add<hero::piece_s_ITEM>(creators);
    Add<hero::speak_ITEM>(creators);
    Add<hero::speak_s_ITEM>(creators);
    Add<hero::AllHeroDatasInfo>(creators);
    // CityRelationData is a hero class and not one of city_walk, just as
    // CityWalkRelationActionData above is. Go by the qualifier and not by the words in a name when
    // deciding which group to search.
    Add<hero::CityRelationData>(creators);
    Add<hero::HeartUpValueData>(creators);
    Add<hero::DBHero>(creators);
    Add<hero::DBHeroData>(creators);
    Add<hero::HeroBattleDataExt>(creators);
    Add<hero_list::HeroPersonalWindow>(creators);
    Add<grow_up::RelationUIWindowData>(creators);

    // Has both a client and a public plugin. DBHeroCommentItem and HeroCommentItemData are two
    // classes, so an item exists in two types and both can be made.
    Add<hero_comment::HeroCommentClientPlugin>(creators);
    Add<hero_comment::HeroCommentPublicPlugin>(creators);
    Add<hero_comment::HeroCommentPublicDatas>(creators);
    Add<hero_comment::HeroCommentResultData>(creators);
    Add<hero_comment::HeroCommentItemData>(creators);
    Add<hero_comment::DBHeroCommentItem>(creators);
    Add<hero_comment::DBHeroCommentOperateInfo>(creators);

    // The window data are divided here: the Make and Refine ones open the group and
    // HolyMarkConfigWindowData closes it. MakeHolyMarkResult and RefineHolyMarkResult in between
    // are separate classes that share only the first words of their names.
    Add<holy_mark::MakeHolyMarkWindowData>(creators);
    Add<holy_mark::RefineHolyMarkWindowData>(creators);
    Add<holy_mark::HolyMarkClientPlugin>(creators);
    // HeroHolyCoreLevelActionData and HolyCoreLevelHeroNumActionData use almost the same words in
    // another order. Each has its own class table, so exchanging the names does no harm, but
    // writing one of them twice does.
    Add<holy_mark::HeroHolyCoreLevelActionData>(creators);
    Add<holy_mark::HolyCoreLevelHeroNumActionData>(creators);
    Add<holy_mark::HolyMarkDatas>(creators);
    // HolyMarkData, HolyMarkDatas, HolyMarkDataResult and DBHolyMarkData are four entries within a
    // few lines. They differ by an s, an ending or a prefix, and none covers another.
    Add<holy_mark::HolyMarkData>(creators);
    Add<holy_mark::HolyMarkDataResult>(creators);
    Add<holy_mark::DBHolyMarkData>(creators);
    Add<holy_mark::SubAttrData>(creators);
    Add<holy_mark::MakeHolyMarkResult>(creators);
    Add<holy_mark::RefineHolyMarkResult>(creators);
    Add<holy_mark::HolyCoreResult>(creators);
    Add<holy_mark::HolyMarkQualityNumActionData>(creators);
    Add<holy_mark::HolyMarkPublicPlugin>(creators);
    Add<holy_mark::change_holymark_Item>(creators);
    Add<holy_mark::holycorel_ITEM>(creators);
    Add<holy_mark::holycore_lv_ITEM>(creators);
    Add<holy_mark::holymark_ITEM>(creators);
    Add<holy_mark::holymark_s_ITEM>(creators);
    Add<holy_mark::makemark_ITEM>(creators);
    Add<holy_mark::markshape_ITEM>(creators);
    Add<holy_mark::markstar_ITEM>(creators);
    Add<holy_mark::resolve_ITEM>(creators);
    Add<holy_mark::resonance_ITEM>(creators);
    Add<holy_mark::subattr_color_ITEM>(creators);
    Add<holy_mark::subattr_ITEM>(creators);
    Add<holy_mark::HolyMarkConfigWindowData>(creators);

    // The classes here are qualified with keepsake. The hero_keepsake_ITEM and
    // hero_keepsake_s_ITEM entries further down have no qualifier and are other classes, so
    // changes to one set do not carry over to the other.
    Add<keepsake::Keepsake_ITEM>(creators);
    Add<keepsake::Keepsake_s_ITEM>(creators);
    Add<keepsake::KeepSakeClientPlugin>(creators);
    Add<keepsake::KeepsakeCollectCountActionData>(creators);
    Add<keepsake::KeepsakeInitData>(creators);
    Add<keepsake::KeepsakeData>(creators);

    Add<level_reward::LevelGift_ITEM>(creators);
    Add<level_reward::LevelGift_s_ITEM>(creators);
    Add<level_reward::LevelRewardClientPlugin>(creators);
    Add<level_reward::LevelRewardPublicDatas>(creators);

    // LoginPlugin is named without Client, and has no entry for a public partner. A plugin is
    // listed under whatever class the program really has, not under a name formed by a pattern.
    Add<LoginPlugin>(creators);

    // Mail_s_ITEM and Mail_TableItem have different endings, so a search for _ITEM alone misses
    // the second. Both the client and the public plugin are entered and must stay two classes.
    Add<mail::Mail_s_ITEM>(creators);
    Add<mail::MailClientPlugin>(creators);
    Add<mail::MailPublicPlugin>(creators);
    Add<mail::SendClientMail>(creators);
    Add<mail::MailInfo>(creators);
    Add<mail::Mail_TableItem>(creators);
    Add<mail::FatchMailResultData>(creators);

    // Entries with Main and with MainLine stand together: MainTeamData and DBMainData are
    // main_line classes although the word Line is not in their names. Searching for MainLine
    // therefore does not show the whole group.
    Add<main_line::DBMainData>(creators);
    Add<main_line::MainLineFightData>(creators);
    Add<main_line::MainLineLevelData>(creators);
    Add<main_line::MainTeamData>(creators);
    Add<main_line::InitPushData>(creators);
    Add<main_line::FetchRewardsBackData>(creators);
    Add<main_line::selector_ITEM>(creators);
    Add<main_line::MainLinePlugin>(creators);
    Add<main_line::MainLineWindowData>(creators);
    Add<main_line::MainLineStagegActionData>(creators);
    Add<main_line::onhook_ITEM>(creators);
    Add<main_line::worldMap_ITEM>(creators);
    Add<main_line::MainLineWindow>(creators);

    // The only entry from the home namespace.
    Add<home::MainScenePlugin>(creators);

    // MissionDatas, MissionData, MissionItemData and MissionConditionData are separate types, as
    // are MissionActiveCountData and MissionActiveCountItemData. A container and its elements each
    // need a creator if both are to be made by type, because an entry covers just one class.
    Add<mission::MissionClientPlugin>(creators);
    Add<mission::MissionDatas>(creators);
    Add<mission::MissionData>(creators);
    Add<mission::MissionItemData>(creators);
    Add<mission::MissionConditionData>(creators);
    Add<mission::MissionActiveCountData>(creators);
    Add<mission::MissionActiveCountItemData>(creators);
    Add<mission::MissionPublicPlugin>(creators);
    // Achievement and Daily have three entries each, with _count_ITEM, _ITEM and _s_ITEM;
    // Time_limit has only the last two. The statistics group has Achievement_condition entries,
    // which are other classes in another namespace.
    Add<mission::Achievement_count_ITEM>(creators);
    Add<mission::Achievement_ITEM>(creators);
    Add<mission::Achievement_s_ITEM>(creators);
    Add<mission::Daily_count_ITEM>(creators);
    Add<mission::Daily_ITEM>(creators);
    Add<mission::Daily_s_ITEM>(creators);
    Add<mission::Time_limit_ITEM>(creators);
    Add<mission::Time_limit_s_ITEM>(creators);
    Add<mission::GetMisssRewardResult>(creators);

    // MoneyData, SC_Money_Data and DBMoneyDatas are three types, and so are MoneyItemData,
    // SC_Money_Item and money_ITEM. Upper and lower case and the underscores belong to the names,
    // so none of them can stand in for another.
    Add<money::MoneyClientPlugin>(creators);
    Add<money::MoneyBuyWindowData>(creators);
    Add<money::MoneyCostConfirmWindowData>(creators);
    Add<money::DBMoneyDatas>(creators);
    Add<money::MoneyData>(creators);
    Add<money::MoneyItemData>(creators);
    Add<money::money_ITEM>(creators);
    Add<money::money_s_ITEM>(creators);
    Add<money::SC_Money_Item>(creators);
    Add<money::SC_Money_Data>(creators);
    Add<money::MoneyPublicPlugin>(creators);

    Add<notice::NoticeClientPlugin>(creators);
    // Entered without a qualifier although the line above needs notice::. The class is found in
    // game, and NoticeInfo further down is another one.
    Add<NoticeWindowData>(creators);

    Add<offline_report::OffLineReportClientPlugin>(creators);
    Add<offline_report::OffLineReportPublicDatas>(creators);
    Add<offline_report::OffLineReportData>(creators);
    Add<offline_report::OffLineReportUIData>(creators);

    // Has both OracleWindowData and OracleMainWindowData, the first here and the second near the
    // end of the group. Two plugin classes follow below, OracleClientPlugin and
    // OraclePublicPlugin, which also must remain separate types.
    Add<oracle::OracleWindowData>(creators);
    Add<oracle::OracleClientPlugin>(creators);
    Add<oracle::PassOracleIDStarNumActionData>(creators);
    Add<oracle::OraclePublicPlugin>(creators);
    Add<oracle::OraclePublicDatas>(creators);
    Add<oracle::MagicalWeaponData>(creators);
    Add<oracle::FightDataTemp>(creators);
    Add<oracle::BaseScene>(creators);
    // The endings vary within one family: Oracle_box_item, oracle_ITEM, oracle_ITEM_s_item, and
    // Oracle_item_effect with Oracle_item_effect_s. Copy the name from the class and not from a
    // neighbouring line, as no single pattern fits them all.
    Add<oracle::Oracle_box_item>(creators);
    Add<oracle::Oracle_merchant_item>(creators);
    Add<oracle::Oracle_effect_item>(creators);
    Add<oracle::Oracle_formwork_item>(creators);
    Add<oracle::oracle_ITEM>(creators);
    Add<oracle::Oracle_item_effect>(creators);
    Add<oracle::Oracle_item_effect_s>(creators);
    Add<oracle::oracle_ITEM_s_item>(creators);
    Add<oracle::Oracle_mysterious_man_item>(creators);
    Add<oracle::Oracle_option_item>(creators);
    Add<oracle::Oracle_option_s_item>(creators);
    Add<oracle::Oracle_specialEffect_item>(creators);
    Add<oracle::Oracle_specialEffect_s_item>(creators);
    Add<oracle::Oracle_star_reward_item>(creators);
    Add<oracle::Oracle_weapon_item>(creators);
    Add<oracle::Oracle_weapon_s_item>(creators);
    Add<oracle::OracleStage>(creators);
    // GridBaseData has its own creator beside BoxGridData, ItemGridData and the others after it.
    // Asking for it gives a bare GridBaseData, so code that needs a certain kind of grid has to
    // pass that kind's class.
    Add<oracle::GridBaseData>(creators);
    Add<oracle::BoxGridData>(creators);
    Add<oracle::ItemGridData>(creators);
    Add<oracle::MysticalData>(creators);
    Add<oracle::MonsterData>(creators);
    Add<oracle::TransferDoorData>(creators);
    Add<oracle::OracleMapGrid>(creators);
    Add<oracle::MysticalCurseLeaveResult>(creators);
    Add<oracle::DivResult>(creators);
    Add<oracle::TransactionResult>(creators);
    Add<oracle::SetGridPosResult>(creators);
    Add<oracle::GiveItemResult>(creators);
    Add<oracle::OracleFightDataResult>(creators);
    // The rift group has a ChallengeResult too. FastChallengeResult and ChallengeEndChange below
    // are further oracle classes, and the four have nothing in common for the dictionary but parts
    // of their names.
    Add<oracle::ChallengeResult>(creators);
    Add<oracle::GridPosData>(creators);
    Add<oracle::UseItemData>(creators);
    Add<oracle::ChallengeEndChange>(creators);
    Add<oracle::RewardSetInfo>(creators);
    Add<oracle::FastChallengeResult>(creators);
    Add<oracle::UseItemSkillResult>(creators);
    Add<oracle::OracleTeamUIWindowData>(creators);
    Add<oracle::OracleChapterSelectData>(creators);
    Add<oracle::OracleMainWindowData>(creators);
    Add<oracle::OracleMysticalPersonWindowData>(creators);
    Add<oracle::OracleUseSkillItemWindowData>(creators);

    // The namespace pay is not pay_shop, whose entries follow as a group of their own. Both begin
    // with the same word, so a search for pay:: finds these two lines and not the others.
    Add<pay::PayClientPlugin>(creators);
    Add<pay::PaySwitchData>(creators);

    // DBPayRebate and PayRebateActivity have an e that PayRebat_ITEM and PayRebat_s_ITEM lack, and
    // Pay_TableItem has yet another ending. Each name follows its class, so the spelling must be
    // kept as it stands.
    Add<pay_shop::PayRebat_ITEM>(creators);
    Add<pay_shop::PayRebat_s_ITEM>(creators);
    Add<pay_shop::PayShopClientPlugin>(creators);
    Add<pay_shop::DBPayRebate>(creators);
    Add<pay_shop::PayRebateActivity>(creators);
    Add<pay_shop::DBPayRebateItem>(creators);
    Add<pay_shop::Pay_TableItem>(creators);
    Add<pay_shop::SorvelOfficialPayActivity>(creators);
    Add<pay_shop::DBSorvelOfficialPay>(creators);
    Add<pay_shop::PayShopPublicDatas>(creators);

    Add<PlatformTolvaneClientPlugin>(creators);
    // This class is in the platform namespace while the plugin above is found in game. The two
    // parts of one feature can thus need different qualifiers.
    Add<platform::PlatformTolvanePublicDatas>(creators);

    Add<PlatformPCClientPlugin>(creators);

    // The Logic and the Plugin are two classes with an entry each. Making the plugin through its
    // creator does not by itself use the creator of the other.
    Add<PlatformSorvelClientLogic>(creators);
    Add<PlatformSorvelClientPlugin>(creators);

    // The second group with profile entries; the first stands further up, mixed with game_wrapper.
    // playerUserMenu_ITEM and playerUserMenuItem_ITEM at its end are two classes, one name being
    // the beginning of the other.
    Add<profile::Headportrait_ITEM>(creators);
    Add<profile::Headportrait_s_ITEM>(creators);
    Add<profile::playerSetting_ITEM>(creators);
    Add<profile::risker_ITEM>(creators);
    Add<profile::player_lv_ITEM>(creators);
    Add<profile::PlayerUserClientPlugin>(creators);
    Add<profile::PlayerUserPublicPlugin>(creators);
    Add<profile::PlayerInitData>(creators);
    Add<profile::NameChangeResult>(creators);
    Add<profile::LastTeamInfo>(creators);
    Add<profile::HeadImgData>(creators);
    Add<profile::HeadFrameData>(creators);
    Add<profile::playerUserDisplay_ITEM>(creators);
    Add<profile::playerUserMenuItem_ITEM>(creators);
    Add<profile::playerUserMenu_ITEM>(creators);

    // The plugins come from plot_playback and the other three classes from plot.
    // PlotPlayBackPublicDatas is among the latter, although its name has the words of the first
    // namespace.
    Add<plot_playback::PlotPlayBackClientPlugin>(creators);
    Add<plot_playback::PlotPlayBackPublicPlugin>(creators);
    Add<plot::PlotPlayBackPublicDatas>(creators);
    Add<plot::PlotBackData>(creators);
    Add<plot::PlotBackExtra>(creators);

    // DetailPrivilege and DetailPrivilegeValue, like privilege_ITEM and privilegeenum_ITEM, are
    // separate classes whose names begin alike. The client and the public plugin both have a line,
    // and a merge of the two classes would have to take one out.
    Add<privilege::privilegeenum_ITEM>(creators);
    Add<privilege::privilegeenum_s_ITEM>(creators);
    Add<privilege::privilege_ITEM>(creators);
    Add<privilege::PrivilegeClientPlugin>(creators);
    Add<privilege::PrivilegePublicPlugin>(creators);
    Add<privilege::PrivilegePublicDatas>(creators);
    Add<privilege::PrivilegeData>(creators);
    Add<privilege::DetailPrivilege>(creators);
    Add<privilege::DetailPrivilegeValue>(creators);
    Add<privilege::PrivilegePackage>(creators);

    // From here most names have no namespace and are looked up from game::app outward. That puts
    // the classes of many features in one long group, so searching by name is the only practical
    // way to find out whether one is already listed.
    Add<PublicClientPlugin>(creators);
    // One entry for each kind of value: bool, int, 64-bit int, string, float, double and bytes,
    // and the base as well. The DataValue classes near the end cover another set, with unsigned
    // kinds but without double and bytes, so the two lists are not meant to match line by line.
    Add<AsyncValueBase>(creators);
    Add<AsyncValueBool>(creators);
    Add<AsyncValueInt>(creators);
    Add<AsyncValueInt64>(creators);
    Add<AsyncValueString>(creators);
    Add<AsyncValueFloat>(creators);
    Add<AsyncValueDouble>(creators);
    Add<AsyncValueBytes>(creators);
    Add<PlayerLogicDataBase>(creators);
    Add<PlayerInfo>(creators);
    // The table fuzzer gets one of these from each record that ProtoDataFile::DecodeRecord
    // accepts, and passes its list on to ReadFromProto. TableProtoData on the next line is a class
    // of its own.
    Add<TableProtoInfoData>(creators);
    Add<TableProtoData>(creators);
    // Table rows derive from this class and override t_id and CollectCustomFields, as WideRow in
    // the table benchmark does. Because TableItem itself is listed, both methods need a body in
    // it: making either one pure virtual would fail the check in Add.
    Add<TableItem>(creators);
    Add<Accountwhitelist_TableItem>(creators);
    Add<Color_TableItem>(creators);
    Add<FightEffect_TableItem>(creators);
    Add<Msgbox_TableItem>(creators);
    Add<Name_TableItem>(creators);
    Add<Period_TableItem>(creators);
    Add<Platform_Zone_Item>(creators);
    Add<Platform_feature_TableItem>(creators);
    Add<Platform_Logic_TableItem>(creators);
    Add<Platform_TableItem>(creators);
    Add<Recharge_TableItem>(creators);
    Add<Recharge_s_TableItem>(creators);
    Add<Refresh_TableItem>(creators);
    Add<Refresh_s_TableItem>(creators);
    Add<StringSimple_TableItem>(creators);
    Add<String_TableItem>(creators);
    Add<UIEffectItem>(creators);
    Add<Value_TableItem>(creators);
    Add<WebResource>(creators);
    Add<CreatePlayerResult>(creators);
    Add<NoticeInfo>(creators);
    Add<PlayerUserDetail>(creators);
    // GameToGetVersion and GameToGetVersion_V1 are listed side by side, as are GetVersionData and
    // GetVersionDataByRes below. A suffix marks a separate class here, and each class keeps its
    // own creator.
    Add<GameToGetVersion>(creators);
    Add<GameToGetVersion_V1>(creators);
    Add<DownLoadData>(creators);
    Add<GetVersionData>(creators);
    Add<GetVersionDataByRes>(creators);
    Add<LoginServerInfo>(creators);
    Add<AccountTokenData>(creators);
    Add<ModelChangeResult>(creators);
    Add<ClientLogData>(creators);
    Add<PlayerDetailData>(creators);
    Add<DevicesData>(creators);
    Add<PlatformData>(creators);
    Add<PlatformDatas>(creators);
    Add<ResIdAndLoginUrlData>(creators);
    Add<ResData>(creators);
    Add<ResDatas>(creators);
    Add<PlayerAsyncData>(creators);
    Add<CommonState>(creators);
    // The base of the name family is itself entered, with the int, float, double and DateTime
    // classes after it. A further kind of value would need its own line, since asking for it does
    // not fall back to ConditionDataBase.
    Add<ConditionDataBase>(creators);
    Add<ConditionDataInt>(creators);
    Add<ConditionDataFloat>(creators);
    Add<ConditionDataDouble>(creators);
    Add<ConditionDataDateTime>(creators);
    Add<LanguageRes_ITEM>(creators);
    Add<UIConfig_Item>(creators);
    Add<BuffRejectGroupItem>(creators);
    Add<BuffGroupItem>(creators);
    Add<ConditionItem>(creators);
    Add<conflict_ITEM>(creators);
    Add<content_type_s_ITEM>(creators);
    Add<EditorMsg_ITEM>(creators);
    Add<favour_stage_s_ITEM>(creators);
    // Unlike monster_formation_ITEM some lines below, this class has neither a prefix nor the
    // _ITEM ending. Both are entered, as two classes.
    Add<FormationItem>(creators);
    Add<gameplay_group_ITEM>(creators);
    Add<GradientColor_ITEM>(creators);
    Add<HeroAwakeItems>(creators);
    Add<UnLockSkillItem>(creators);
    Add<hero_ITEM>(creators);
    Add<hero_keepsake_ITEM>(creators);
    Add<hero_keepsake_s_ITEM>(creators);
    Add<MonsterAI_ITEM>(creators);
    // Beside it stand monster_ITEM, MonsterAI_ITEM and, with a capital H, Hero_s_Item. The small
    // and capital letters vary from class to class, and the compiler takes only the exact form.
    Add<monster_s_item>(creators);
    Add<Hero_s_Item>(creators);
    Add<model_ITEM>(creators);
    Add<monster_formation_ITEM>(creators);
    Add<monster_ITEM>(creators);
    Add<npcgroup_ITEM>(creators);
    Add<NpcIDData>(creators);
    Add<player_name_ITEM>(creators);
    Add<SoundAudioItem>(creators);
    Add<SoundImageItem>(creators);
    Add<SoundItem>(creators);
    // One of the row types that the table fuzzer reads through Table<stage_ITEM>, along with
    // npcgroup_ITEM, reward_ITEM, TabListMenuItem_ITEM and SystemSwitch_TableItem, which all have
    // entries too. That code names the row type directly; the entry serves code that has only the
    // class table.
    Add<stage_ITEM>(creators);
    Add<StageNpcGroup>(creators);
    Add<stage_s_ITEM>(creators);
    Add<StatisticsTrack_Item>(creators);
    Add<SystemSwitch_TableItem>(creators);
    Add<TabListMenuItem_ITEM>(creators);
    // TabListMenu_ITEM and TabListMenuItem_ITEM above it are two classes. The second is the one
    // that the table fuzzer uses as a row.
    Add<TabListMenu_ITEM>(creators);
    Add<textImg_ITEM>(creators);
    Add<UnlockSetData>(creators);
    Add<SystemUIMaskData>(creators);
    Add<SceneDesc>(creators);
    Add<BattleStateData>(creators);
    Add<SceneAsyncData>(creators);
    Add<PlatformClientPlugin>(creators);
    Add<platform::OrderParamBaseInfo>(creators);
    Add<platform::OrderParamPCInfo>(creators);
    // Window and WindowData are entered themselves, beside the windows and window data of the
    // feature groups. So Window has to stay concrete and free of required constructor arguments,
    // even though many classes may be built on it.
    Add<Window>(creators);
    Add<WindowData>(creators);
    Add<MessageBox_2_WindowData>(creators);

    Add<push::push_ITEM>(creators);
    Add<push::push_s_ITEM>(creators);
    Add<push::PushClientPlugin>(creators);
    Add<push::PushPublicDatas>(creators);

    // Only some names here take the reward qualifier; RewardTemplate, RewardData, RewardGroup,
    // RewardSet, reward_ITEM, StateReward and others are found in game. reward_ITEM and
    // reward::reward_s_ITEM show that even two halves of one name pair can live in different
    // namespaces.
    Add<reward::RewardClientPlugin>(creators);
    Add<reward::rewardDisplayItem>(creators);
    Add<RewardTemplate>(creators);
    Add<RewardData>(creators);
    // RewardGroup, RewardGroupSet, RewardGroupData and RewardSet are four classes. The explore and
    // oracle groups also have a RewardSetInfo each, which none of these lines covers.
    Add<RewardGroup>(creators);
    Add<RewardGroupSet>(creators);
    Add<RewardGroupData>(creators);
    Add<RewardSet>(creators);
    Add<reward_ITEM>(creators);
    Add<reward::reward_s_ITEM>(creators);
    Add<StateReward>(creators);
    Add<reward::rewardEnumTranslate_ITEM>(creators);

    Add<risk_mission::RiskMission_s_ITEM>(creators);
    Add<risk_mission::RiskMission_ITEM>(creators);
    // Another set of three plugin classes, with the public client one last. Their names are long
    // and alike, and a copied line that keeps the wrong middle word still compiles.
    Add<risk_mission::RiskMissionClientPlugin>(creators);
    Add<risk_mission::RiskMissionPublicPlugin>(creators);
    Add<risk_mission::RiskMissionPublicClientPlugin>(creators);
    Add<risk_mission::RiskMissionPublicDatas>(creators);

    Add<seven_day_discount::Discount_ITEM>(creators);
    Add<seven_day_discount::SevenDateDiscountClientPlugin>(creators);
    Add<seven_day_discount::SevenDateDiscountPublicDatas>(creators);

    // ActivityMission and ActivityLogin have DB partners below. ActivityMissionItem and
    // ActicityTaskItem are two more classes, the second with its own spelling, which a search for
    // Activity does not find.
    Add<seven_day_mission::SevenDateMissionClientPlugin>(creators);
    Add<seven_day_mission::ActivityMission>(creators);
    Add<seven_day_mission::ActivityLogin>(creators);
    Add<seven_day_mission::DBActivityMission>(creators);
    Add<seven_day_mission::DBActivityLogin>(creators);
    Add<seven_day_mission::ActicityTaskItem>(creators);
    Add<seven_day_mission::Grow_TableItem>(creators);
    Add<seven_day_mission::Grow_Count_TableItem>(creators);
    Add<seven_day_mission::Grow_s_Item>(creators);
    Add<seven_day_mission::SevenDays_TableItem>(creators);
    Add<seven_day_mission::LoginItemData>(creators);
    Add<seven_day_mission::LoginRewardItem>(creators);
    Add<seven_day_mission::ActivityMissionItem>(creators);
    Add<seven_day_mission::SevenDateMissionPublicDatas>(creators);

    Add<rift::ShiKongLieXiRoomWindowData>(creators);
    Add<rift::ShiKongLieXiClientPlugin>(creators);
    Add<rift::fracture_ITEM>(creators);
    Add<rift::income_ITEM>(creators);
    Add<rift::LieXiEffect_Item>(creators);
    Add<rift::Map_ITEM>(creators);
    Add<rift::Map_S_Item>(creators);
    // PluginTables is a general name that gets its meaning from the rift qualifier. It goes
    // through the same check as the records and plugins, so it too derives from Object and can be
    // made without arguments.
    Add<rift::PluginTables>(creators);
    Add<rift::ChallengeResult>(creators);
    Add<rift::UseTimeCardResult>(creators);
    Add<rift::ShiKongLieXiPlayerInfoState>(creators);
    Add<rift::ChallengeMonsterResult>(creators);
    Add<rift::SlotHerosDataResult>(creators);
    Add<rift::SlotBattleHeroData>(creators);
    Add<rift::ShowRewardData>(creators);
    // DropRewardTime and DropRewardTimeResult are separate entries, and so are AllRoomData and
    // AllRoomDataResult below. A result class is not made by asking for the class whose name it
    // extends.
    Add<rift::DropRewardTime>(creators);
    Add<rift::DropRewardTimeResult>(creators);
    Add<rift::ShiKongLieXiCommonState>(creators);
    Add<rift::ShiKongLieXiData>(creators);
    Add<rift::InviteData>(creators);
    Add<rift::HelpData>(creators);
    Add<rift::ShiKongLieXiRewardItem>(creators);
    // RoomSimpleData, RoomGroupData, PlayerRoomData, RoomSlotData and RoomData all belong to rift
    // here. The last shares its short name with a dungeon class, as does PlayerRoomData, so the
    // qualifier must be read with the name.
    Add<rift::RoomSimpleData>(creators);
    Add<rift::RoomGroupData>(creators);
    Add<rift::AllRoomData>(creators);
    Add<rift::AllRoomDataResult>(creators);
    Add<rift::PlayerRoomData>(creators);
    Add<rift::RoomSlotData>(creators);
    Add<rift::RoomData>(creators);
    Add<rift::ChallengeParam>(creators);

    // The _s stands at different places: shopGroup_s_table_item and shopItem_s_table_item have it
    // before table, shop_table_s_item after it. Related names are also not side by side, as
    // shopGroup_table_item comes several lines later.
    Add<shop::shopGroup_s_table_item>(creators);
    Add<shop::shopPlatformItem>(creators);
    Add<shop::shopPlatform_table_item>(creators);
    Add<shop::shopRoot_table_item>(creators);
    Add<shop::shopGroup_table_item>(creators);
    Add<shop::shop_table_s_item>(creators);
    Add<shop::ShopChip>(creators);
    Add<shop::shop_chip_table_item>(creators);
    Add<shop::shop_table_item>(creators);
    Add<shop::shopGridRule_table_item>(creators);
    Add<shop::shopDiscount_table_item>(creators);
    Add<shop::shopItem_s_table_item>(creators);
    Add<shop::shopItem_table_item>(creators);
    Add<shop::DBTimeLimitShop>(creators);
    Add<shop::TimeLimitShopActivity>(creators);
    Add<shop::ShopClientPlugin>(creators);
    Add<shop::ItemBuyWindowData>(creators);
    Add<shop::ItemHeroNeedWindowData>(creators);
    Add<shop::ShopChipDesWindowData>(creators);
    Add<shop::ShopChipUpdateWindowData>(creators);
    Add<shop::ShopWindowData>(creators);
    Add<shop::ShopWindow>(creators);
    Add<shop::ShopPublicPlugin>(creators);
    Add<shop::ShopData>(creators);
    Add<shop::ShopBuyResult>(creators);
    // ShopItem, ShopDBItem and shopItem_table_item are three classes, and so are ShopData and
    // ShopDBData. The difference in case between ShopItem and shopItem_table_item is part of the
    // names.
    Add<shop::ShopItem>(creators);
    Add<shop::ShopDBData>(creators);
    Add<shop::ShopDBItem>(creators);
    Add<shop::ShopRecord>(creators);
    Add<shop::ShopOrderInfo>(creators);
    Add<shop::TradeUpData>(creators);
    Add<shop::TradeData>(creators);

    Add<sign_in::SignInStencil_ITEM>(creators);
    Add<sign_in::SignIn_ITEM>(creators);
    Add<sign_in::SignInClientPlugin>(creators);
    Add<sign_in::SignInPublicDatas>(creators);

    // Statistics entries fill two groups, this one and the next. The blank line between them has
    // no meaning for the registration, so a class listed in either must not be added to the other.
    Add<statistics::StatisticsClientPlugin>(creators);
    Add<statistics::StatisticsPublicPlugin>(creators);
    Add<statistics::StatisticsDatas>(creators);
    Add<statistics::StatisticsItemData>(creators);
    Add<statistics::Achievement_condition_ITEM>(creators);
    Add<statistics::Achievement_condition_s_ITEM>(creators);
    Add<statistics::statistics_ITEM>(creators);

    Add<statistics::TrialFieldPassStageActionData>(creators);
    Add<statistics::StatisticsWrapperClientPlugin>(creators);
    Add<statistics::ExploreAmountActionData>(creators);
    Add<statistics::ExploreActionData>(creators);
    Add<statistics::ArenaNumActionData>(creators);
    Add<statistics::FriendNumActionData>(creators);
    Add<statistics::GoldGridMeetLvActionData>(creators);
    Add<statistics::GoldGridUpgradeCountActionData>(creators);
    Add<statistics::MakeHolyMarkNumActionData>(creators);
    Add<statistics::RealMoneyNumActionData>(creators);
    Add<statistics::SendWorldChatActionData>(creators);
    Add<statistics::SendUnionChatActionData>(creators);
    // The statistics class of this name; the chat namespace has its own, entered in the chat
    // group. Code that asks for one by its class table cannot receive the other.
    Add<statistics::SendChatTimesActionData>(creators);
    Add<statistics::GiveFriendshipPointNumActionData>(creators);
    Add<statistics::DesignatedSummonHeroTimesActionData>(creators);
    Add<statistics::ShareActionData>(creators);
    Add<statistics::SummonHeroTimesActionData>(creators);
    Add<statistics::AppointMissionQualityNumActionData>(creators);
    Add<statistics::AllFightWinNumActionData>(creators);
    Add<statistics::GiveGiftTimesActionData>(creators);
    Add<statistics::FingerGuessingWinTimesActionData>(creators);
    Add<statistics::FingerGuessingCompleteTimesActionData>(creators);
    Add<statistics::DivineTimesActionData>(creators);
    Add<statistics::CompleteDiXiaChengNumWithOtherActionData>(creators);
    Add<statistics::CompleteDiXiaChengNumActionData>(creators);
    Add<statistics::ArenaWinNumActionData>(creators);
    Add<statistics::CompleteDailyActiveMissionNumActionData>(creators);
    Add<statistics::ConsumeMoneyNumActionData>(creators);
    Add<statistics::ConsumeItemNumActionData>(creators);
    Add<statistics::GetMoneyNumActionData>(creators);
    Add<statistics::GetItemNumActionData>(creators);
    Add<statistics::HeroQualityAwakenNumActionData>(creators);
    Add<statistics::HeroQualityBreakThroughNumActionData>(creators);
    Add<statistics::OracleFindTreasureNumActionData>(creators);
    Add<statistics::PlayerLoginActionData>(creators);
    Add<statistics::RefineHolyMarkTimesActionData>(creators);
    Add<statistics::ShiKongLieXiOnHookRoomSecondsActionData>(creators);
    Add<statistics::SynthetiseFactorTimesActionData>(creators);
    Add<statistics::MaxLevelDeviceCountActionData>(creators);
    Add<statistics::SystemOpenActionData>(creators);
    Add<statistics::ActiveDeviceCountActionData>(creators);
    // Matches PerfectPassCopyActionData further down except for its first word, and both are
    // needed. OracleStarActionData and OracleStarRewardActionData are another pair of this kind.
    Add<statistics::AlreadyPerfectPassCopyActionData>(creators);
    Add<statistics::CityWalkHeroQingTingActionData>(creators);
    Add<statistics::CityWalkInterActionData>(creators);
    Add<statistics::HasPrivilegeActionData>(creators);
    Add<statistics::HeroStartQualityActionData>(creators);
    Add<statistics::JoinUnionActionData>(creators);
    // Not all entries of this run end in ActionData: this one, NumberOfUnionDonationsData,
    // RuneComData, ShiKongLieXiHookData, TowerBabelLayersData and WeaponUpLevelData do not. A
    // search for ActionData therefore gives an incomplete list.
    Add<statistics::NumberOfPurchasesAtShopData>(creators);
    Add<statistics::NumberOfUnionDonationsData>(creators);
    Add<statistics::OracleStarActionData>(creators);
    Add<statistics::OracleStarRewardActionData>(creators);
    Add<statistics::PerfectPassCopyActionData>(creators);
    Add<statistics::RuneComData>(creators);
    Add<statistics::ShiKongLieXiHookData>(creators);
    Add<statistics::StatisticsWrapperPublicDatas>(creators);
    Add<statistics::TowerBabelLayersData>(creators);
    Add<statistics::WeaponUpLevelData>(creators);

    Add<system_open::dispark_ITEM>(creators);
    Add<system_open::SystemOpenClientPlugin>(creators);
    Add<system_open::SystemOpenPublicDatas>(creators);
    // SystemTimeInfo and PlayerSystemTimeInfo are both listed, as are MenusData and
    // Menus_TableItem. SystemOpenActionData, in spite of its name, belongs to statistics and is
    // entered there.
    Add<system_open::SystemTimeInfo>(creators);
    Add<system_open::SystemTimerFlag>(creators);
    Add<system_open::PlayerSystemTimeInfo>(creators);
    Add<system_open::SystemOpenTimeConfig>(creators);
    Add<system_open::MenusData>(creators);
    Add<system_open::Menus_TableItem>(creators);
    Add<system_open::Menus_s_TableItem>(creators);

    Add<talk::TalkBehavior_ITEM>(creators);
    Add<talk::TalkEvent_ITEM>(creators);
    // talkMsg_ITEM and talkMsg_s_ITEM are found in game, while the entries around them need
    // talk::. Adding the qualifier for the sake of uniformity would name classes that this entry
    // does not mean.
    Add<talkMsg_ITEM>(creators);
    Add<talkMsg_s_ITEM>(creators);
    Add<talk::talkPerson_ITEM>(creators);
    Add<talk::talkPerson_s_ITEM>(creators);
    Add<talk::talk_ITEM>(creators);
    Add<talk::TalkClientPlugin>(creators);

    Add<team::DBTeam>(creators);
    Add<team::Fetters_ITEM>(creators);
    Add<team::Fetters_s_ITEM>(creators);
    Add<team::troops_ITEM>(creators);
    Add<team::troops_s_ITEM>(creators);
    Add<team::TeamLock_ITEM>(creators);
    Add<team::TeamEditorWindowData>(creators);
    Add<team::TeamPlugin>(creators);
    // The TeamHero entries below resemble those of the hero group, such as HeroLevelNumActionData,
    // with Team in front. They are classes of the team namespace and have to be listed in addition
    // to those.
    Add<team::TeamBattlePowerActionData>(creators);
    Add<team::TeamHeroGodFamilyNumActionData>(creators);
    Add<team::TeamHeroLevelNumActionData>(creators);
    Add<team::TeamHeroQualityNumActionData>(creators);
    Add<team::TeamHeroStarNumActionData>(creators);
    Add<team::MonterMessageUIData>(creators);

    // training_piece and training_section have an _s_ITEM beside their _ITEM, and training_chapter
    // does not. TrialFieldChapterData and TrialFieldChapterChallengeData at the end are two types.
    Add<trial_field::training_chapter_ITEM>(creators);
    Add<trial_field::training_piece_ITEM>(creators);
    Add<trial_field::training_piece_s_ITEM>(creators);
    Add<trial_field::training_section_ITEM>(creators);
    Add<trial_field::training_section_s_ITEM>(creators);
    Add<trial_field::TrialFieldClientPlugin>(creators);
    Add<trial_field::TrialFieldFightData>(creators);
    Add<trial_field::TrialFieldChapterData>(creators);
    Add<trial_field::TrialFieldChapterChallengeData>(creators);

    Add<guild::UnionDamageReward_ITEM>(creators);
    Add<guild::UnionLevel_ITEM>(creators);
    Add<guild::UnionMonster_ITEM>(creators);
    Add<guild::UnionPosition_ITEM>(creators);
    Add<guild::UnionPosition_s_ITEM>(creators);
    Add<guild::UnionClientPlugin>(creators);
    Add<guild::UnionPublicDatas>(creators);
    // UnionPersonBattleData, UnionPersonBattleBossData and, at the end of the group,
    // UnionPersonBattleUIData are three classes. PersonBattleResult goes without the Union prefix,
    // although it stands among them.
    Add<guild::UnionPersonBattleData>(creators);
    Add<guild::UnionData>(creators);
    Add<guild::PersonBattleResult>(creators);
    Add<guild::UnionPersonBattleBossData>(creators);
    Add<guild::UnionMemberData>(creators);
    Add<guild::UnionSimpleData>(creators);
    Add<guild::UnionInitData>(creators);
    Add<guild::InviteUnionInfo>(creators);
    Add<guild::ApplyUnionResult>(creators);
    Add<guild::AgreeInviteToJoinUnionResult>(creators);
    Add<guild::CreateUnionResult>(creators);
    Add<guild::ModifyUnionNameResult>(creators);
    Add<guild::ExitUnionResult>(creators);
    Add<guild::PlayerApplyData>(creators);
    // The change classes after this one are entered one by one, and this base is made by type as
    // well. Asking for it gives an object with only what the base holds, so it does not replace
    // UnionIntDataChange or the others for code that needs their values.
    Add<guild::UnionDataChangeBase>(creators);
    Add<guild::UnionBossBattleDataChange>(creators);
    Add<guild::UnionStringDataChange>(creators);
    Add<guild::UnionApproveTypeDataChange>(creators);
    Add<guild::UnionIntDataChange>(creators);
    Add<guild::UnionLongDataChange>(creators);
    Add<guild::UnionMemberDataChange>(creators);
    Add<guild::UnionMemberContributeChange>(creators);
    Add<guild::SelfApprovedJoinUnionDataChange>(creators);
    Add<guild::UnionMemberKickOutDataChange>(creators);
    // Nine UnionLog classes, each with its own line. UnionLogMemberKickOutData is not the
    // UnionMemberKickOutDataChange just above, though both carry the same words, so an entry for
    // one does not spare the other.
    Add<guild::UnionLogMemberPositionUpData>(creators);
    Add<guild::UnionLogMemberPositionDownData>(creators);
    Add<guild::UnionLogMemberTransferChairmanData>(creators);
    Add<guild::UnionLogMemberKickOutData>(creators);
    Add<guild::UnionLogMemberExitData>(creators);
    Add<guild::UnionLogCreateUnionData>(creators);
    Add<guild::UnionLogBecomeFirstChairmanData>(creators);
    Add<guild::UnionLogMemberObtainSSRHeroCardData>(creators);
    Add<guild::UnionLogMemberIncreaseArenaRankingData>(creators);
    Add<guild::RankingUnionChangeBase>(creators);
    Add<guild::RankingUnionOtherInfoChange>(creators);
    Add<guild::RankingUnionRankingInfoChange>(creators);
    Add<guild::RankingUnionRemoveChange>(creators);
    // The third class called RankingDataResult in this function, after those of tower and
    // power_ranking. They have three keys, and the order in which they are added plays no part in
    // a lookup.
    Add<guild::RankingDataResult>(creators);
    Add<guild::PlayerUnionInfoData>(creators);
    Add<guild::UnionWindowData>(creators);
    Add<guild::UnionBuildClosingData>(creators);
    Add<guild::UnionPersonBattleUIData>(creators);

    // Back to names without a namespace. The classes of this group are spread over several
    // purposes, from GateInfo to the NetTarget entries, so a new one is best placed beside the
    // names that it resembles.
    Add<GateInfo>(creators);
    Add<AppInfo>(creators);
    Add<DozivPlugin>(creators);
    Add<ChangeDataBase>(creators);
    Add<DataNode>(creators);
    // The base has an entry beside the seven kinds of value. The set has signed and unsigned
    // integers in two widths, unlike the AsyncValue entries, so a type found in one family may
    // have no match in the other.
    Add<DataValueBase>(creators);
    Add<DataValueBool>(creators);
    Add<DataValueFloat>(creators);
    Add<DataValueInt>(creators);
    Add<DataValueInt64>(creators);
    Add<DataValueString>(creators);
    Add<DataValueUInt>(creators);
    Add<DataValueUInt64>(creators);
    // SerializerType, SerializerTypeSet and SerializerTypeConfig are separate classes that share a
    // beginning, and DeriveClass stands between them. Entering them here makes them available by
    // type only; it registers nothing with a serializer.
    Add<SerializerType>(creators);
    Add<SerializerTypeSet>(creators);
    Add<DeriveClass>(creators);
    Add<SerializerTypeConfig>(creators);
    // The Guid and ObjectNetGuid classes come first, then one for each kind of ID: signed and
    // unsigned in two widths, and string. No base for them is listed here, so a caller has to know
    // the exact kind it wants.
    Add<NetTargetGuid>(creators);
    Add<NetTargetObjectNetGuid>(creators);
    Add<NetTargetIntID>(creators);
    Add<NetTargetUIntID>(creators);
    Add<NetTargetInt64ID>(creators);
    Add<NetTargetUInt64ID>(creators);
    Add<NetTargetStringID>(creators);

    // rune_attribute, rune_type and weapons_attribute have an _s_ITEM partner; rune_lv,
    // rune_refine, weapons_evolve and weapons_lv do not. The small plural weapons_ in these names
    // differs from the singular namespace weapon.
    Add<weapon::rune_attribute_ITEM>(creators);
    Add<weapon::rune_attribute_s_ITEM>(creators);
    Add<weapon::rune_lv_ITEM>(creators);
    Add<weapon::rune_refine_ITEM>(creators);
    Add<weapon::rune_type_ITEM>(creators);
    Add<weapon::rune_type_s_ITEM>(creators);
    Add<weapon::weapons_attribute_ITEM>(creators);
    Add<weapon::weapons_attribute_s_ITEM>(creators);
    Add<weapon::weapons_evolve_ITEM>(creators);
    Add<weapon::weapons_lv_ITEM>(creators);
    Add<weapon::WeaponClientPlugin>(creators);
    Add<weapon::WeaponDatas>(creators);
    Add<weapon::WeaponPublicPlugin>(creators);
    Add<weapon::HeroWeapon>(creators);
    // RuneItemShownData and RuneItem are two classes, and RunePlan is a third. None of them ends
    // in _ITEM, so they are not found by a search for the rows above.
    Add<weapon::RuneItemShownData>(creators);
    Add<weapon::RuneItem>(creators);
    Add<weapon::RunePlan>(creators);
    Add<weapon::UserWeaponData>(creators);

    // The partners differ in case: danScoreItem_s and evaluateItem_s have a small s,
    // WheelRankItem_S a capital one, and the last stands some lines below WheelRankItem. The names
    // in this group also have no underscore before Item.
    Add<wheel_war::clrankStarRewardItem>(creators);
    Add<wheel_war::danScoreItem>(creators);
    Add<wheel_war::danScoreItem_s>(creators);
    Add<wheel_war::WheelDifficultyItem>(creators);
    Add<wheel_war::WheelRankItem>(creators);
    Add<wheel_war::evaluateItem>(creators);
    Add<wheel_war::evaluateItem_s>(creators);
    Add<wheel_war::WheelRankRewardItem>(creators);
    Add<wheel_war::wheelWarRobotItem>(creators);
    // The last of the sets of three plugin classes. They must remain three distinct types here as
    // well, and a repeat at this point would cost only the entries after it.
    Add<wheel_war::WheelWarClientPlugin>(creators);
    Add<wheel_war::WheelWarPublicPlugin>(creators);
    Add<wheel_war::WheelWarPublicClientPlugin>(creators);
    Add<wheel_war::WheelRankItem_S>(creators);
    // Has Base in its name and is still made by type, like RankAddData and RankChangeData after
    // it. It therefore cannot be turned into an abstract interface while this line stands.
    Add<wheel_war::ScoreRankChangeBaseData>(creators);
    Add<wheel_war::RankAddData>(creators);
    Add<wheel_war::RankChangeData>(creators);
    Add<wheel_war::WheelWarPublicDatas>(creators);
    Add<wheel_war::WheelWarInfo>(creators);
    Add<wheel_war::MatchPlayerInfo>(creators);
    Add<wheel_war::BattleResult>(creators);
    Add<wheel_war::RankingPlayerInfo>(creators);
    Add<wheel_war::ScoreRankingResult>(creators);
}

// The body is empty, so it needs no earlier call to InitInstance, can be repeated, and leaves no
// state behind.
void Builder::InitNetInterface() {
    // A remote method is a typed constant that a call names directly, so there is no stub object to install: the net
    // layer learns the interfaces from their catalogue when it loads their type ids.
}

} // namespace game::app
