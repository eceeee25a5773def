/*
 * Drives the main line's tables and logic directly, with server pushes sent through `gate` and
 * calls on `MainLineLogic`, and judges them by the events raised, the tips shown and the requests
 * that reach the server. A test that plays prepares tables and server answers first and then calls
 * `EnterGame`, so that the login sees them. `Settle` follows a push or a call before its outcome
 * is read. The later tests also go through the start dialogue and the pre-battle window, and the
 * last one builds its data without a game.
 */
#include "battle/replay/api/IBattleClientLogic.h"
#include "framework/time/Clock.h"
#include "modes/main_line/MainLineLogic.h"
#include "modes/main_line/api/Tables.h"
#include "records/main_line/Conditions.h"
#include "records/main_line/Remote.h"
#include "records/money/Remote.h"
#include "social/statistics/api/ConditionKind.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "ui/effects/screen/BlackScreenEffect.h"
#include "ui/effects/screen/ColorEffects.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

namespace game::main_line {
namespace {

using money::Currency;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class MainLineTest : public GameTest {
protected:
    Ref<MainLineLogic> Logic() { return Player::Me()->GetPlayerLogic<MainLineLogic>(); }
    /// Every event of the stage change, in the order raised.
    void Record(MainLineLogic& logic) {
        // The four handlers write into one list, so the order between different events shows as
        // well as the order within one. Call this after `EnterGame` when the login's own events
        // are not wanted, as the tests here do.
        logic.OnEnterNewOnHook.Add(owner, [this](int id) { events.push_back("enter " + std::to_string(id)); });
        logic.OnhookNextLevel.Add(owner, [this] { events.push_back("next"); });
        logic.ExchangeFightTxt.Add(owner, [this](int n) { events.push_back("txt " + std::to_string(n)); });
        logic.OnOverOnhookLevel.Add(owner, [this](int id) { events.push_back("over " + std::to_string(id)); });
    }
    // Builds the payload of a `ResetLeveldata` push. With `allowed` false the logic is expected to
    // ignore the push altogether, stage id included.
    Ref<MainLineLevelData> Level(int id, bool allowed) {
        auto data = New<MainLineLevelData>();
        data->isAllowed = allowed;
        data->NewLevelID = id;
        return data;
    }

    // The owner under which `Record` adds its handlers; it lives as long as the fixture, like the
    // list that they write to.
    const Ref<Object> owner = New<Object>();
    std::vector<std::string> events;
};

TEST_F(MainLineTest, TheChainIndexesFollowTheSampleRows) {
    EnterGame();
    const Ref<OnhookTable> table = OnhookTable::singleton();
    ASSERT_TRUE(table);
    List<int> order;
    for (const Ref<onhook_ITEM>& row : table->OrderItems)
        order.Add(row->ID);
    // The last stage's next is 0, so it is on the chain but not among the ordered rows.
    EXPECT_THAT(order, ElementsAre(1001, 1002, 1003, 1004, 1005));
    // The walk collects the ids that it reaches, so 1006 is here through the next column of 1005,
    // although its own next of 0 keeps it out of `OrderItems`.
    EXPECT_THAT(table->nextList, ElementsAre(1001, 1002, 1003, 1004, 1005, 1006));
    EXPECT_EQ(table->MaxChapterCount, 2);
    // Maps a stage to the one before it on the chain: 1003 gives 1002.
    EXPECT_EQ(table->ProStagesDic.Get(1003), 1002);

    // The first argument is the stage reached, the second the stage asked about. Only an earlier
    // stage counts as over: from 1003 that is true of 1001, but not of 1003 itself or of 1004. An
    // unknown stage reached, 99, makes nothing over.
    EXPECT_TRUE(table->IsMainLineStageOver(1003, 1001));
    EXPECT_FALSE(table->IsMainLineStageOver(1003, 1003));
    EXPECT_FALSE(table->IsMainLineStageOver(1003, 1004));
    EXPECT_FALSE(table->IsMainLineStageOver(99, 1001));
    // The same question for places of the world map: with stage 1002 reached, place 1001 is behind
    // the player, while 1002 is not yet.
    EXPECT_TRUE(table->IsPointOver(1002, 1001));
    EXPECT_FALSE(table->IsPointOver(1002, 1002));
    EXPECT_FALSE(table->IsPointOver(1002, 1003)); // the camp has no stages
    EXPECT_EQ(table->GetNextWorldMapPlaceID(1001), 1002);
    EXPECT_EQ(table->GetNextWorldMapPlaceID(1003), 1004);
    // -1 is the answer for no next place, and likewise below for a stage id without a row and for
    // the last node of the map.
    EXPECT_EQ(table->GetNextWorldMapPlaceID(1005), -1);
    EXPECT_EQ(GetStageIDByOnhookID(1002), 5);
    EXPECT_EQ(GetStageIDByOnhookID(77), -1);

    const Ref<worldMap_Table> map = worldMap_Table::singleton();
    ASSERT_TRUE(map);
    EXPECT_THAT(map->HeadNodeIDList, ElementsAre(1001));
    EXPECT_EQ(map->GetAfterNodeID(1001), 1002);
    EXPECT_EQ(map->GetAfterNodeID(1004), -1);
}

TEST_F(MainLineTest, ALoopedChainIsReportedAndTheLoadEnds) {
    // Row 3 leads back to 2, which closes a loop of 2 and 3, and row 4 names itself as its next.
    // The table is set before `EnterGame`, whose load walks the chain.
    SetTable("onhook", "ID|stageid|worldMapID|limitdroptime|section_id|nextOnHook\n"
                       "1|4|1001|10|1|2\n"
                       "2|5|1001|10|1|3\n"
                       "3|6|1001|10|2|2\n"
                       "4|6|1001|10|2|4\n");
    EnterGame();
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, Contains(testing::HasSubstr("id:3 该--0关卡的下一关的ID在前置关卡线里已经出现过")));
    EXPECT_THAT(errors, Contains(testing::HasSubstr("id:4 该关卡的下一关的ID和本身id重复")));
    const Ref<OnhookTable> table = OnhookTable::singleton();
    // Rows 3 and 4, whose next ids were reported, are left out here, while `nextList` below still
    // holds 3 because the walk reached it from 2.
    EXPECT_THAT(table->OnHookIDs, ElementsAre(1, 2));
    // The walk meets 2 again after 3 and stops there.
    EXPECT_THAT(table->nextList, ElementsAre(1, 2, 3));
    // Chapters are still counted with the reported rows in the table: only rows 3 and 4 have
    // section 2.
    EXPECT_EQ(table->MaxChapterCount, 2);
}

TEST_F(MainLineTest, TheLoginPushSetsTheStageAndTheBattleAsksItsHooks) {
    EnterGame();
    const Ref<MainLineLogic> logic = Logic();
    EXPECT_EQ(logic->OnHookStageID(), 1002);
    EXPECT_EQ(logic->currentStageID(), 5);
    EXPECT_EQ(logic->Last_OnHookStageID(), 1001);
    EXPECT_EQ(logic->GetNextUnLockOnhookStage(), 1003);
    // Two different answers for no next stage: 0 is what the last stage's own row says, -1 means
    // that the id has no row.
    EXPECT_EQ(logic->GetNextUnLockOnhookStage(1006), 0);
    EXPECT_EQ(logic->GetNextUnLockOnhookStage(5000), -1);
    EXPECT_TRUE(logic->GetIsFight());
    EXPECT_TRUE(logic->isAlreadyStart());
    // Passing -1 asks about the stage that the player is on. The data keeps the -1 as its id, but
    // its section and level are those of 1002, the "1-2" of the screen.
    const Ref<OnhhokLevelData> here = logic->GetOnhookLevelData(-1);
    ASSERT_TRUE(here);
    EXPECT_EQ(here->onHookID, -1);
    EXPECT_EQ(here->section, 1);
    EXPECT_EQ(here->level, 2);

    // The stage's id is the main line's answer, whether it is over the wrapper's.
    const auto battle = Player::Me()->GetPlayerLogic<replay::IBattleClientLogic>();
    // The battle gets these answers through its own interface, so a broken hook shows here even
    // when the main line's logic is right. Id 42 has no row: it gives -1 and logs the error
    // expected below.
    EXPECT_EQ(battle->GetMainLineStageID(1004), 4);
    EXPECT_TRUE(battle->GetMainLineOver(1001));
    EXPECT_FALSE(battle->GetMainLineOver(1002));
    EXPECT_EQ(battle->GetMainLineStageID(42), -1);
    log.ExpectError("onhookItem,id:42 is not in table");

    // An unknown id still announces itself at login, but not later.
    Record(*logic);
    auto push = New<InitPushData>();
    push->levelID = 9999;
    gate.Push(IMainLineClient::InitData, push);
    Settle();
    // Unlike the `InitData` push before it, this one changes the stage without an "enter" event,
    // which is why the list below holds 9999 alone. The id is kept although it has no row, and the
    // battle stage then reads -1.
    gate.Push(IMainLineClient::NowMainData, 9998, 0);
    Settle();
    EXPECT_THAT(events, ElementsAre("enter 9999"));
    EXPECT_EQ(logic->OnHookStageID(), 9998);
    EXPECT_EQ(logic->currentStageID(), -1);
    log.ExpectError("onhook_ITEM is null,id:9999");
    log.ExpectError("onhook_ITEM is null,id:9998");
    log.ExpectError("onhook is null");
}

TEST_F(MainLineTest, AServerMovePassesEveryEarlierStageNearestFirst) {
    EnterGame();
    const Ref<MainLineLogic> logic = Logic();
    Record(*logic);
    // Not allowed, so neither an event nor a change of stage may follow.
    gate.Push(IMainLineClient::ResetLeveldata, Level(1004, false));
    Settle();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(logic->OnHookStageID(), 1002);

    gate.Push(IMainLineClient::ResetLeveldata, Level(1005, true));
    Settle();
    // The move from 1002 to 1005 goes over all that lies before the new stage, not just what was
    // skipped: 1001 was behind the player already and is announced again, last. A listener must
    // therefore bear a repeated "over".
    EXPECT_THAT(events, ElementsAre("enter 1005", "next", "txt 0", "over 1004", "over 1003", "over 1002", "over 1001"));
    EXPECT_TRUE(logic->isMainLineStageOver(1004));
}

TEST_F(MainLineTest, TheBossWaitsForItsTimeAndTheLastStageHasNone) {
    EnterGame();
    const Ref<MainLineLogic> logic = Logic();
    logic->StartMainLineFight();
    Settle();
    EXPECT_THAT(Tips(), Contains("The boss is not ready to be challenged yet."));
    EXPECT_EQ(gate.CountOf(IMainLineServer::StartFight), 0);

    // 1006 is the end of the chain. After the three seconds below, the attempt is answered by the
    // end of the story instead of by the wait, and again no `StartFight` may go out.
    gate.Push(IMainLineClient::NowMainData, 1006, 0);
    Settle();
    StepSeconds(3);
    logic->StartMainLineFight();
    Settle();
    EXPECT_THAT(Tips(), Contains("You have reached the end of the story for now."));
    EXPECT_EQ(gate.CountOf(IMainLineServer::StartFight), 0);
}

TEST_F(MainLineTest, AWonFightMovesOnAsTheReplayStartsAndSendsOnceInTenSeconds) {
    // Set before the login, so that the stage arrives with its boss already due and the fight is
    // not held back by the countdown.
    server.Get<standin::MainLineAnswers>()->bossDelay = 0;
    EnterGame();
    const Ref<MainLineLogic> logic = Logic();
    Record(*logic);
    // No time is stepped between the two calls, so the second falls within the ten seconds of the
    // first and must not send again.
    logic->EnterFight();
    logic->EnterFight();
    Settle();
    EXPECT_EQ(gate.CountOf(IMainLineServer::StartFight), 1);
    EXPECT_THAT(events, ElementsAre("enter 1003", "next", "txt 0", "over 1002"));
    EXPECT_EQ(logic->OnHookStageID(), 1003);
    // The beaten stage is kept here while `OnHookStageID` has already moved on: 1002 beside 1003.
    // The screen uses it when it opens after a victory and clears it then.
    ASSERT_TRUE(logic->pro_HookStage);
    EXPECT_EQ(logic->pro_HookStage->ID, 1002);
    EXPECT_FALSE(logic->isCurrentLevelVictory());
}

TEST_F(MainLineTest, CollectingTheIdleGainsTipsWhatCame) {
    EnterGame();
    StepSeconds(10);
    Logic()->StartGetGoldAndExp();
    Settle();
    // The argument tells the two kinds of collection apart: true asks for gold and experience,
    // while the booty panel sends false.
    EXPECT_THAT(gate.CallsOf(IMainLineServer::FetchReward), ElementsAre(std::make_tuple(true)));
    // Two ticks of 1002's 20 gold and 15 experience.
    EXPECT_THAT(Tips(), Contains("Collected 40 gold and 30 experience."));
}

// Gold held at the 64-bit top: the idle gold cannot be booked, so the collection takes and gives nothing, experience
// included, and the time that it covers still counts: once the gold has room, the same two ticks are collected.
TEST_F(MainLineTest, IdleGainsThatPassTheLargestGoldWaitForRoom) {
    const auto purse = server.Get<standin::MoneyAnswers>();
    purse->Record(Currency::Gold)->count = std::numeric_limits<int64_t>::max();
    EnterGame();
    StepSeconds(10);
    // Taken after the ten seconds and before the collection, so it weighs the collection alone.
    Ledger ledger(*this);
    Logic()->StartGetGoldAndExp();
    Settle();
    EXPECT_THAT(gate.CallsOf(IMainLineServer::FetchReward), ElementsAre(std::make_tuple(true)));
    EXPECT_THAT(Tips(), Not(Contains(testing::StartsWith("Collected"))));
    ledger.ExpectChanged();
    // Writing the server's record does not tell the client; the `ChangeMoney` push below does. No
    // further time is stepped, so the 40 gold and 30 experience can only come from the ten seconds
    // refused before.
    purse->Record(Currency::Gold)->count = 0;
    gate.Push(money::IMoneyClient::ChangeMoney, purse->Record(Currency::Gold));
    Settle();
    Logic()->StartGetGoldAndExp();
    Settle();
    EXPECT_THAT(Tips(), Contains("Collected 40 gold and 30 experience."));
}

// A clock set back earns nothing, and the time that it comes to again has been paid already: what is collected after
// it is what came since the latest time collected.
TEST_F(MainLineTest, ATimeComeRoundAgainIsNotCollectedTwice) {
    EnterGame();
    StepSeconds(10);
    // The tips of this collection: those of the one before may still show, above them.
    const auto collected = [this] {
        // Both counts are taken before the request, so that the lambda can tell its own request
        // and its own tips from those of earlier calls.
        const int before = gate.CountOf(IMainLineServer::FetchReward);
        const size_t shown = Tips().size();
        Logic()->StartGetGoldAndExp();
        Settle();
        EXPECT_EQ(gate.CountOf(IMainLineServer::FetchReward), before + 1);
        std::vector<std::string> tips = Tips();
        // Older tips may have gone by now, leaving fewer than `shown`; the minimum keeps the erase
        // within the list.
        tips.erase(tips.begin(), tips.begin() + static_cast<std::ptrdiff_t>(std::min(shown, tips.size())));
        StepSeconds(4);
        return tips;
    };
    EXPECT_THAT(collected(), Contains("Collected 40 gold and 30 experience."));
    const DateTime reached = Clock::Current().LocalNow();
    SetClock(reached.AddSeconds(-30));
    EXPECT_THAT(collected(), Not(Contains(testing::StartsWith("Collected"))));
    // About 14 seconds lie between the first collection and this time: the 4 stepped at the end of
    // the lambda and the 10 added here. That makes two whole ticks of 5 seconds, or 40 gold and 30
    // experience. The 30 seconds set back must not add to it.
    SetClock(reached.AddSeconds(10));
    EXPECT_THAT(collected(), ElementsAre("Collected 40 gold and 30 experience."));
}

} // namespace
} // namespace game::main_line

