#include "modes/tower/api/ValueRows.h"
#include "modes/tower/autoplay/BableAIManager.h"
#include "modes/tower/scene/TowerMap.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "modes/tower/ui/TowerRankingUI.h"
#include "records/mail/Remote.h"
#include "records/profile/Remote.h"
#include "shell/player/Player.h"
#include "standin/mail/MailAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "tests/modes/tower/TowerTest.h"
#include "tests/shell/support/Ledger.h"
#include "ui/windows/UIMgr.h"

namespace game::tower {
namespace {

using testing::ElementsAre;

class TowerScreensTest : public TowerTest {
protected:
    void OpenPastJump() {
        answers->firstEnter = false;
        OpenTower();
        StepUntil([] { return TowerSceneManager::singleton()->CanClickModel(); });
    }
    static Ref<TowerSceneManager> Scene() { return TowerSceneManager::singleton(); }
};

TEST_F(TowerScreensTest, TheScoutShowsTheShareStillStandingAndEachMonstersHitPoints) {
    OpenPastJump();
    Tap("BabelUI/Scout");
    StepUntil([] { return IsOpen(TowerScoutName); });
    Step(5);
    EXPECT_THAT(gate.CallsOf(IBabelServer::GetScoutData), ElementsAre(std::tuple{7}));
    EXPECT_EQ(TextOf("TowerScoutUI/shareText"), "75%"); // of the two monsters' 2000 hit points
    EXPECT_EQ(TextOf("TowerScoutUI/m0/hp"), "500/1000");
    EXPECT_EQ(TextOf("TowerScoutUI/m1/hp"), "1000/1000");
    EXPECT_EQ(TextOf("TowerScoutUI/m4/hp"), "");
    EXPECT_FALSE(IsShown("TowerScoutUI/Previous"));
    EXPECT_FALSE(IsShown("TowerScoutUI/Next"));
    Screenshot("TowerScout");
    UIMgr::singleton()->Close(TowerScoutName);
    Step(5);

    gate.On(IBabelServer::GetScoutData, [](int) { return New<ScoutData>(); });
    Tap("BabelUI/Scout");
    StepUntil([] { return IsOpen(TowerScoutName); });
    Step(5);
    EXPECT_EQ(TextOf("TowerScoutUI/shareText"), "100%");
    EXPECT_EQ(TextOf("TowerScoutUI/m0/hp"), "1000/1000");
}

TEST_F(TowerScreensTest, ACureWithoutCuresLeftBuysOneThenHealsEveryHero) {
    SetCures(0);
    OpenPastJump();
    EXPECT_TRUE(IsShown("BabelUI/BuyCure"));
    EXPECT_EQ(TextOf("BabelUI/cures"), "Cures 0/3");
    Tap("BabelUI/Heal");
    StepUntil([] { return IsOpen(BabelCureHerosName); });
    Step(5);
    Screenshot("BabelCureHeros");
    Tap("BabelCureHerosUI/Cure");
    StepUntil([] { return IsOpen("MoneyBuyUI"); });
    Tap("MoneyBuyUI/Buy");
    Settle();
    EXPECT_EQ(gate.CountOf(IBabelServer::CureAllHeros), 1);
    EXPECT_DOUBLE_EQ(Share(Hero('A')), 1);
    EXPECT_DOUBLE_EQ(Share(Hero('B')), 1);
    EXPECT_EQ(Logic()->towerData->myRankingMsg->cureCount, 2);
    EXPECT_THAT(Tips(), testing::Contains("Your heroes are healed."));

    Tap("BabelCureHerosUI/Cure");
    EXPECT_EQ(gate.CountOf(IBabelServer::CureAllHeros), 1);
    EXPECT_THAT(Tips(), testing::Contains("Every hero is already at full health."));
}
} // namespace
} // namespace game::tower

