#include "base/File.h"
#include "base/Text.h"
#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/Windows.h"
#include "battle/team/ui/editor/TeamEditorUI.h"
#include "economy/reward/api/IRewardLogic.h"
#include "engine/assets/Assets.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/wheel_war/Tables.h"
#include "modes/wheel_war/Values.h"
#include "modes/wheel_war/api/ValueRows.h"
#include "modes/wheel_war/api/Windows.h"
#include "modes/wheel_war/ui/WheelWarMainUI.h"
#include "modes/wheel_war/ui/WheelWarTeamWidgets.h"
#include "records/hero/DBHero.h"
#include "records/system_open/SystemOpenData.h"
#include "records/team/DBTeam.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "standin/gate/Gate.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/team/TeamAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/modes/wheel_war/WheelWarTest.h"
#include "tests/paths/Paths.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/game_wrapper/TeamCard.h"
#include "tests/ui/support/Drawn.h"
#include "ui/windows/UIMgr.h"

#include <set>

namespace game::wheel_war {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WheelWarUITest : public WheelWarTest {
protected:
    void OpenMain() {
        EnterGame();
        Tap("MainUI/ArenaEntry");
        StepUntil([] { return IsOpen("MainUI_Arena"); });
        Tap("MainUI_Arena/WheelWar/Enter");
        StepUntil([] { return IsOpen(WheelWarMainName); });
        Step(10);
    }
    /// Taps the pool's cards from the strongest on, `count` of them.
    void Choose(int count) {
        for (int i = 0; i < count; ++i)
            Tap(Format("WheelWarMainUI/pool/item{0}", i));
    }
    List<int> Chosen() { return At<WheelWarMainUI>(WheelWarMainName)->SelectHeroIDs(); }
    void StartRun() {
        OpenMain();
        Choose(9);
        pool = Chosen();
        Tap("WheelWarMainUI/Start");
        StepUntil([] { return IsOpen(WheelWarChallengeName); });
        Step(30);
    }
    /// From the run's window, into the fight with the first opponent, with the team as it stands.
    void ChallengeTheFirstOpponent() {
        Tap("WheelWarChallengeUI/opponents/opponent1/Challenge");
        StepUntil([] { return IsOpen(team::BattlePreviewName); });
        Step(10);
        Tap("PreviewWarUI/FightBtn");
        if (BoxShown())
            Tap("MessageBox/Cancel");
    }
    void FightThrough() {
        for (int i = 0; i < 6 && !IsOpen("BattleVictoryUI") && !IsOpen("BattleDefeatUI"); ++i)
            StepSeconds(20);
    }