namespace game::main_line {
namespace {

TEST_F(MainLineTest, TheBossChallengeHandsItsFightToThePreBattleWindowWhichSendsOnce) {
    server.Get<standin::MainLineAnswers>()->bossDelay = 0;
    EnterGame();
    StepSeconds(1);
    const Ref<MainLineLogic> logic = Logic();
    logic->StartMainLineFight();
    Settle();
    Step(3);
    // Stage 5's start dialogue comes first, and its end opens the pre-battle window.
    ASSERT_TRUE(IsOpen("TalkUI"));
    // The preview's logic does not exist while the dialogue runs; it is there once the window has
    // opened.
    EXPECT_FALSE(logic->previewLogic());
    Tap("TalkUI/Skip");
    Step(3);
    EXPECT_FALSE(IsOpen("TalkUI"));
    ASSERT_TRUE(IsOpen("BattlePreview"));
    const Ref<MainLineBattlePreviewLogic> preview = logic->previewLogic();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->stageID, 5);
    EXPECT_EQ(preview->showBattleValue, 900);
    EXPECT_EQ(gate.CountOf(IMainLineServer::StartFight), 0);
    // Two calls without a step between them stand for a double press. One request may go out, and
    // its win moves the stage from 1002 to 1003.
    preview->StartFight();
    preview->StartFight();
    Settle();
    EXPECT_EQ(gate.CountOf(IMainLineServer::StartFight), 1);
    EXPECT_EQ(logic->OnHookStageID(), 1003);
}

} // namespace
} // namespace game::main_line

