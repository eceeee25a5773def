#include "base/Format.h"
#include "framework/time/TimeMgr.h"
#include "modes/tower/Tables.h"
#include "modes/tower/Values.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "modes/tower/ui/BabelMainUI.h"
#include "modes/tower/ui/TowerRegularUI.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/hero/HeroPercentPros.h"
#include "standin/battle/BattleAnswers.h"
#include "tests/modes/tower/TowerTest.h"
#include "tests/shell/support/Ledger.h"
#include "ui/windows/UIMgr.h"

namespace game::tower {
namespace {

using hero::EPercentType;
using testing::ElementsAre;

class TowerLogicTest : public TowerTest {
protected:
    // Call it after the answers are arranged. The team check is awaited, so a test starts with
    // that check finished.
    void Enter() {
        answers->firstEnter = false;
        EnterGame();
        Await(Logic()->CheckBabelTeam());
    }
    /// A battle reply whose outcome and shares the test chooses.
    void AnswerFight(battle::FightResult outcome, double shareOfA) {
        // The outcome and share are captured by value, because the handler runs later, when a
        // fight is started and AnswerFight has long returned.
        gate.On(IBabelServer::StartBattle, [this, outcome, shareOfA](int) {
            const auto result = New<BabelBattleResult>();
            result->fightData = server.Get<standin::BattleAnswers>()->Record("stage3");
            result->fightData->sceneType = battle::PlaceSceneType::TTT;
            result->fightData->winCamp = outcome;
            result->heroPros = New<hero::HeroPercentPros>();
            // Hero A alone gets a share. The others are missing from the reply and read as whole,
            // which is why C stands at 1 after the defeat.
            result->heroPros->UpdatePercent(Hero('A'), EPercentType::HP, shareOfA);
            // The victory test counts on this figure: 840 stored points and these 50 make 890.
            result->currentBattleScore = 50;
            return result;
        });
    }
};

TEST_F(TowerLogicTest, TheTeamChecksReadTheStoredShares) {
    Enter();
    struct Case {
        double a, b, c;
        bool empty, haveDead, dead, canBattle, hasLiving;
    };
    // The team fills three of nine slots; a hero without a share is whole.
    const Case cases[] = {
        {0.5, 0, 1, false, true, false, true, true},
        {0, 0, 0, false, true, true, true, false},
        {0.0001, 1, 1, false, false, false, true, true},
    };
    // Each pass replaces the shares of the one before. A share of 0 is a fallen hero, while 0.0001
    // still counts as alive and able to fight.
    for (const Case& c : cases) {
        const auto pros = New<hero::HeroPercentPros>();
        pros->UpdatePercent(Hero('A'), EPercentType::HP, c.a);
        pros->UpdatePercent(Hero('B'), EPercentType::HP, c.b);
        pros->UpdatePercent(Hero('C'), EPercentType::HP, c.c);
        Logic()->SetServerHeroProp(pros);
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        EXPECT_EQ(Logic()->isTeamEmpty(), c.empty);
        EXPECT_EQ(Logic()->isTeamHaveDeadHero(), c.haveDead);
        EXPECT_EQ(Logic()->IsTeamDead(), c.dead);
        EXPECT_EQ(Logic()->CanBattle(), c.canBattle);
        // Despite its name, the call asks whether anyone in the team still lives: it is true for
        // 0.5, 0, 1, where B has fallen, and false when all three are at 0.
        EXPECT_EQ(Logic()->isHasNoDeadInTeam(), c.hasLiving);
        EXPECT_EQ(Logic()->GetHerosCountInCurrentTeam(), 3);
    }
    // The store covers every owned hero for the preview, not only the team.
    EXPECT_GT(Logic()->herosMgr->showAllProps().Count(), 3);
    // The last pass left A at 0.0001, so the current hit points must be that fraction of the
    // maximum, not rounded away to zero.
    EXPECT_DOUBLE_EQ(Logic()->herosMgr->showAllProps()[Hero('A')][battle::ProType::HP_Current],
                     Logic()->herosMgr->GetHeroMaxHp(Hero('A')) * 0.0001);
}

TEST_F(TowerLogicTest, AVictoryOnTheLastLevelKeepsItYetCountsItAgain) {
    // Level 12 is the last, so a victory has no next level to move to. It lies past the round's
    // end at 10, hence the lifted round limit.
    answers->state->levelID = {12};
    answers->state->ignoreRoundLimit = true;
    Enter();
    EXPECT_TRUE(Logic()->isAllLevelComplete());
    EXPECT_FALSE(Logic()->isRoundLevelComplete());
    AnswerFight(battle::FightResult::Victory, 0.3);
    Await(Logic()->EnterBattle());
    EXPECT_EQ(Logic()->towerData->LevelID, 12);
    // Level 5 was already waiting for its reward; the victory appends 12 behind it.
    EXPECT_THAT(Logic()->towerData->notReceiveRewardLevels, ElementsAre(5, 12));
    EXPECT_EQ(Logic()->towerData->myRankingMsg->levelCount, 7);
    EXPECT_EQ(Logic()->towerData->myRankingMsg->Score, 890);
    EXPECT_EQ(Logic()->towerData->HighLevelCount, 21);
    EXPECT_DOUBLE_EQ(Share(Hero('A')), 0.3);
    // The figures above are booked once EnterBattle completes; the result window may open some
    // frames later.
    StepUntil([] { return IsOpen("BattleVictoryUI"); });
}

TEST_F(TowerLogicTest, ADefeatChangesOnlyTheHitPoints) {
    Enter();
    AnswerFight(battle::FightResult::Defeat, 0);
    Await(Logic()->EnterBattle());
    EXPECT_EQ(Logic()->towerData->LevelID, 7);
    EXPECT_THAT(Logic()->towerData->notReceiveRewardLevels, ElementsAre(5));
    EXPECT_EQ(Logic()->towerData->myRankingMsg->Score, 840);
    EXPECT_DOUBLE_EQ(Share(Hero('A')), 0);
    EXPECT_DOUBLE_EQ(Share(Hero('C')), 1);
    StepUntil([] { return IsOpen("BattleDefeatUI"); });
}

TEST_F(TowerLogicTest, AMissingReplyChangesNothingAndARefreshKeepsTheRoundLimit) {
    Enter();
    // A null reference stands for a reply without a result. The client must log it with the level
    // it asked for and leave its own level alone.
    gate.On(IBabelServer::StartBattle, [](int) { return Ref<BabelBattleResult>(); });
    Await(Logic()->EnterBattle());
    log.ExpectError("StartBattle result is null,levelID:7");
    EXPECT_EQ(Logic()->towerData->LevelID, 7);

    // A refresh carries no round limit.
    const auto data = New<InitData>();
    data->levelID = {8};
    // Deliberately different from the 10 that the client holds, so the last expectation proves
    // that the pushed value is not taken over.
    data->roundMaxLevel = 30;
    // An empty set of shares makes every hero whole, so A reads 1 afterwards.
    data->babelData->heroPros = New<hero::HeroPercentPros>();
    gate.Push(IBabelClient::RefreshBabelActivityData, data);
    Settle();
    EXPECT_EQ(Logic()->towerData->LevelID, 8);
    EXPECT_DOUBLE_EQ(Share(Hero('A')), 1);
    EXPECT_EQ(Logic()->maxRoundLevel, 10);
}

// The server fights only the current level within the round, and a level won once never again: a refused fight has
// no result and books nothing, and a reward collected once is refused after.
TEST_F(TowerLogicTest, TheServerRefusesAnotherLevelThanTheCurrentOneAndASecondClaim) {
    // With all heroes whole, a fallen team cannot be what makes the server refuse.
    answers->state->babelData->heroPros->UpdateAllHeroPros(EPercentType::HP, 1);
    // The steps run inside the loop, after Enter, and what they change stays for the next case.
    // The first two move the client's level alone, so it disagrees with the server's. The last two
    // move both, leaving the round limit or the earlier win as the ground for refusal. The order
    // matters: 11 must be tried before the round limit is lifted for 12.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"a level won before", [] { Logic()->towerData->LevelID = 5; }},
        {"a level ahead", [] { Logic()->towerData->LevelID = 9; }},
        {"beyond the round",
         [this] {
             answers->state->levelID = {11};
             Logic()->towerData->LevelID = 11;
         }},
        {"the last level, won already",
         [this] {
             answers->state->levelID = {12};
             answers->state->ignoreRoundLimit = true;
             answers->cleared.Add(12);
             Logic()->towerData->LevelID = 12;
         }},
    };
    Enter();
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        arrange();
        const int level = Logic()->towerData->LevelID;
        // Taken after the arranging, so that the changed level does not count as a change made by
        // the fight.
        Ledger ledger(*this);
        Await(Logic()->EnterBattle());
        log.ExpectError(Format("StartBattle result is null,levelID:{0}", level));
        ledger.ExpectChanged();
        EXPECT_EQ(Logic()->towerData->LevelID, level);
    }

