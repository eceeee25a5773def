/*
 * Holds the one ordered table of the game's plugins and the two passes over it.
 * DeclarePluginClasses calls each entry's class declaration, and InitPlugin adds each entry to
 * PluginMgr in table order while checking the position numbers. The passes share no state: each
 * builds the table anew through GamePlugins, so one line there puts a plugin into both.
 * RegisterGame runs the first pass, and GameStart runs the second later, after its framework and
 * record model steps.
 */
#include "app/Plugins.h"

#include "base/Log.h"
#include "battle/replay/BattlePlugin.h"
#include "battle/rules/BattlePublic.h"
#include "battle/team/TeamPlugin.h"
#include "economy/activity/ActivityClientPlugin.h"
#include "economy/activity_stage/ActivityStageClientPlugin.h"
#include "economy/backpack/BackPackClientPlugin.h"
#include "economy/consume_rebate/ConumeRewardClientPlugin.h"
#include "economy/drop/DropClientPlugin.h"
#include "economy/goods_source/GoodsSourceClientPlugin.h"
#include "economy/growth_fund/GrowFundClientPlugin.h"
#include "economy/growth_target/GrowthTargetClientPlugin.h"
#include "economy/level_reward/LevelRewardClientPlugin.h"
#include "economy/mission/MissionClientPlugin.h"
#include "economy/money/MoneyClientPlugin.h"
#include "economy/pay_shop/PayShopClientPlugin.h"
#include "economy/popup_gift/EjectGiftClientPlugin.h"
#include "economy/privilege/PrivilegeClientPlugin.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/reward/RewardClientPlugin.h"
#include "economy/seven_day_discount/SevenDateDiscountClientPlugin.h"
#include "economy/seven_day_mission/SevenDateMissionClientPlugin.h"
#include "economy/shop/ShopClientPlugin.h"
#include "economy/sign_in/SignInClientPlugin.h"
#include "economy/summon/GetCardClientPlugin.h"
#include "engine/scene/GameTime.h"
#include "framework/plugin/PluginMgr.h"
#include "heroes/divination/DivineClientPlugin.h"
#include "heroes/factor/FactorClientPlugin.h"
#include "heroes/grow_up/GrowUpPlugin.h"
#include "heroes/grow_up/ui/tabs/GrowUpTabsPlugin.h"
#include "heroes/hero/HeroPlugin.h"
#include "heroes/hero_list/HeroListPlugin.h"
#include "heroes/hero_widgets/HeroWidgetsPlugin.h"
#include "heroes/holy_mark/HolyMarkClientPlugin.h"
#include "heroes/keepsake/KeepSakeClientPlugin.h"
#include "heroes/personality/GodGridClientPlugin.h"
#include "heroes/weapons/WeaponClientPlugin.h"
#include "modes/arena/ArenaClientPlugin.h"
#include "modes/challenge/ChallengeCommonClientPlugin.h"
#include "modes/dungeon/DiXiaChengPlugin.h"
#include "modes/explore/ExploreClientPlugin.h"
#include "modes/main_line/MainLinePlugin.h"
#include "modes/map/MapPlugin.h"
#include "modes/oracle/OraclePlugin.h"
#include "modes/power_ranking/BattleValueRankingClientPlugin.h"
#include "modes/rift/ShiKongLieXiClientPlugin.h"
#include "modes/risk_mission/RiskMissionClientPlugin.h"
#include "modes/tower/BabelClientPlugin.h"
#include "modes/trial_field/TrialFieldClientPlugin.h"
#include "modes/wheel_war/Plugins.h"
#include "shell/channels/pc/PlatformPCClientPlugin.h"
#include "shell/channels/sorvel/PlatformSorvelClientPlugin.h"
#include "shell/channels/tolvane/PlatformTolvaneClientPlugin.h"
#include "shell/login/LoginPlugin.h"
#include "shell/payment/PayClientPlugin.h"
#include "shell/plugins/GameMainLogic.h"
#include "shell/plugins/PublicClientPlugin.h"
#include "shell/push/PushClientPlugin.h"
#include "social/chat/ChatClientPlugin.h"
#include "social/city_walk/CityWalkClientPlugin.h"
#include "social/dispatch/AppointMissionPlugin.h"
#include "social/friends/FriendClientPlugin.h"
#include "social/game_wrapper/GameWrapperClientPlugin.h"
#include "social/gift_code/CdKeyClientPlugin.h"
#include "social/guide/GuideClientPlugin.h"
#include "social/guild/UnionClientPlugin.h"
#include "social/hero_comment/HeroCommentClientPlugin.h"
#include "social/home/MainScenePlugin.h"
#include "social/mail/MailClientPlugin.h"
#include "social/notice/NoticeClientPlugin.h"
#include "social/offline_report/OffLineReportClientPlugin.h"
#include "social/plot_playback/PlotPlayBackClientPlugin.h"
#include "social/statistics/StatisticsClientPlugin.h"
#include "social/statistics/catalogue/StatisticsWrapperClientPlugin.h"
#include "social/system_open/SystemOpenClientPlugin.h"
#include "social/talk/TalkClientPlugin.h"