    List<int> pool;
};

TEST_F(WheelWarUITest, TheMainWindowShowsTodaysRewardsTheScoresAndAnEmptyPool) {
    answers->db->toDayGerRewardCount = 2;
    OpenMain();
    EXPECT_EQ(TextOf("WheelWarMainUI/todayScore"), "200");
    EXPECT_EQ(TextOf("WheelWarMainUI/weekScore"), "2800");
    EXPECT_EQ(TextOf("WheelWarMainUI/count"), "0/15");
    EXPECT_THAT(TextsOf("WheelWarMainUI/today"), ElementsAre("3", "6", "9", "12"));
    EXPECT_TRUE(IsShown("WheelWarMainUI/today/reward0/received"));
    Screenshot("WheelWarMain");
    Tap("WheelWarMainUI/Specials");
    Step(5);
    EXPECT_TRUE(IsShown("WheelWarMainUI/specials"));
    Screenshot("WheelWarSpecials");
}

TEST_F(WheelWarUITest, APoolNeedsNineHeroesAndHoldsFifteen) {
    OpenMain();
    Choose(8);
    EXPECT_EQ(TextOf("WheelWarMainUI/count"), "8/15");
    Tap("WheelWarMainUI/Start");
    EXPECT_THAT(Tips(), ElementsAre(HasSubstr("at least nine")));
    EXPECT_EQ(gate.CountOf(IWheelWarServer::OpenWheelWar), 0);
    // The same card again changes nothing.
    Tap("WheelWarMainUI/pool/item0");
    EXPECT_EQ(Chosen().Count(), 8);
    Choose(14);
    // The last row of the sixteen is below the view.
    Drag("WheelWarMainUI/pool/item7", {0, 260});
    Step(20);
    Tap("WheelWarMainUI/pool/item14");
    EXPECT_THAT(Tips(), testing::Not(testing::Contains(HasSubstr("pool is full"))));
    EXPECT_EQ(Chosen().Count(), 15);
    Tap("WheelWarMainUI/pool/item15");
    EXPECT_THAT(Tips(), testing::Contains(HasSubstr("pool is full")));
    EXPECT_EQ(Chosen().Count(), 15);
    Screenshot("WheelWarPoolChosen");

    // Taking one out of the middle leaves its place empty for the next.
    const int removed = Chosen()[4];
    Tap("WheelWarMainUI/slots/slot4/remove");
    EXPECT_FALSE(Chosen().Contains(removed));
    EXPECT_EQ(TextOf("WheelWarMainUI/count"), "14/15");
}

TEST_F(WheelWarUITest, TheFilterShowsAJobOrTheSpecialHeroes) {
    OpenMain();
    EXPECT_FALSE(IsShown("WheelWarMainUI/Filter1"));
    Tap("WheelWarMainUI/Filter0");
    EXPECT_TRUE(IsShown("WheelWarMainUI/mask"));
    // Warriors are the heroes of jobs 1 and 6: Brann, Corvin, Mira, Ysolde, Rowan, Garrick and Torvin.
    Tap("WheelWarMainUI/Filter1");
    Step(5);
    EXPECT_FALSE(IsShown("WheelWarMainUI/Filter0"));
    EXPECT_TRUE(IsShown("WheelWarMainUI/pool/item6"));
    EXPECT_FALSE(IsShown("WheelWarMainUI/pool/item7"));
    Tap("WheelWarMainUI/Filter1");
    Tap("WheelWarMainUI/Filter6");
    Step(5);
    EXPECT_TRUE(IsShown("WheelWarMainUI/pool/item1"));
    EXPECT_FALSE(IsShown("WheelWarMainUI/pool/item2"));
    Screenshot("WheelWarFilter");
}

TEST_F(WheelWarUITest, StartingARunShowsAnOpponentForEachDifficulty) {
    StartRun();
    EXPECT_THAT(gate.CallsOf(IWheelWarServer::OpenWheelWar), ElementsAre(std::tuple{pool}));
    EXPECT_FALSE(IsOpen(WheelWarMainName));
    EXPECT_THAT(TextOf("WheelWarChallengeUI/match"), HasSubstr("match 1"));
    EXPECT_EQ(TextOf("WheelWarChallengeUI/challenges"), "Challenges left: 15");
    EXPECT_EQ(TextOf("WheelWarChallengeUI/score"), "0");
    EXPECT_TRUE(IsShown("WheelWarChallengeUI/opponents/opponent3/hard"));
    EXPECT_FALSE(IsShown("WheelWarChallengeUI/opponents/opponent3/easy"));
    EXPECT_EQ(TextOf("WheelWarChallengeUI/opponents/opponent3/worth"), "20");
    Screenshot("WheelWarChallenge");
}
// Each opponent's panels stand over and under its model: on a 16:9 and a 4:3 screen they stay on it, clear of each
// other and of the run's panels and buttons.
TEST_F(WheelWarUITest, TheOpponentsPanelsStayClearOfTheRunsButtons) {
    StartRun();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        NamedBoxes boxes;
        for (const std::string& part :
             {"opponent1/over", "opponent1/under", "opponent2/over", "opponent2/under", "opponent3/over",
              "opponent3/under", "Run", "Today", "Scores", "WeekRewards", "GiveUp"})
            boxes.emplace_back(part, *DrawnRectOf(*NodeAt("WheelWarChallengeUI/" + part)));
        EXPECT_THAT(OverlapsAmong(boxes), IsEmpty());
        EXPECT_THAT(OffTheScreen(boxes), IsEmpty());
    }
}