namespace game::tower {
namespace {

class TowerRankingTest : public TowerScreensTest {
protected:
    static Ref<TowerRankingUI> Panel() { return At<TowerRankingUI>("BabelUI/ranking"); }
    static List<std::string> Names() {
        List<std::string> names;
        for (const Ref<TowerRankingItemUIData>& row : Panel()->mTowerRankingItemUIDataList)
            names.Add(row->player->player->name.str());
        return names;
    }
    /// The centre's calls, which the gate tunnelled to its application.
    int ToCentre(const MethodBase& method) const {
        int count = 0;
        for (const auto& received : gate.calls)
            count += received.call->Is(method) && received.appId == standin::TowerAnswers::CenterServerID ? 1 : 0;
        return count;
    }
};

TEST_F(TowerRankingTest, TheServerTabShowsTheFirstHundredAndTheOwnRowAndTakesChangesSinceItsVersion) {
    OpenPastJump();
    Tap("BabelUI/Ranking");
    Step(5);
    EXPECT_THAT(gate.CallsOf(IBabelServer::GetRegionRankingList), ElementsAre(std::tuple{uint64_t{0}}));
    ASSERT_EQ(Panel()->mTowerRankingItemUIDataList.Count(), 100);
    EXPECT_EQ(Names()[0], standin::OtherPlayers::RosterName(1));
    EXPECT_EQ(Logic()->rankingListMgr->Version(), 7u);
    const auto withinTheRound = [] {
        for (const auto& row : Panel()->mTowerRankingItemUIDataList)
            EXPECT_LE(row->player->levelCount, Logic()->maxRoundLevel) << "past the round's last level";
    };
    withinTheRound();
    // Places 1 to 3 are pictures; the own row has this floor less one.
    EXPECT_EQ(TextOf("BabelUI/rankingList/place"), "");
    // The player stands where his six levels and 840 points put him among the roster's climbers.
    EXPECT_EQ(TextOf("BabelUI/mine/place"), "68");
    EXPECT_EQ(Names()[67], Player::Me()->baseInfo()->name.str());
    EXPECT_EQ(TextOf("BabelUI/mine/levels"), "6");
    EXPECT_EQ(TextOf("BabelUI/mine/score"), "840");
    Screenshot("TowerRanking");

    Tap("BabelUI/ZoneTab");
    Step(5);
    EXPECT_EQ(ToCentre(IBabelCenterRanking::GetRegionRankingList), 1);
    EXPECT_EQ(ToCentre(IBabelCenterRanking::GetRankingPos), 1);
    EXPECT_EQ(Panel()->mTowerRankingItemUIDataList.Count(), 41);
    EXPECT_EQ(TextOf("BabelUI/mine/place"), "18");

    // The 100th has climbed past everyone since version 7.
    const std::string climber = answers->serverRanking[99]->player->name.str();
    answers->Climb(100, answers->serverRanking[0]->levelCount + 1, 100);
    Tap("BabelUI/ServerTab");
    Step(5);
    EXPECT_THAT(gate.CallsOf(IBabelServer::GetRegionRankingList),
                ElementsAre(std::tuple{uint64_t{0}}, std::tuple{uint64_t{7}}));
    EXPECT_EQ(Names()[0], climber);
    EXPECT_EQ(Names()[1], standin::OtherPlayers::RosterName(1));
    // He passed the player too.
    EXPECT_EQ(TextOf("BabelUI/mine/place"), "69");

    Tap("BabelUI/ServerLastTab");
    Step(5);
    EXPECT_EQ(gate.CountOf(IBabelServer::GetHitoryRankingList), 1);
    EXPECT_EQ(Panel()->mTowerRankingItemUIDataList.Count(), 20);
    withinTheRound();
    EXPECT_FALSE(IsShown("BabelUI/mine"));

    Tap("BabelUI/ranking/Close");
    EXPECT_FALSE(IsShown("BabelUI/ranking"));
    EXPECT_TRUE(Scene()->curLevelMonsterCallBack);
}

// A change that the server tab takes is a climb that was made: without one the list stays as it came, and after one
// the list, a whole list asked afresh and the strip's top player all stand by it.
TEST_F(TowerRankingTest, TheServerTabTakesOnlyTheClimbsMadeAndEveryLaterAnswerAgrees) {
    OpenPastJump();
    Tap("BabelUI/Ranking");
    Step(5);
    Tap("BabelUI/ZoneTab");
    Step(5);
    Tap("BabelUI/ServerTab");
    Step(5);
    EXPECT_EQ(Logic()->rankingListMgr->Version(), 7u);
    EXPECT_EQ(Names()[0], standin::OtherPlayers::RosterName(1));
    const std::string climber = Names()[99];

    const int top = Panel()->mTowerRankingItemUIDataList[0]->player->levelCount;
    answers->Climb(100, top + 1, 100);
    Tap("BabelUI/ZoneTab");
    Step(5);
    Tap("BabelUI/ServerTab");
    Step(5);
    EXPECT_EQ(Logic()->rankingListMgr->Version(), 8u);
    ASSERT_EQ(Names()[0], climber);
    EXPECT_EQ(Panel()->mTowerRankingItemUIDataList[0]->player->levelCount, top + 1);
    EXPECT_EQ(Names()[1], standin::OtherPlayers::RosterName(1));

    Tap("BabelUI/ranking/Close");
    UIMgr::singleton()->Close(BabelName);
    Step(5);
    // As a client that has no list yet, which asks for the whole one.
    Logic()->rankingListMgr = New<TowerRankingListMgr>();
    OpenPastJump();
    EXPECT_EQ(TextOf("BabelUI/topName"), climber);
    Tap("BabelUI/Ranking");
    Step(5);
    EXPECT_EQ(Names()[0], climber);
    EXPECT_EQ(Names()[1], standin::OtherPlayers::RosterName(1));
}

// The player's own record is one of the server's ranking: a won floor puts him where his levels and score now stand,
// goes out as a change, and the place that GetMyRank answers is the row that the list shows; the zone's likewise.
TEST_F(TowerRankingTest, AWonFloorMovesTheOwnPlaceAmongTheRosterAndGoesOutAsAChange) {
    answers->state->babelData->heroPros->UpdateAllHeroPros(hero::EPercentType::HP, 1);
    OpenPastJump();
    const std::string me = Player::Me()->baseInfo()->name.str();
    Tap("BabelUI/Ranking");
    Step(5);
    EXPECT_EQ(TextOf("BabelUI/mine/place"), "68");
    EXPECT_EQ(Names()[67], me);
    Tap("BabelUI/ZoneTab");
    Step(5);
    EXPECT_EQ(TextOf("BabelUI/mine/place"), "18");
    Tap("BabelUI/ranking/Close");

    Tap("BabelUI/Fight");
    StepUntil([] { return IsOpen("BattlePreview"); });
    Step(10);
    Tap("PreviewWarUI/FightBtn");
    Tap("MessageBox/Cancel");
    Settle();
    for (int i = 0; i < 6 && !IsOpen("BattleVictoryUI"); ++i)
        StepSeconds(20);
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(BabelName) && Scene() && Scene()->CanClickModel(); });
    ASSERT_EQ(Logic()->towerData->myRankingMsg->levelCount, 7);