namespace game {
namespace {

// One plugin reduced to plain function pointers, so that plugins of unrelated types fit in one
// list and no plugin object is needed to build it. A position above 0 is a claim that InitPlugin
// checks against its running count; 0 keeps the entry out of that count.
struct Entry {
    int position; // in the order of registration; 0 for the project's own plugins, which follow what they serve
    void (*declareClasses)();
    void (*add)();
};

// Makes the entry for one plugin type. P has to offer a static DeclareClasses that takes nothing
// and returns void, or this does not compile. The position is only stored here; a wrong number
// shows up when InitPlugin runs, not during the build.
template <class P>
Entry Plugin(int position) {
    // The lambda captures nothing, which is what lets it convert to the plain pointer in Entry; P
    // comes from the template instead. It asks for the manager when add is called and not when the
    // list is built, so DeclarePluginClasses can walk the same list without touching PluginMgr.
    return {position, &P::DeclareClasses, [] { PluginMgr::singleton()->AddPlugin<P>(); }};
}

/// A plugin of the project's own, registered right after the feature that it serves.
template <class P>
Entry Beside() {
    // With 0 the entry is not compared and does not move the count: the four plugins after
    // HeroPlugin at 15 leave the next expected position at 16, which DropClientPlugin has.
    // Inserting one therefore needs no renumbering.
    return Plugin<P>(0);
}

/// One line for each feature, in the order of registration: the 69 feature plugins at their positions, each once, and
/// the project's own beside the feature they serve. The order decides that of the plugins' steps, as far as their
/// requests leave it open, and with it the order of the player's logics. A plugin that must run before another asks
/// for it with RequestPlugin.
List<Entry> GamePlugins() {
    // clang-format off
    List<Entry> plugins{
        Plugin<PublicClientPlugin>(1),
        Plugin<PlatformClientPlugin>(2),
        Plugin<push::PushClientPlugin>(3),
        Plugin<statistics::StatisticsClientPlugin>(4),
        Plugin<profile::PlayerUserClientPlugin>(5),
        Plugin<LoginPlugin>(6),
        Plugin<guide::GuideClientPlugin>(7),
        Plugin<system_open::SystemOpenClientPlugin>(8),
        Plugin<goods_source::GoodsSourceClientPlugin>(9),
        Plugin<backpack::BackPackClientPlugin>(10),
        Plugin<money::MoneyClientPlugin>(11),
        Plugin<replay::BattlePlugin>(12),
        Plugin<GameMainLogic>(13),
        Plugin<home::MainScenePlugin>(14),
        Plugin<hero::HeroPlugin>(15),
        Beside<hero_widgets::HeroWidgetsPlugin>(),
        Beside<hero_list::HeroListPlugin>(),
        Beside<grow_up::GrowUpPlugin>(),
        Beside<grow_up::GrowUpTabsPlugin>(),
        Plugin<drop::DropClientPlugin>(16),
        Plugin<reward::RewardClientPlugin>(17),
        Plugin<privilege::PrivilegeClientPlugin>(18),
        Plugin<shop::ShopClientPlugin>(19),
        Plugin<main_line::MainLinePlugin>(20),
        Beside<map::MapPlugin>(),
        Plugin<team::TeamPlugin>(21),
        Plugin<keepsake::KeepSakeClientPlugin>(22),
        Plugin<power_ranking::BattleValueRankingClientPlugin>(23),
        Plugin<dispatch::AppointMissionPlugin>(24),
        Plugin<dungeon::DiXiaChengPlugin>(25),
        Plugin<explore::ExploreClientPlugin>(26),
        Beside<rift::PluginTables>(),
        Plugin<rift::ShiKongLieXiClientPlugin>(27),
        Plugin<arena::ArenaClientPlugin>(28),
        Plugin<mail::MailClientPlugin>(29),
        Plugin<divination::DivineClientPlugin>(30),
        Plugin<challenge::ChallengeCommonClientPlugin>(31),
        Plugin<oracle::OracleClientPlugin>(32),
        Plugin<tower::BabelClientPlugin>(33),
        Plugin<holy_mark::HolyMarkClientPlugin>(34),
        Plugin<factor::FactorClientPlugin>(35),
        Plugin<personality::GodGridClientPlugin>(36),
        Plugin<city_walk::CityWalkClientPlugin>(37),
        Plugin<chat::ChatClientPlugin>(38),
        Plugin<talk::TalkClientPlugin>(39),
        Plugin<mission::MissionClientPlugin>(40),
        Plugin<friends::FriendClientPlugin>(41),
        Plugin<notice::NoticeClientPlugin>(42),
        Plugin<weapon::WeaponClientPlugin>(43),
        Plugin<sign_in::SignInClientPlugin>(44),
        Plugin<level_reward::LevelRewardClientPlugin>(45),
        Plugin<trial_field::TrialFieldClientPlugin>(46),
        Plugin<summon::GetCardClientPlugin>(47),
        Plugin<gift_code::CdKeyClientPlugin>(48),
        Plugin<game_wrapper::GameWrapperClientPlugin>(49),
        Plugin<statistics::StatisticsWrapperClientPlugin>(50),
        Plugin<activity::ActivityClientPlugin>(51),
        Plugin<PlatformPCClientPlugin>(52),
        Plugin<pay::PayClientPlugin>(53),
        Plugin<hero_comment::HeroCommentClientPlugin>(54),
        Plugin<growth_target::GrowthTargetClientPlugin>(55),
        Plugin<activity_stage::ActivityStageClientPlugin>(56),
        Plugin<plot_playback::PlotPlayBackClientPlugin>(57),
        Plugin<guild::UnionClientPlugin>(58),
        Plugin<offline_report::OffLineReportClientPlugin>(59),
        Plugin<seven_day_mission::SevenDateMissionClientPlugin>(60),
        Plugin<seven_day_discount::SevenDateDiscountClientPlugin>(61),
        Plugin<growth_fund::GrowFundClientPlugin>(62),
        Plugin<pay_shop::PayShopClientPlugin>(63),
        Plugin<PlatformTolvaneClientPlugin>(64),
        Plugin<PlatformSorvelClientPlugin>(65),
        Plugin<popup_gift::EjectGiftClientPlugin>(66),
        Plugin<wheel_war::WheelWarClientPlugin>(67),
        Plugin<consume_rebate::ConumeRewardClientPlugin>(68),
        Plugin<risk_mission::RiskMissionClientPlugin>(69),
    };
    // clang-format on
    return plugins;
}

} // namespace

// Only declares: no plugin is added to the manager here, so it can run from RegisterGame, before
// GameStart builds the framework.
void DeclarePluginClasses() {
    for (const Entry& plugin : GamePlugins())
        plugin.declareClasses();
}

void InitPlugin() {
    // The feature plugins keep their positions, 1 to 69, each once and in turn.
    int next = 1;
    for (const Entry& plugin : GamePlugins()) {
        // Two swapped entries give two messages: with 8 before 7, the loop reports 8 where 7
        // belongs, then 7 where 8 belongs, and 9 matches again. A lost entry gives one for each
        // numbered entry after it: without 5, plugin 6 meets an expected 5, plugin 7 an expected
        // 6, and so on to the end.
        if (plugin.position != 0 && plugin.position != next)
            console::Error(Format("plugin at position {0} where {1} belongs", plugin.position, next));
        // Counts numbered entries instead of taking over plugin.position, so a number that is
        // wrong in one entry alone is reported once and the entries after it still match.
        next += plugin.position != 0 ? 1 : 0;
        // Outside the check, so a plugin with a wrong number is added all the same, at its place
        // in the table and not at the one its number names.
        plugin.add();
    }
    // After 69 numbered entries next is 70. This catches what the loop cannot: if the last entry
    // is missing, the positions up to 68 still match, next ends at 69 and the message speaks of 68
    // plugins. An extra entry numbered 70 would also match in the loop and is reported here as 70
    // plugins.
    if (next != 70)
        console::Error(Format("{0} feature plugins where 69 belong", next - 1));
    console::Info(Format("GAME Plugins:{0}", GameTime::real()));
}

} // namespace game