TEST_F(WheelWarUITest, AnOpponentWithNoPlaceOrNoMarkIsLoggedAndLeftOut) {
    // The hall has places for three difficulties; this item has marks for the first two only.
    const std::string item = File::ReadText(ContentDir() + "/UI/WheelWar/WheelWarMatchPlayerInfoItem.xml");
    Assets::Get().AddFile("UI/WheelWar/WheelWarMatchPlayerInfoItem.xml",
                          Replace(item, "#easy #normal #hard", "#easy #normal"));
    EnterGame();
    OpenRun();
    const Ref<WheelWarInfo> run = Logic()->publicData->curWheelWar;
    run->matchPlayer.Set(4, run->matchPlayer[1]);
    UIMgr::singleton()->OpenAsync(WheelWarChallengeName);
    StepUntil([] { return IsOpen(WheelWarChallengeName); });
    Step(30);
    EXPECT_TRUE(IsShown("WheelWarChallengeUI/opponents/opponent1"));
    EXPECT_TRUE(IsShown("WheelWarChallengeUI/opponents/opponent2"));
    EXPECT_FALSE(IsShown("WheelWarChallengeUI/opponents/opponent3"));
    EXPECT_FALSE(IsShown("WheelWarChallengeUI/opponents/opponent4"));
    EXPECT_EQ(NodeAt("WheelWarChallengeUI/opponents")->children().Count(), 2);
    log.ExpectError("WheelWarChallengeUI Init difficultyId=3 has no place or no mark");
    log.ExpectError("WheelWarChallengeUI Init difficultyId=4 has no place or no mark");
}

TEST_F(WheelWarUITest, AWonBattleShowsItsScoreInTheVictoryWindowAndReturnsToTheRun) {
    StartRun();
    Tap("WheelWarChallengeUI/opponents/opponent1/Challenge");
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Step(10);
    Screenshot("WheelWarPreview");
    Tap("PreviewWarUI/FightBtn");
    // The wheel war team has room for more heroes: fight as it stands.
    if (BoxShown())
        Tap("MessageBox/Cancel");
    Settle();
    EXPECT_THAT(gate.CallsOf(IWheelWarServer::StartBattle), ElementsAre(std::tuple{1}));
    FightThrough();
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    Step(60);
    EXPECT_EQ(TextOf("BattleVictoryUI/widget/all"), std::to_string(Logic()->battleScoreInfo.allScore));
    EXPECT_TRUE(IsShown("BattleVictoryUI/widget/won"));
    Screenshot("WheelWarVictory");
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(WheelWarChallengeName); });
    Step(30);
    EXPECT_THAT(TextOf("WheelWarChallengeUI/match"), HasSubstr("match 2"));
    // The run's score is the victory's, as its window broke it down.
    EXPECT_EQ(TextOf("WheelWarChallengeUI/score"), std::to_string(Logic()->battleScoreInfo.allScore));
}

// The easy opponent of the second battle is Ember, a friend: the run shows her at the battle value of the team she
// fights with, which is the team and the battle value that her card shows.
TEST_F(WheelWarUITest, AFriendMetInARunFightsWithTheTeamAndIsWorthTheBattleValueThatHerCardShows) {
    StartRun();
    ChallengeTheFirstOpponent();
    Settle();
    FightThrough();
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(WheelWarChallengeName); });
    Step(30);
    const Ref<MatchPlayerInfo> ember = Logic()->publicData->curWheelWar->matchPlayer[1];
    ASSERT_EQ(ember->name.str(), "Ember");
    Tap("WheelWarChallengeUI/opponents/opponent1/Challenge");
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Step(10);
    const std::string shown = TextOf("PreviewWarUI/defenser_BV_Sum");
    EXPECT_EQ(shown, std::to_string(ember->battle));
    UIMgr::singleton()->Close(team::BattlePreviewName);
    StepUntil([] { return !IsOpen(team::BattlePreviewName); });

    const Ref<PlayerInfo> friendOf = server.Get<standin::OtherPlayers>()->Find("Ember");
    game_wrapper::ShowTeamOf(friendOf);
    StepUntil([] { return IsOpen(game_wrapper::PlayerUserTeamInfoUIName); });
    Step(10);
    EXPECT_THAT(game_wrapper::TeamCardFigures(), testing::Contains("Battle value=" + shown));
    std::multiset<int> fought, hers;
    for (const Ref<hero::HeroBattleDataExt>& hero : ember->battleExts)
        if (hero)
            fought.insert(hero->dbHero->cardId);
    for (const Ref<hero::HeroBattleDataExt>& hero : server.Get<standin::OtherPlayers>()->TeamOf(friendOf->guid))
        if (hero)
            hers.insert(hero->dbHero->cardId);
    EXPECT_EQ(fought, hers);
}