    // Seven levels pass every climber of six, below the fifteen others of seven.
    EXPECT_EQ(TextOf("BabelUI/myPlace"), "61");
    Tap("BabelUI/Ranking");
    Step(5);
    EXPECT_THAT(gate.CallsOf(IBabelServer::GetRegionRankingList),
                ElementsAre(std::tuple{uint64_t{0}}, std::tuple{uint64_t{7}}));
    EXPECT_EQ(Logic()->rankingListMgr->Version(), 8u);
    EXPECT_EQ(TextOf("BabelUI/mine/place"), "61");
    ASSERT_EQ(Names()[60], me);
    EXPECT_EQ(Panel()->mTowerRankingItemUIDataList[60]->player->levelCount, 7);
    EXPECT_EQ(Panel()->mTowerRankingItemUIDataList[60]->player->Score, answers->state->myRanking->Score);
    const List<std::string> changed = Names();
    Screenshot("TowerRankingClimbed");
    Tap("BabelUI/ZoneTab");
    Step(5);
    EXPECT_EQ(TextOf("BabelUI/mine/place"), "17");
    EXPECT_EQ(Names()[16], me);

    // A whole list asked afresh is the one that the change made.
    Logic()->rankingListMgr = New<TowerRankingListMgr>();
    Tap("BabelUI/ServerTab");
    Step(5);
    EXPECT_EQ(Names(), changed);
}

// The player's own entry carries the profile that he has now: a new name goes out as a change of both rankings, and a
// whole list asked afresh names him alike.
TEST_F(TowerRankingTest, ARenameGoesOutAsAChangeOfBothRankings) {
    OpenPastJump();
    Tap("BabelUI/Ranking");
    Step(5);
    Tap("BabelUI/ZoneTab");
    Step(5);
    Player::Me()->SendR(profile::IPlayerUserServer::ChangePlayerName, std::string("Ashen Climber"));
    Settle();
    ASSERT_EQ(Player::Me()->baseInfo()->name.str(), "Ashen Climber");
    Tap("BabelUI/ServerTab");
    Step(5);
    EXPECT_EQ(Logic()->rankingListMgr->Version(), 8u) << "the new name is a change";
    EXPECT_EQ(Names()[67], "Ashen Climber");
    Tap("BabelUI/ZoneTab");
    Step(5);
    EXPECT_EQ(Names()[17], "Ashen Climber");

    Logic()->rankingListMgr = New<TowerRankingListMgr>();
    Tap("BabelUI/ServerTab");
    Step(5);
    EXPECT_EQ(Names()[67], "Ashen Climber");
}