    Ledger ledger(*this);
    EXPECT_TRUE(Await(Logic()->FetchReward(5)));
    // The client no longer asks for a collected chest; asked all the same, the server refuses it.
    EXPECT_FALSE(Await(Player::Me()->SendR(IBabelServer::FetchReward, 5).task()));
    EXPECT_EQ(gate.CountOf(IBabelServer::FetchReward), 2);
    StepSeconds(1);
    // The payment is read from the reward window and then expected in the books, which ties what
    // is shown to what is paid. The check for emptiness keeps a blank window from passing.
    const Ledger::Changes paid = ledger.Shown("RewardUI/GridTarget");
    EXPECT_FALSE(paid.empty());
    ledger.ExpectChanged(paid + Ledger::Changes{{"tower chests", -1}});
    ledger.ExpectSameAfterRelogin();
}

TEST_F(TowerLogicTest, RankedPlayersSortByLevelsThenScoreThenGuid) {
    Enter();
    const auto player = [](int guid, int levels, int score, int cures) {
        const auto row = New<RankingPlayer>();
        row->player = New<PlayerInfo>();
        // The number fills the last twelve digits, so 2 ends in 000000000002 and byte 15 gives it
        // back. This holds for one-digit numbers; 10 would be read as hexadecimal and come back as
        // 16.
        row->player->guid = Guid::Parse(Format("00000000-0000-0000-0000-{0:D12}", guid));
        row->levelCount = levels;
        row->Score = score;
        row->cureCount = cures;
        return row;
    };
    const Ref<TowerRankingListMgr> lists = New<TowerRankingListMgr>();
    // Changes before any whole list are dropped, but their version is taken.
    lists->ResetRankingList({New<RankingPlayerChangeValue>()}, 3);
    log.ExpectError("RankingListSet-ResetRankingList :ranking is null");
    EXPECT_EQ(lists->Version(), 3u);
    EXPECT_FALSE(lists->ranking);

    // Player 3 leads with six levels despite the lowest score, and 4 follows with 300 points.
    // Players 1 and 2 tie at five levels and 100 points, so the lower GUID goes first; the nine
    // cures of player 1 count for nothing.
    lists->InitRankingList({player(2, 5, 100, 0), player(1, 5, 100, 9), player(3, 6, 10, 0), player(4, 5, 300, 0)}, 4);
    const auto order = [&] {
        List<int> guids;
        for (const Ref<RankingPlayerSwap>& entry : lists->ranking->ranking())
            guids.Add(entry->guid.ToBytes()[15]);
        return guids;
    };
    EXPECT_THAT(order(), ElementsAre(3, 4, 1, 2));
    const auto change = New<RankingPlayerChangeValue>();
    change->plyGuid = player(2, 0, 0, 0)->player->guid;
    change->levelCount = 7;
    // A second kind of change for the same player in the same list. It carries an online state and
    // no ranking figures, so the seven levels alone move player 2 to the front.
    const auto online = New<RankingPlayerInfoChangeValue>();
    online->plyGuid = change->plyGuid;
    online->type = eAsyncPlayerStateType::OnLine;
    lists->ResetRankingList({change, online}, 5);
    EXPECT_THAT(order(), ElementsAre(2, 3, 4, 1));
    EXPECT_EQ(lists->Version(), 5u);
}