TEST_F(WheelWarUITest, TheLineUpEditorShowsTheBonusesOfTheDifficultyAndOffersOnlyThePool) {
    // The wheel war's team holds the nine heroes of the pool, both special heroes among them.
    const Ref<standin::TeamAnswers> teams = server.Get<standin::TeamAnswers>();
    const Ref<standin::HeroAnswers> heroes = server.Get<standin::HeroAnswers>();
    const Ref<team::DBTeam> team = teams->Find(teams->teamMap[static_cast<int>(team::TeamMapType::WheelWar)]);
    SetTable("TeamLock", "id|number|level\n3|3|1\n9|9|1\n"); // nine may fight at once
    // Those who stand only in front first, then those who stand only behind, then those who stand anywhere.
    const int placed[] = {1001, 1005, 1008, 1006, 1007, 1002, 1003, 1004, 1009};
    for (int slot = 0; slot < 9; ++slot)
        team->TeamHero[slot] = heroes->Find(placed[slot])->dbhero->guid;
    EnterGame();
    OpenRun();
    Logic()->publicData->curWheelWar->joinBattleHeroList = {1009};
    UIMgr::singleton()->OpenAsync(WheelWarChallengeName);
    StepUntil([] { return IsOpen(WheelWarChallengeName); });
    Step(30);
    Tap("WheelWarChallengeUI/opponents/opponent3/Challenge");
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Step(10);
    Tap("PreviewWarUI/EditTeamBtn");
    StepUntil([] { return IsShown("WheelWarTeamLeftTopWidget"); });
    Step(10);
    // At the hard difficulty 0.5 a special hero and 0.125 a hero new to the run: two and eight.
    EXPECT_EQ(TextOf("WheelWarTeamLeftTopWidget/special"), "Special heroes +100%");
    EXPECT_EQ(TextOf("WheelWarTeamLeftTopWidget/first"), "First battles +100%");
    Logic()->publicData->curWheelWar->joinBattleHeroList.Clear();
    const Ref<team::TeamEditorUI> editor = UIMgr::singleton()->FindView<team::TeamEditorUI>(team::TeamEditorName);
    ASSERT_TRUE(editor);
    editor->OnEditTeam.Raise();
    EXPECT_EQ(TextOf("WheelWarTeamLeftTopWidget/first"), "First battles +112.5%");
    Screenshot("WheelWarLineUp");

    // The picker offers the run's pool and nothing else.
    std::vector<int> offered;
    for (const team::OwnHerosForTeamUI::Card& card : editor->heroBackPack->NowShowCards())
        offered.push_back(card->hero->resID());
    EXPECT_THAT(offered, testing::UnorderedElementsAreArray(Pool().begin(), Pool().end()));

    // A hero put in by a tap gets a tip over its slot: special and new, new only, or none once it has fought.
    const List<Ref<Node>> heads = editor->HeroModelHeadRoot();
    Logic()->publicData->curWheelWar->joinBattleHeroList = {1003};
    const auto tipOver = [&](int slot) { return heads[slot]->GetBelow<WheelWarTeamFloatTip>(Search::All); };
    const auto marksOver = [&](int slot) {
        const Ref<Node> tip = tipOver(slot)->node();
        return std::pair(tip->FindBelow("special")->active(), tip->FindBelow("first")->active());
    };
    const Ref<hero::IHeroLogic> owned = Logic()->heroLogic.Lock();
    editor->OnHeroUpByClick.Raise(0, owned->FindHeroByResID(1002));
    editor->OnHeroUpByClick.Raise(1, owned->FindHeroByResID(1001));
    editor->OnHeroUpByClick.Raise(2, owned->FindHeroByResID(1003));
    ASSERT_TRUE(tipOver(0) && tipOver(1));
    EXPECT_EQ(marksOver(0), std::pair(true, true));
    EXPECT_EQ(marksOver(1), std::pair(false, true));
    EXPECT_FALSE(tipOver(2));
    StepSeconds(5.5f);
    EXPECT_FALSE(tipOver(0)) << "gone after its five seconds";

    // The fetter display hides the bonuses while it shows.
    editor->OnLianXieShowStateChange.Raise(true);
    EXPECT_FALSE(IsShown("WheelWarTeamLeftTopWidget"));
    editor->OnLianXieShowStateChange.Raise(false);
    EXPECT_TRUE(IsShown("WheelWarTeamLeftTopWidget"));
}