// Of equal figures the lower GUID stands higher, on both ends: the place answered is the row that the list shows.
TEST_F(TowerRankingTest, AClimberWhoTiesThePlayerStandsWhereTheListShowsHim) {
    OpenPastJump();
    answers->Climb(69, 6, 840);
    Tap("BabelUI/Ranking");
    Step(5);
    const int place = Names().IndexOf(Player::Me()->baseInfo()->name.str()) + 1;
    EXPECT_TRUE(place == 68 || place == 69) << place;
    EXPECT_EQ(TextOf("BabelUI/mine/place"), Format("{0}", place));
    EXPECT_EQ(answers->OwnPlace(), place);
}

// A version that the ranking never had, one past its latest or one before its first, is answered with the whole list;
// the latest with no change. A place past either end names nobody.
TEST_F(TowerRankingTest, AskedPastItsEndsTheServerRankingAnswersWholeOrWithNobody) {
    EnterGame();
    answers->Climb(5, 11, 2000);
    const uint64_t latest = standin::TowerAnswers::ServerVersion + 1;
    for (const uint64_t version : {latest + 1, standin::TowerAnswers::ServerVersion - 1}) {
        const Ref<RankingDataResult> whole =
            Await<Ref<RankingDataResult>>(Player::Me()->SendR(IBabelServer::GetRegionRankingList, version));
        ASSERT_TRUE(whole);
        EXPECT_FALSE(whole->isChange) << version;
        EXPECT_EQ(whole->rankingList.Count(), 151) << version;
        EXPECT_EQ(whole->version, latest);
    }
    const Ref<RankingDataResult> none =
        Await<Ref<RankingDataResult>>(Player::Me()->SendR(IBabelServer::GetRegionRankingList, latest));
    EXPECT_TRUE(none->isChange);
    EXPECT_TRUE(none->changeList.IsEmpty());
    for (const int rank : {0, 152})
        EXPECT_FALSE(Await<Ref<RankingPlayer>>(Player::Me()->SendR(IBabelServer::GetRankingPlayer, rank))) << rank;
    EXPECT_TRUE(Await<Ref<RankingPlayer>>(Player::Me()->SendR(IBabelServer::GetRankingPlayer, 151)));
}

// At the week's turn this week's lists become last week's, the rank rewards of the places held come by mail, exactly
// what the own row showed for them, and this week's start again as the jump leaves the climbers: the roster's best
// climbs lie below the jump's count, the player's above it. A week that nobody starts past the jump ranks nobody.
TEST_F(TowerRankingTest, TheWeeksTurnMakesThisWeekLastWeeksAndMailsTheRewardsOfThePlacesHeld) {
    OpenPastJump();
    Tap("BabelUI/Ranking");
    Step(5);
    const List<std::string> thisWeek = Names();
    ASSERT_EQ(TextOf("BabelUI/mine/place"), "68");
    const Ledger::Changes serverShown = Ledger::Shown("BabelUI/mine");
    Tap("BabelUI/ZoneTab");
    Step(5);
    ASSERT_EQ(TextOf("BabelUI/mine/place"), "18");
    const Ledger::Changes zoneShown = Ledger::Shown("BabelUI/mine");
    EXPECT_FALSE(serverShown.empty());
    EXPECT_FALSE(zoneShown.empty());

    // The latest of that title.
    const auto mailed = [this](const std::string& title) {
        Ref<mail::SendClientMail> found;
        for (const auto& [guid, mail] : server.Get<standin::MailAnswers>()->mails)
            if (mail->data->title.str() == title)
                found = mail;
        return found;
    };
    answers->OnRefresh(rows::EndRefreshOtherwise);
    answers->OnRefresh(rows::StartRefreshOtherwise);
    Settle();
    for (const auto& [title, place, shown] : {std::tuple{"The tower's week", "68", serverShown},
                                              std::tuple{"The tower's week in the zone", "18", zoneShown}}) {
        SCOPED_TRACE(title);
        const Ref<mail::SendClientMail> mail = mailed(title);
        ASSERT_TRUE(mail);
        EXPECT_THAT(mail->data->content.str(), testing::HasSubstr(Format("you stand {0} in", place)));
        Ledger ledger(*this);
        EXPECT_EQ(Await<int>(Player::Me()->SendR(mail::IMailServer::GetEmailReward, mail->guid)), 0);
        ledger.ExpectChanged(shown);
        Tap("RewardUI/Close");
    }

    Tap("BabelUI/ServerLastTab");
    Step(5);
    EXPECT_EQ(Names(), thisWeek);
    Tap("BabelUI/ServerTab");
    Step(5);
    EXPECT_EQ(Names(), List<std::string>{Player::Me()->baseInfo()->name.str()});
    EXPECT_EQ(Await<int>(Player::Me()->SendR(IBabelServer::GetMyRank)), 1);
    EXPECT_EQ(TextOf("BabelUI/mine/levels"), "6");
    EXPECT_EQ(answers->OwnZonePlace(), 1);

    // Last week's best was six levels, which the jump's count does not pass.
    answers->state->HighTowerLevelCount = 0;
    answers->OnRefresh(rows::EndRefreshOtherwise);
    answers->OnRefresh(rows::StartRefreshOtherwise);
    Settle();
    EXPECT_EQ(Logic()->towerData->LevelID, 1);
    EXPECT_THAT(mailed("The tower's week")->data->content.str(), testing::HasSubstr("you stand 1 in"));
    Tap("BabelUI/ZoneTab");
    Tap("BabelUI/ServerTab");
    Step(5);
    EXPECT_TRUE(Panel()->mTowerRankingItemUIDataList.IsEmpty());
    EXPECT_TRUE(IsShown("BabelUI/nobody"));
    EXPECT_EQ(Await<int>(Player::Me()->SendR(IBabelServer::GetMyRank)), -1);
    EXPECT_TRUE(IsShown("BabelUI/mine/unranked"));
    EXPECT_FALSE(IsShown("BabelUI/mine/place"));
    log.TakeErrors();
}