TEST_F(TowerLogicTest, ARankingPlaceFallsIntoTheTierOfTheSmallestEndNotBelowIt) {
    Enter();
    const Ref<Tower_rank_Table> tiers = Tower_rank_Table::singleton();
    // Places on both sides of each tier's end: 3 still belongs to the tier ending there, 4 to the
    // next. Place 101 lies past the last end and still gets the last tier.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {10, 3}, {11, 4}, {100, 4}, {101, 4}};
    for (const auto& [place, tier] : cases)
        EXPECT_EQ(tiers->FindRewardByPlace(place)->id, tier) << place;
    EXPECT_EQ(Values::towerMax(), 12);
}

TEST_F(TowerLogicTest, TheCountdownShowsDaysAndAClockOfTwoDigitFields) {
    answers->firstEnter = false;
    OpenTower();
    const int64_t left = Logic()->GetCurrentActivityEndTime()->totalSecondL - TimeMgr::singleton()->totalSecondL();
    const auto clockOf = [](int64_t seconds) {
        // With 154689 seconds left, one day is taken off and 68289 remain, which give 18:58:09.
        return Format("{0:D2}:{1:D2}:{2:D2}", seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60);
    };
    // "1d 18:58:09": the day mark reads right after one day as after several. The clock is as old as the last whole
    // second.
    EXPECT_THAT(TextsOf("BabelUI/countdown"),
                testing::ElementsAre(ToString(left / 86400), "d", testing::AnyOf(clockOf(left), clockOf(left + 1))));
    EXPECT_TRUE(IsShown("BabelUI/countdown"));
    EXPECT_FALSE(IsShown("BabelUI/closed"));

    // At the end of the week the note replaces the countdown and the monster no longer starts a fight.
    StepUntil([] { return TowerSceneManager::singleton() && TowerSceneManager::singleton()->CanClickModel(); });
    // Must hold before the clock moves, or the missing callback at the end would prove nothing.
    ASSERT_TRUE(TowerSceneManager::singleton()->curLevelMonsterCallBack);
    // One second before the end, so that the two seconds stepped next cross it while the window is
    // open.
    SetClock(Logic()->GetCurrentActivityEndTime()->AddSeconds(-1).Now);
    StepSeconds(2);
    EXPECT_FALSE(IsShown("BabelUI/countdown"));
    EXPECT_TRUE(IsShown("BabelUI/closed"));
    EXPECT_FALSE(TowerSceneManager::singleton()->curLevelMonsterCallBack);
}

TEST_F(TowerLogicTest, TheHelpPagesNameTheDayAndTimeTheWeekEnds) {
    answers->firstEnter = false;
    OpenTower();
    const Ref<BabelMainUI> view = At<BabelMainUI>("BabelUI");
    const List<Ref<Node>> pages = view->CreateRegularRoot();
    // Stops the test before pages[0] is read from a list that is too short.
    ASSERT_EQ(pages.Count(), 2);
    const TimeInfo end = *Logic()->GetCurrentActivityEndTime();
    const std::string day = std::string(ToString(end.Now.dayOfWeek()));
    const std::string clock = Format("{0:D2}:{1:D2}:{2:D2}", end.Now.hour(), end.Now.minute(), end.Now.second());
    const Ref<BabelRegularChildRootUI> server = pages[0]->Get<BabelRegularChildRootUI>();
    EXPECT_EQ(server->title->text(), "Server ranking");
    EXPECT_EQ(server->timeRegular->text(), "Server rewards are handed out every " + day + " at " + clock + ".");
    EXPECT_EQ(server->rewardItemRoot->children().Count(), 4);
    // The test asked for these pages itself, so it also destroys them.
    for (const Ref<Node>& page : pages)
        page->Destroy();
}

} // namespace
} // namespace game::tower