TEST_F(WheelWarUITest, GivingUpShowsTheRunsResultAndClosingItEndsTheRun) {
    StartRun();
    Tap("WheelWarChallengeUI/GiveUp");
    EXPECT_EQ(BoxShown(), 524);
    Tap("MessageBox/Cancel");
    EXPECT_EQ(gate.CountOf(IWheelWarServer::Reset), 0);
    Tap("WheelWarChallengeUI/GiveUp");
    Tap("MessageBox/OK");
    StepUntil([] { return IsOpen(WheelWarRewardName); });
    Step(10);
    EXPECT_EQ(gate.CountOf(IWheelWarServer::Reset), 1);
    EXPECT_TRUE(IsOpen(WheelWarMainName));
    EXPECT_FALSE(IsOpen(WheelWarChallengeName));
    EXPECT_EQ(TextOf("WheelWarRewardUI/battles"), "0/5");
    EXPECT_FALSE(IsShown("WheelWarRewardUI/best"));
    EXPECT_FALSE(IsShown("WheelWarRewardUI/won"));
    Screenshot("WheelWarRunResult");
    Tap("WheelWarRewardUI/Close");
    Step(5);
    EXPECT_FALSE(Logic()->publicData->curWheelWar);
    EXPECT_FALSE(IsOpen(WheelWarRewardName));
}

TEST_F(WheelWarUITest, TheFifthBattleEndsTheRunWithItsResultAndTheDaysBestMark) {
    answers->db->toDayMaxScore = 0;
    StartRun();
    answers->db->curWheelWar->battleCount = 4;
    answers->db->curWheelWar->getScroe = 40;
    ChallengeTheFirstOpponent();
    FightThrough();
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    Step(60);
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(WheelWarRewardName); });
    Step(10);
    EXPECT_TRUE(IsOpen(WheelWarMainName));
    EXPECT_EQ(TextOf("WheelWarRewardUI/battles"), "5/5");
    const std::string runScore = std::to_string(40 + Logic()->battleScoreInfo.allScore);
    EXPECT_EQ(TextOf("WheelWarRewardUI/score"), runScore);
    EXPECT_TRUE(IsShown("WheelWarRewardUI/best"));
    EXPECT_TRUE(IsShown("WheelWarRewardUI/won"));
    Screenshot("WheelWarRunOver");
    Tap("WheelWarRewardUI/Close");
    EXPECT_FALSE(Logic()->publicData->curWheelWar);
    EXPECT_EQ(TextOf("WheelWarMainUI/todayScore"), runScore);
}

// The ledger of a run: the won battle pays the reward that its victory shows, and the day's star reward that its stars
// reach, at the victory; the run, over with it, adds its score to the day's best and pays nothing more than its result
// window lists, already paid.
TEST_F(WheelWarUITest, AWonBattlePaysWhatItsVictoryShowsAndTheStarRewardItReaches) {
    answers->db->toDayMaxScore = 0;
    StartRun();
    answers->db->curWheelWar->battleCount = 4;
    answers->db->curWheelWar->starCount = 2;
    // The first star reward of the player's league, which the main window marks once it is paid.
    const int league = WheelRank_Table::singleton()->GetRankItemByBattle(Logic()->publicData->toDayBattle)->t_id();
    const Ref<clrankStarRewardItem> first =
        (*clrankStarReward_Table::singleton()->GetStarRewardListByRankId(league))[0];
    const Ledger::Changes star = Ledger::Of(*GetPlayerLogic<reward::IRewardLogic>()->GetRewardSet({first->reward}));
    Ledger ledger(*this);
    ChallengeTheFirstOpponent();
    const Ledger::Changes won = ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI/widget/rewards");
    EXPECT_EQ(won, (Ledger::Changes{{"HonorCoin", 220}, {"SystemYB", 80}}));
    ledger.ExpectChanged(won + star + Ledger::Changes{{"wheel war today's best", Logic()->battleScoreInfo.allScore}});

    Step(60);
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(WheelWarRewardName); });
    Step(10);
    EXPECT_EQ(Ledger::Shown("WheelWarRewardUI/rewards"), won);
    Screenshot("WheelWarRunOverPaid");
    Tap("WheelWarRewardUI/Close");
    Step(10);
    EXPECT_TRUE(IsShown("WheelWarMainUI/today/reward0/received"));
    EXPECT_FALSE(IsShown("WheelWarMainUI/today/reward1/received"));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// The win reward row holding a reward of no type: the battle is answered and its score counts, and the win pays the