// The week turns by the stand-in's clock, whatever day it starts on: nothing before Monday five o'clock, then the week
// closes on the places held before the next one opens.
TEST_F(TowerRankingTest, TheWeekTurnsOnMondayAtFiveByTheClock) {
    OpenPastJump();
    const Ref<standin::MailAnswers> mail = server.Get<standin::MailAnswers>();
    ASSERT_EQ(answers->OwnPlace(), 68);
    DateTime monday = clock.LocalNow().date().AddDays(1);
    while (monday.dayOfWeek() != DayOfWeek::Monday)
        monday = monday.AddDays(1);
    const DateTime turn = monday.AddHours(5);
    const auto weekMails = [&] {
        List<std::string> contents;
        for (const auto& [guid, sent] : mail->mails)
            if (sent->data->title.str().starts_with("The tower's week"))
                contents.Add(sent->data->content.str());
        return contents;
    };
    SetClock(turn.AddSeconds(-2));
    Settle();
    EXPECT_TRUE(weekMails().IsEmpty());
    EXPECT_EQ(answers->OwnPlace(), 68);

    SetClock(turn.AddSeconds(1));
    Settle();
    EXPECT_THAT(weekMails(), testing::UnorderedElementsAre(testing::HasSubstr("you stand 68 in the server's"),
                                                           testing::HasSubstr("you stand 18 in the zone's")));
    ASSERT_FALSE(answers->lastServerRanking.IsEmpty());
    EXPECT_EQ(answers->lastServerRanking[67]->player->guid, Player::Me()->guid());
    EXPECT_EQ(answers->OwnPlace(), 1) << "the jump's six levels alone";
    EXPECT_EQ(Logic()->towerData->myRankingMsg->Score, 0);
    log.TakeErrors();
}

// Each tab reads as a ladder: another player's level falls or stays with his place; the server's hundred fall from the
// top's level to a lower one.
TEST_F(TowerRankingTest, ARankedPlayersLevelFallsOrStaysWithHisPlaceOnEveryTab) {
    OpenPastJump();
    Tap("BabelUI/Ranking");
    for (const char* tab : {"ServerTab", "ZoneTab", "ServerLastTab", "ZoneLastTab"}) {
        SCOPED_TRACE(tab);
        Tap(Format("BabelUI/{0}", tab));
        Step(5);
        List<int> levels;
        for (const Ref<TowerRankingItemUIData>& row : Panel()->mTowerRankingItemUIDataList)
            if (row->player->player->guid != Player::Me()->guid())
                levels.Add(row->player->player->level);
        ASSERT_GT(levels.Count(), 1);
        for (int place = 1; place < levels.Count(); ++place)
            EXPECT_LE(levels[place], levels[place - 1]) << "place " << place + 1;
        if (std::string_view(tab) == "ServerTab")
            EXPECT_LT(levels.Last(), levels[0]);
    }
}

