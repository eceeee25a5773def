// A second instance of each feature's logic, made while the whole client has the first.

#include "economy/activity/ActivityClientLogic.h"
#include "economy/activity_stage/ActivityStageClientLogic.h"
#include "economy/consume_rebate/ConumeRewardClientLogic.h"
#include "economy/growth_fund/GrowFundClientLogic.h"
#include "economy/growth_target/GrowthTargetClientLogic.h"
#include "economy/level_reward/LevelRewardClientLogic.h"
#include "economy/pay_shop/PayShopClientLogic.h"
#include "economy/popup_gift/EjectGiftClientLogic.h"
#include "economy/privilege/PrivilegeClientLogic.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/reward/RewardClientLogic.h"
#include "economy/seven_day_discount/SevenDateDiscountClientLogic.h"
#include "economy/seven_day_mission/SevenDateMissionClientLogic.h"
#include "economy/sign_in/SignInClientLogic.h"
#include "heroes/personality/GodGridLogic.h"
#include "modes/explore/ExploreClientLogic.h"
#include "modes/power_ranking/BattleValueRankingClientLogic.h"
#include "modes/risk_mission/RiskMissionClientLogic.h"
#include "modes/wheel_war/WheelWarClientLogic.h"
#include "shell/payment/PayClientLogic.h"
#include "shell/push/PushClientLogic.h"
#include "social/gift_code/CdKeyClientLogic.h"
#include "social/guild/UnionClientLogic.h"
#include "social/hero_comment/HeroCommentClientLogic.h"
#include "social/offline_report/OffLineReportClientLogic.h"
#include "social/plot_playback/PlotPlayBackLogic.h"
#include "social/statistics/catalogue/StatisticsWrapperClientLogic.h"
#include "tests/shell/support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// Adds nothing to GameTest, whose EnterGame and log the test relies on. googletest builds a fresh
// fixture for each test, so a further test here would begin with its own client rather than with
// the instances replaced below.
class SecondInstancesTest : public GameTest {};

/// Whether there was a first one, and the second has taken its place.
template <class T>
bool ReplacesTheFirst() {
    // Without a first instance the test would mean nothing: the new one could become the singleton
    // unopposed and the comparison below would still hold. Returning here also means that nothing
    // is constructed, so an absent logic fails its case twice, by this false and by the missing
    // log line.
    if (!T::singleton())
        return false;
    // The local reference keeps the new instance alive until the comparison is done. It is
    // released on return, before the caller reads the log, so an error written while constructing
    // or while letting go of the instance counts towards the case.
    const Ref<T> second = New<T>();
    // Asks for the singleton again after the construction. A class that logged the repeat but kept
    // its first instance would give false here, although its line would be right.
    return T::singleton() == second;
}

TEST_F(SecondInstancesTest, EachLogsTheNameItIsKnownByAndTakesThePlaceOfTheFirst) {
    // One row per logic. Instantiating the template for each type gives functions of one
    // signature, so unrelated classes fit into one array. The logged name is spelled out because
    // it can't be derived from the C++ one: gift_code::CdKeyClientLogic must report itself as
    // Game.CdKey.CdKeyClientLogic, and guild::UnionClientLogic as Game.Union.UnionClientLogic.
    // Moving a class to another namespace must therefore leave its line as it is.
    const struct {
        bool (*make)();
        const char* line;
    } cases[] = {
        {&ReplacesTheFirst<activity::ActivityClientLogic>,
         "Game.Activity.ActivityClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<activity_stage::ActivityStageClientLogic>,
         "Game.ActivityStage.ActivityStageClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<gift_code::CdKeyClientLogic>, "Game.CdKey.CdKeyClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<popup_gift::EjectGiftClientLogic>,
         "Game.EjectGift.EjectGiftClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<growth_fund::GrowFundClientLogic>,
         "Game.GrowFund.GrowFundClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<growth_target::GrowthTargetClientLogic>,
         "Game.GrowthTarget.GrowthTargetClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<hero_comment::HeroCommentClientLogic>,
         "Game.HeroComment.HeroCommentClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<level_reward::LevelRewardClientLogic>,
         "Game.LevelReward.LevelRewardClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<pay::PayClientLogic>, "Game.Pay.PayClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<profile::PlayerUserClientPlugin>,
         "Game.PlayerUser.PlayerUserClientPlugin repeat s_singleton error!"},
        {&ReplacesTheFirst<plot_playback::PlotPlayBackClientLogic>,
         "Game.PlotPlayBack.PlotPlayBackClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<privilege::PrivilegeClientLogic>,
         "Game.Privilege.PrivilegeClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<push::PushClientLogic>, "Game.Push.PushClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<reward::RewardClientLogic>, "Game.Rewards.RewardClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<seven_day_discount::SevenDateDiscountClientLogic>,
         "Game.SevenDateDiscount.SevenDateDiscountClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<seven_day_mission::SevenDateMissionClientLogic>,
         "Game.SevenDateMission.SevenDateMissionClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<sign_in::SignInClientLogic>, "Game.SignIn.SignInClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<statistics::StatisticsWrapperClientLogic>,
         "Game.StatisticsWrapper.StatisticsWrapperClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<guild::UnionClientLogic>, "Game.Union.UnionClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<offline_report::OffLineReportClientLogic>,
         "Game.OffLineReport.OffLineReportClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<consume_rebate::ConumeRewardClientLogic>,
         "Game.ConumeReward.ConumeRewardClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<pay_shop::PayShopClientLogic>, "Game.PayShop.PayShopClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<wheel_war::WheelWarClientLogic>,
         "Game.WheelWar.WheelWarClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<risk_mission::RiskMissionClientLogic>,
         "Game.RiskMission.RiskMissionClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<power_ranking::BattleValueRankingClientLogic>,
         "Game.BattleValueRanking.BattleValueRankingClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<explore::ExploreClientLogic>, "Game.Explore.ExploreClientLogic repeat s_singleton error!"},
        {&ReplacesTheFirst<personality::GodGridLogic>, "Game.GodGrid.GodGridLogic repeat s_singleton error!"},
    };
    // Has to come before the loop, which counts on the first instances being there. An error
    // logged while entering isn't taken here, so it would turn up in the first case and fail that
    // one.
    EnterGame();
    // The cases run one after another in the same client, with no new entry between them, so
    // whatever a replacement leaves behind is still there for the later rows.
    for (const auto& [make, line] : cases) {
        // Both expectations sit on the same source lines for each row, so only this trace tells
        // which logic failed.
        SCOPED_TRACE(line);
        // An expectation rather than an assertion, so that a failing logic still has its log
        // emptied below and the remaining rows still run.
        EXPECT_TRUE(make());
        // Exactly one line is allowed: a second error from the same construction fails the case as
        // much as a missing one. Taking the errors in each turn keeps one row's line out of the
        // next row's list.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(line));
    }
}

} // namespace
} // namespace game