// rest of the row, with one line of the stand-in naming the reward left out.
TEST_F(WheelWarUITest, AWonBattlePaysItsRewardPastARewardOfNoType) {
    SetTable("reward", SampleWith("reward", {{standin::WheelWarAnswers::WinReward, {{"r1", "999"}}}}));
    StartRun();
    Ledger ledger(*this);
    ChallengeTheFirstOpponent();
    FightThrough();
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    EXPECT_GT(Logic()->battleScoreInfo.allScore, 0);
    EXPECT_EQ(Logic()->battleScoreInfo.allScore, answers->db->curWheelWar->getScroe);
    // The row less its 80 SystemYB.
    ledger.ExpectChanged({{"HonorCoin", 220}});
    // The client reads the row itself for the victory, with lines of its own for the reward of no type.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr(Format("reward {0} r1: no reward type 999", standin::WheelWarAnswers::WinReward)),
                            HasSubstr("wrong reward type 999"), HasSubstr("999 is invalid")));
    ledger.ExpectSameAfterRelogin();
}

// The star reward that a win reaches holds, on the server, a cell that no table can book beside its gold: the victory
// opens with the score that both ends hold, and the star reward pays the rest of its row, with one line of the
// stand-in naming the cell left out.
TEST_F(WheelWarUITest, AStarRewardPaysPastACellThatNoTableCanBook) {
    StartRun();
    answers->db->curWheelWar->starCount = 2;
    const int league = WheelRank_Table::singleton()->GetRankItemByBattle(Logic()->publicData->toDayBattle)->t_id();
    const int row = (*clrankStarReward_Table::singleton()->GetStarRewardListByRankId(league))[0]->reward;
    const Ledger::Changes star = Ledger::Of(*GetPlayerLogic<reward::IRewardLogic>()->GetRewardSet({row}));
    const BadRewardCell& bad = BadRewardCells[0];
    const std::string text = Replace(SampleWith("reward", {{row, bad.Cells(1, 1)}}), "|", "\t");
    server.SetTable("reward", SplitLines(text).First() + "\n" + text);
    Ledger ledger(*this);
    ChallengeTheFirstOpponent();
    const Ledger::Changes won = ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI/widget/rewards");
    EXPECT_GT(Logic()->battleScoreInfo.allScore, 0);
    EXPECT_EQ(Logic()->battleScoreInfo.allScore, answers->db->curWheelWar->getScroe);
    ledger.ExpectChanged(won + star);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(bad.Line(row)));
    ledger.ExpectSameAfterRelogin();
}

TEST_F(WheelWarUITest, ADailyClearDuringTheLastBattleShowsTheBattleThenTheMainWindowWithoutAResult) {
    StartRun();
    answers->db->curWheelWar->battleCount = 4;
    answers->clearsTodayInNextAnswer = true;
    ChallengeTheFirstOpponent();
    FightThrough();
    ASSERT_TRUE(IsOpen("BattleVictoryUI")) << "the battle is still shown";
    EXPECT_FALSE(Logic()->publicData->curWheelWar);
    Step(60);
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(WheelWarMainName); });
    Step(10);
    EXPECT_THAT(Tips(), testing::Contains("The run has ended."));
    EXPECT_FALSE(IsOpen(WheelWarRewardName));
    EXPECT_FALSE(IsOpen(WheelWarChallengeName));
    EXPECT_EQ(Logic()->publicData->toDayMaxScore, 0) << "nothing of the run is written into the new day";
    EXPECT_EQ(TextOf("WheelWarMainUI/todayScore"), "0");
}

