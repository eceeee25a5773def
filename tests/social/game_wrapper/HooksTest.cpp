/*
 * Tests the events through which other features ask the game wrapper for something: the
 * currencies, the battle, the heroes and the board mode. Each test raises such an event on the
 * other feature's logic and checks the returned value, the window that opens or the call that
 * reaches the server. An event that returns a value gives the answer at once, while windows and
 * server calls need Settle() or further steps first.
 */
#include "battle/replay/api/IBattleClientLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/shop/api/Windows.h"
#include "economy/shop/ui/buy/ItemGridBuyTip.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "records/money/Remote.h"
#include "records/privilege/PrivilegeData.h"
#include "records/privilege/Remote.h"
#include "standin/hero/HeroAnswers.h"
#include "tests/social/game_wrapper/GameWrapperTest.h"

namespace game::game_wrapper {
namespace {

using money::MoneyEnum::TypeEnum;

// Empty on purpose: it gives these tests a suite name of their own.
class HooksTest : public GameWrapperTest {};

TEST_F(HooksTest, TheCurrenciesBuyThroughTheShop) {
    EnterGame();
    const Ref<money::IMoneyLogic> purse = GetPlayerLogic<money::IMoneyLogic>();
    purse->ShowShopBuyUIEvent.Raise(TypeEnum::SystemYB, 20, TypeEnum::Gold, 1000);
    Settle();
    ASSERT_TRUE(IsOpen(shop::ItemGridBuyTipName));
    At<shop::ItemGridBuyTip>("ItemGridBuyTip")->Buy();
    Settle();
    // The event names SystemYB with 20 first, the server call Gold with 1000 first. The check
    // makes sure that each amount stays with its currency when the order changes.
    EXPECT_THAT(gate.CallsOf(money::IMoneyServer::BuyMoneyForCost),
                ElementsAre(std::tuple(TypeEnum::Gold, 1000, TypeEnum::SystemYB, 20, true)));
    StepSeconds(1);

    purse->AddMoneyUIEvent.Raise();
    StepUntil([] { return IsOpen("ShopUI"); });
}

TEST_F(HooksTest, ABattleMaySkipWithAPrivilegeThatAllowsIt) {
    EnterGame();
    const Ref<replay::IBattleClientLogic> battle = GetPlayerLogic<replay::IBattleClientLogic>();
    EXPECT_FALSE(battle->GetIsJumpEvent.Raise());
    const auto skipping = New<privilege::PrivilegeData>();
    skipping->id = 2;
    // 90,000 seconds are 25 hours, so the privilege cannot run out while the test runs.
    skipping->OverSecond = TimeMgr::singleton()->totalSecond() + 90'000;
    // The privilege arrives while the player is in the game, so the next Raise() has to see it
    // without a new login.
    gate.Push(privilege::IPrivilegeClient::UpdatePrivilege, 2, skipping);
    Settle();
    EXPECT_TRUE(battle->GetIsJumpEvent.Raise());
}

TEST_F(HooksTest, OwnedHeroesNeedTheLevelOfTheirQualityToBeTheModel) {
    // Besides the stand-in's collection: 1008 of quality 5 at level 8, 1005 of quality 4 at level 1, 1004 of quality 3
    // at level 12; 1003 is listed and not owned.
    server.Get<standin::HeroAnswers>()->Own(1010, 25, 1, 5);
    EnterGame();
    EXPECT_TRUE(wrapper()->CanbeSetAsDisplay(1003).ret);
    // For an owned hero that is refused, condition is the level asked for: 30 at quality 5, 20 at
    // quality 4. It is 0 both for the allowed 1004 and for 1020, which is not owned, so ret has to
    // be read first.
    for (const auto& [hero, allowed, needed] :
         {std::tuple{1010, false, 30}, std::tuple{1008, false, 30}, std::tuple{1005, false, 20},
          std::tuple{1004, true, 0}, std::tuple{1020, false, 0}}) {
        const SetDisplayResult result = wrapper()->CanbeSetAsDisplay(hero);
        EXPECT_EQ(result.ret, allowed) << hero;
        EXPECT_EQ(result.condition, needed) << hero;
    }
}

// The stand-in's normal team holds 1001, 1006, 1002 and 1007; the player sits on main-line stage 1002.
TEST_F(HooksTest, HeroesAndBattlesAskTheTeamsAndTheMainLineThroughTheWrapper) {
    EnterGame();
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    for (const auto& [hero, inTeam] : {std::pair{1001, true}, std::pair{1007, true}, std::pair{1004, false}}) {
        EXPECT_EQ(heroes->IsHeroInBattle.Raise(hero), inTeam) << hero;
        EXPECT_EQ(heroes->GetHeroInTeamFormation.Raise(hero), inTeam) << hero;
    }
    const Ref<replay::IBattleClientLogic> battle = GetPlayerLogic<replay::IBattleClientLogic>();
    EXPECT_TRUE(battle->GetMainLineOverEvent.Raise(1001));
    EXPECT_FALSE(battle->GetMainLineOverEvent.Raise(1002)) << "the current stage is not over";
}

// On-hook stage 1002 is fought on battle stage 5.
TEST_F(HooksTest, TheBoardModeAsksTheMainLineThroughTheWrapper) {
    EnterGame();
    const Ref<oracle::IOraclePublicLogic> board = GetPlayerLogic<oracle::IOraclePublicLogic>();
    // A stage counts as over only when it lies before the current 1002, but its battle stage is
    // given whether it was reached or not. The numbers follow no fixed distance (1002 gives 5,
    // 1006 gives 6), so they have to be looked up.
    for (const auto& [stage, over, battleStage] :
         {std::tuple{1001, true, 4}, std::tuple{1002, false, 5}, std::tuple{1006, false, 6}}) {
        EXPECT_EQ(board->CheckMainLineStage.Raise(stage), over) << stage;
        EXPECT_EQ(board->GetMainLineStageId.Raise(stage), battleStage) << stage;
    }
    // A stage that does not exist gives -1, which a caller has to check before using the number.
    EXPECT_EQ(board->GetMainLineStageId.Raise(77), -1);
}

} // namespace
} // namespace game::game_wrapper