namespace game::main_line {
namespace {

// Leaving the pre-battle window without a fight fades in from black, and the main line opens behind the fade.
TEST_F(MainLineTest, LeavingThePreBattleWindowFadesFromBlackIntoTheMainLine) {
    server.Get<standin::MainLineAnswers>()->bossDelay = 0;
    EnterGame();
    StepSeconds(1);
    Logic()->StartMainLineFight();
    Settle();
    Step(3);
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen("BattlePreview"); });
    // Lets the fade that ended the dialogue run out. Without this wait, the effect found after the
    // tap on Back could be that older one.
    Step(60);
    const Ref<Node> fade = BlackScreenEffect::singleton()->node();
    ASSERT_FALSE(fade->Get<ColorAdjustEffect>()) << "the fade of the dialogue is over";
    Tap("PreviewWarUI/page/Back");
    const Ref<ColorAdjustEffect> black = fade->Get<ColorAdjustEffect>();
    ASSERT_TRUE(black);
    // Read in the same moment as the tap, before any frame is stepped, while the picture is still
    // dark. Stepping first would let it brighten.
    EXPECT_LT(black->brightness, 0.5f);
    StepUntil([] { return IsOpen("MainLine"); });
    EXPECT_FALSE(IsOpen("BattlePreview"));
    EXPECT_EQ(gate.CountOf(IMainLineServer::StartFight), 0);
}