TEST_F(WheelWarUITest, GivingUpAsTheDayIsClearedOpensOnlyTheMainWindow) {
    StartRun();
    answers->clearsTodayInNextAnswer = true;
    Tap("WheelWarChallengeUI/GiveUp");
    Tap("MessageBox/OK");
    StepUntil([] { return IsOpen(WheelWarMainName); });
    Step(10);
    EXPECT_EQ(gate.CountOf(IWheelWarServer::Reset), 1);
    EXPECT_FALSE(IsOpen(WheelWarRewardName));
    EXPECT_FALSE(IsOpen(WheelWarChallengeName));
    EXPECT_EQ(Logic()->publicData->toDayMaxScore, 0);
}

// The day starts again at the refresh row that the wheel war's values name: with that row at four in the morning,
// midnight leaves the day's best as it is, and four moves it into the week, which the main window then shows.
TEST_F(WheelWarUITest, TheDayStartsAgainAtTheRefreshRowOfTheValues) {
    SetTable("value", SampleWith("value", {{rows::Refresh_Data_RefreshId, {{"value", "26"}}}}));
    const DateTime today = clock.LocalNow().date();
    SetClock(today.AddHours(23));
    EnterGame();
    SetClock(today.AddDays(1).AddHours(3.98));
    Settle();
    EXPECT_EQ(Logic()->PublicData()->toDayMaxScore, 200);
    EXPECT_EQ(answers->db->toDayMaxScore, 200);
    SetClock(today.AddDays(1).AddHours(4.02));
    Settle();
    EXPECT_EQ(answers->db->toDayMaxScore, 0);
    EXPECT_EQ(Logic()->PublicData()->toDayMaxScore, 0);
    EXPECT_EQ(Logic()->PublicData()->weekScore, 2800);
    Tap("MainUI/ArenaEntry");
    StepUntil([] { return IsOpen("MainUI_Arena"); });
    Tap("MainUI_Arena/WheelWar/Enter");
    StepUntil([] { return IsOpen(WheelWarMainName); });
    Step(10);
    EXPECT_EQ(TextOf("WheelWarMainUI/todayScore"), "0");
    EXPECT_EQ(TextOf("WheelWarMainUI/weekScore"), "2800");
}

// A player the ranking leaves out, and one who has no score this week, reads as not ranked, with no reward.
TEST_F(WheelWarUITest, AnUnrankedPlayerReadsNotRankedWithoutAReward) {
    for (const bool scoreless : {false, true}) {
        answers->ranked = scoreless;
        if (scoreless) {
            answers->db->weekScore = 0;
            answers->db->toDayMaxScore = 0;
        }
        OpenMain();
        Tap("WheelWarMainUI/Ranking");
        StepUntil([] { return IsShown("WheelWarScoreRankingUI/mine/placeText"); });
        Step(5);
        EXPECT_EQ(TextOf("WheelWarScoreRankingUI/mine/placeText"), "Not ranked") << scoreless;
        EXPECT_FALSE(IsShown("WheelWarScoreRankingUI/mine/placeImage"));
        EXPECT_TRUE(NodeAt("WheelWarScoreRankingUI/mine/rewards")->children().IsEmpty());
        Relogin();
    }
}