TEST_F(TowerRankingTest, WithoutACentreTheZoneTabsSendNothing) {
    OpenPastJump();
    Logic()->centerServerID = -1;
    Tap("BabelUI/Ranking");
    Tap("BabelUI/ZoneTab");
    Tap("BabelUI/ZoneLastTab");
    Step(5);
    EXPECT_EQ(ToCentre(IBabelCenterRanking::GetRegionRankingList), 0);
    EXPECT_EQ(ToCentre(IBabelCenterRanking::GetHitoryRankingList), 0);
    EXPECT_EQ(ToCentre(IBabelCenterRanking::GetRankingPos), 0);
}

TEST_F(TowerRankingTest, TheRulesListEveryTierOfBothRankings) {
    OpenPastJump();
    Tap("BabelUI/Rules");
    Step(5);
    EXPECT_THAT(TextsOf("BabelUI/serverTiers"), testing::IsSupersetOf({"No. 1", "2-3", "4-10", "11-100"}));
    EXPECT_EQ(NodeAt("BabelUI/zoneTiers")->children().Count(), 4);
    Screenshot("TowerRules");
}

} // namespace
} // namespace game::tower

namespace game::tower {
namespace {

class TowerAutoClimbTest : public TowerScreensTest {
protected:
    static Ref<BableAIManager> AutoClimb() { return BableAIManager::singleton(); }
    void HealOnServer() { answers->state->babelData->heroPros->UpdateAllHeroPros(hero::EPercentType::HP, 1); }
};

TEST_F(TowerAutoClimbTest, AFallenHeroKeepsTheClimbFromStarting) {
    OpenPastJump();
    Tap("BabelUI/Auto");
    EXPECT_FALSE(AutoClimb()->OpenAuto());
    EXPECT_THAT(Tips(), testing::Contains("A hero of the team has fallen: heal the team before climbing by itself."));
}

TEST_F(TowerAutoClimbTest, ItFightsLevelAfterLevelUntilTheRoundIsUsedUp) {
    HealOnServer();
    OpenPastJump();
    // Stop lies under the start button until the climb starts.
    EXPECT_FALSE(CanTap("BabelUI/StopAuto"));
    Ledger ledger(*this);
    Tap("BabelUI/Auto");
    EXPECT_TRUE(AutoClimb()->OpenAuto());
    EXPECT_TRUE(IsOpen(BabelAIMaskName));
    EXPECT_FALSE(IsShown("BabelUI/Auto"));
    // Levels 7 to 10 are won, and 10 ends the round.
    for (int i = 0; i < 40 && AutoClimb()->OpenAuto(); ++i)
        StepSeconds(10);
    EXPECT_THAT(gate.CallsOf(IBabelServer::StartBattle),
                ElementsAre(std::tuple{7}, std::tuple{8}, std::tuple{9}, std::tuple{10}));
    EXPECT_FALSE(AutoClimb()->OpenAuto());
    StepUntil([] { return IsOpen(BabelName) && TowerSceneManager::singleton(); });
    Step(5);
    EXPECT_EQ(Logic()->towerData->LevelID, 11);
    // Four floors climbed and scored, their chests waiting to be collected.
    ledger.ExpectChanged({{"tower level", +4},
                          {"tower floors", +4},
                          {"tower chests", +4},
                          {"tower score", answers->state->myRanking->Score - 840}});
    EXPECT_TRUE(Logic()->isRoundLevelComplete());
    EXPECT_FALSE(IsOpen(BabelAIMaskName));
    EXPECT_TRUE(IsShown("BabelUI/Forbidden"));
    EXPECT_FALSE(IsShown("BabelUI/MonsterMark"));
    EXPECT_FALSE(IsShown("BabelUI/Fight"));
    // The round's last floor stands empty, the floors above keep their monsters drawn, and none can be pressed.
    EXPECT_FALSE(Scene()->towerNodes[10]->monsterRole());
    for (const int level : {11, 12})
        EXPECT_GT(DrawnPixelsOf(Scene()->towerNodes[level]->monsterRole()), 200) << level;
    EXPECT_FALSE(Scene()->GetCurLevelMonster());
    Screenshot("BabelRoundDone");
    Tap("BabelUI/Forbidden");
    EXPECT_THAT(Tips(), testing::Contains("This round's levels are done. More open with the next round."));
    ledger.ExpectSameAfterRelogin();
}

} // namespace
} // namespace game::tower