TEST_F(MainLineTest, APassedStageConditionHoldsOnlyBehindThePlayer) {
    EnterGame();
    const Ref<statistics::ConditionKind> kind =
        statistics::StatisticsPublicPlugin::singleton()->FindKind(statistics::eConditionType::PassMainStageID);
    ASSERT_TRUE(kind);
    EXPECT_TRUE(kind->IsLive());
    MainLineStagegActionData condition;
    // The current stage 1002 does not count as passed, nor does a later one, and 42, which has no
    // row, gives 0 as well.
    for (const auto& [stage, passed] : {std::pair{1001, 1}, {1002, 0}, {1003, 0}, {42, 0}}) {
        condition.mainLineId = stage;
        EXPECT_EQ(kind->GetData(condition, *Player::Me()), passed) << stage;
    }
}

// Plain data needs no game, so this is not one of the fixture's tests. Null rewards and an empty
// set must give different texts.
TEST(InitPushDataText, NamesItsRewardsOrTheirAbsence) {
    InitPushData data;
    data.levelID = 1002;
    data.leftSecond = 30;
    EXPECT_EQ(data.ToString(), "rewards:null,levelId:1002,leftSecond:30");
    data.rewards = New<RewardSet>();
    EXPECT_EQ(data.ToString(), "rewards.couut:0,levelId:1002,leftSecond:30");
}

} // namespace
} // namespace game::main_line