TEST_F(WheelWarUITest, TheRankingShowsPicturesForTheFirstThreeAndTheOwnPlaceApart) {
    OpenMain();
    Tap("WheelWarMainUI/Ranking");
    StepUntil([] { return IsOpen(WheelWarScoreRankingName); });
    Step(20);
    EXPECT_EQ(gate.CountOf(IWheelWarService::GetScoreRanking), 1);
    std::vector<std::optional<int>> apps;
    for (const standin::Gate::ReceivedCall& received : gate.calls)
        if (received.call->Is(IWheelWarService::GetScoreRanking))
            apps.push_back(received.appId);
    EXPECT_THAT(apps, ElementsAre(std::optional<int>(standin::WheelWarAnswers::CentreId))) << "asked of the centre";
    EXPECT_TRUE(IsShown("WheelWarScoreRankingUI/list/item0/placeImage"));
    EXPECT_FALSE(IsShown("WheelWarScoreRankingUI/list/item0/placeText"));
    EXPECT_EQ(TextOf("WheelWarScoreRankingUI/list/item3/placeText"), "4");
    EXPECT_EQ(TextOf("WheelWarScoreRankingUI/mine/placeText"), "5");
    // The week's score that the main window showed, in its place of the list.
    EXPECT_EQ(TextOf("WheelWarScoreRankingUI/mine/score"), "2800");
    EXPECT_EQ(TextOf("WheelWarScoreRankingUI/list/item4/score"), "2800");
    Screenshot("WheelWarRanking");
    Tap("WheelWarScoreRankingUI/Refresh");
    EXPECT_EQ(gate.CountOf(IWheelWarService::GetScoreRanking), 2);
}

// The player's best battle value puts the player in the Gold league; the run, the ranking and the week's rewards all
// say so.
TEST_F(WheelWarUITest, TheRunTheRankingAndTheWeekRewardsAreOfOneLeague) {
    StartRun();
    const int64_t best = Logic()->baseInfo()->rankingBattleValue.maxBattleValue;
    EXPECT_EQ(best, Logic()->baseInfo()->battleValue);
    EXPECT_EQ(Logic()->publicData->toDayBattle, best);
    EXPECT_EQ(WheelRank_Table::singleton()->GetRankItemByBattle(best)->t_id(), 3);
    Tap("WheelWarChallengeUI/WeekRewards");
    StepUntil([] { return IsOpen(WheelWarWeekRewardName); });
    Step(20);
    EXPECT_EQ(TextOf("WheelWarWeekRewardUI/league"), "Gold league");
    Open(WheelWarScoreRankingName);
    Step(20);
    EXPECT_EQ(Logic()->rankId, 3);
    EXPECT_EQ(TextOf("WheelWarScoreRankingUI/league"), "Gold league");
}

TEST_F(WheelWarUITest, BeforeTheWeeksRoundStartsTheRankingTellsWhenItOpens) {
    OpenMain();
    // The week's round of the mode has not begun, while the mode is open for the player.
    system_open::SystemOpenTimeMgr::singleton()->data()->GetSystemTimeInfo(Values::Get().MenuId)->startTimer = false;
    ASSERT_FALSE(system_open::SystemOpenTimeMgr::singleton()->isTimeStart(Values::Get().MenuId));
    const DateTime start = system_open::SystemOpenTimeMgr::singleton()->GetWeekRoundTimeData(40).StartTime.Now;
    Tap("WheelWarMainUI/Ranking");
    Step(5);
    EXPECT_THAT(Tips(), ElementsAre(Format("The rankings open on {0}/{1} at {2}:{3:D2}.", start.month(), start.day(),
                                           start.hour(), start.minute())));
    EXPECT_FALSE(IsOpen(WheelWarScoreRankingName));
}

TEST_F(WheelWarUITest, TheWeekRewardsListTheHighestScoresFirst) {
    OpenMain();
    Tap("WheelWarMainUI/WeekRewards");
    StepUntil([] { return IsOpen(WheelWarWeekRewardName); });
    Step(20);
    std::vector<std::string> bands;
    for (const std::string& text : TextsOf("WheelWarWeekRewardUI/rewards"))
        if (text == "4000+" || text == "2500-3999" || text == "1000-2499")
            bands.push_back(text);
    EXPECT_THAT(bands, ElementsAre("4000+", "2500-3999", "1000-2499"));
    EXPECT_TRUE(IsShown("WheelWarWeekRewardUI/rewards/top"));
    Screenshot("WheelWarWeekRewards");
}

TEST_F(WheelWarUITest, TheRulesListTheRankingRewardsOfTheFirstTwoLeagues) {
    OpenMain();
    Tap("WheelWarMainUI/Help");
    StepUntil([] { return IsOpen("DescriptionBox"); });
    Step(20);
    EXPECT_THAT(TextsOf("DescriptionBox"), testing::IsSupersetOf({"1", "2", "3", "4-10", "11-50", "Places"}));
    Screenshot("WheelWarRules");
}

} // namespace
} // namespace game::wheel_war
