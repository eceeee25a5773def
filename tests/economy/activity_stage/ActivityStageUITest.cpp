#include "economy/activity_stage/ui/ActivityStageUI.h"
#include "battle/team/api/ITeamLogic.h"
#include "battle/team/api/Windows.h"
#include "economy/activity/api/Windows.h"
#include "economy/activity_stage/ActivityStageClientLogic.h"
#include "economy/activity_stage/Tables.h"
#include "economy/activity_stage/api/Windows.h"
#include "economy/activity_stage/ui/ActivityStageItemUI.h"
#include "economy/activity_stage/ui/ActivityStageRewardUI.h"
#include "economy/activity_stage/ui/ShowStar.h"
#include "economy/activity_stage/ui/StarWidgets.h"
#include "economy/reward/api/UIRewardItem.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/ScrollBar.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "framework/time/Clock.h"
#include "records/activity_stage/Remote.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/profile/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/activity_stage/ActivityStageAnswers.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/team/TeamAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace game::activity_stage {
namespace {

using testing::ElementsAre;

constexpr int Moon = 1;

class ActivityStageUITest : public GameTest {
protected:
    // Runs before each test's EnterGame, so the login already finds the stage activities alone and
    // the player's level. A test that wants other answers changes them between this and its own
    // EnterGame.
    ActivityStageUITest() {
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        all.RemoveAll([](const Ref<activity::BaseActivity>& act) { return !As<ActivityStageActivity>(act); });
        server.Get<standin::ActivityAnswers>()->activities = all;
        moon = As<ActivityStageActivity>(all[0]);
        server.player->baseInfo->level = 12;
    }
    static Ref<ActivityStageClientLogic> logic() { return ActivityStageClientLogic::singleton(); }
    static Ref<ActivityStageUI> Window() { return At<ActivityStageUI>("ActivityStageUI"); }
    // Stage nodes are named by position from 0, so the four stages of the chapter are Stage0 to
    // Stage3.
    static Ref<ActivityStageItemUI> Item(int index) {
        return At<ActivityStageItemUI>(Format("ActivityStageUI/Stage{0}", index));
    }
    // The window learns its chapter from the data passed to Open. Two steps go by before a test
    // reads its nodes.
    void OpenChapter() {
        auto data = New<ActivityStageUIData>();
        data->activityStageID = Moon;
        Open(ActivityStageUIName, data);
        Step(2);
    }
    // Judges a button by the first image found for it, which must wear the shared grey material.
    static bool Grey(const Ref<Node>& node) {
        return node->GetBelow<Image>(Search::All)->material() == UIEffectMgr::singleton()->GrayMaterial();
    }
    // One entry for each star drawn, true when its light is on. Stars already destroyed can still
    // hang below the root after a refill and would make the list too long, so they are passed
    // over.
    static List<bool> LitStars(const Ref<Node>& root) {
        List<bool> lit;
        for (const Ref<Star>& star : root->GetAllBelow<Star>(Search::All))
            if (!star->hasDestroy())
                lit.Add(star->starLightObjs->active());
        return lit;
    }
    /// The stages' team (the stand-in's team 1) of these heroes, one in each slot from the first.
    void TeamOf(std::initializer_list<int> heroes) {
        const Ref<team::DBTeam> team = server.Get<standin::TeamAnswers>()->Find(1);
        // Every slot is emptied first; otherwise heroes from the sample team would stay behind the
        // ones named and raise the count.
        for (Guid& slot : team->TeamHero)
            slot = Guid();
        int slot = 0;
        for (const int hero : heroes)
            team->TeamHero[slot++] = server.Get<standin::HeroAnswers>()->Find(hero)->dbhero->guid;
    }
    /// The detail of a stage, its talk before marked as seen.
    void ShowStage(int index) {
        // Unmarked, the talk would open over the detail and take the next taps. The mark stays on
        // the client: no SetTalkOk is sent for it, as the defeat test shows by counting only the
        // later talk.
        logic()->SetActivityStageStartTalk(Moon, index);
        Tap(Format("ActivityStageUI/Stage{0}", index));
    }
    // Goes from the open detail through the team preview to the request for the battle. It returns
    // once the answer has settled, while the replay still has to run.
    void Fight() {
        Tap("ActivityStageUI/Fight");
        StepUntil([] { return IsOpen(team::BattlePreviewName); });
        Tap("PreviewWarUI/FightBtn");
        // The team has room for more heroes: fight as it stands.
        if (IsOpen("MessageBox"))
            Tap("MessageBox/Cancel");
        Settle();
    }
    // Waits up to 6 times 20 seconds, 120 in all, and stops at the first check that finds the
    // window. The assertion ends only this helper when it fails; the calling test goes on.
    void WatchToTheEnd(const char* resultWindow) {
        for (int i = 0; i < 6 && !IsOpen(resultWindow); ++i)
            StepSeconds(20);
        ASSERT_TRUE(IsOpen(resultWindow));
        // Until the window lets itself be tapped away.
        StepSeconds(2);
    }
    void Win() {
        server.Get<standin::ActivityStageAnswers>()->db->activityBindDic.Get(Moon)->stageIndex.Set(0, true);
        logic()->SetActivityStageOk(Moon, 0);
    }

    Ref<ActivityStageActivity> moon;
};

TEST_F(ActivityStageUITest, TheChapterShowsItsGuideTicketsAndStagesWithTheirLocks) {
    EnterGame();
    // One below the 2000 that the second stage advises, so its value turns red while the 800 of
    // the first stays plain.
    gate.Push(profile::IPlayerUserClient::OnBattleValueChange, int64_t{1999});
    Settle();
    OpenChapter();
    Screenshot("ActivityStageUI");
    const Ref<ActivityStageUI> window = Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->nameText->text(), "Moon Trial");
    EXPECT_EQ(window->PlayerNameText->text(), "Brann");
    EXPECT_EQ(window->curCount->text(), "5");
    EXPECT_EQ(window->maxCount->text(), "5");
    ASSERT_TRUE(Item(0) && Item(1) && Item(2) && Item(3));
    EXPECT_FALSE(Item(0)->notOpenRoot->active());
    EXPECT_EQ(Item(0)->nameText->text(), "Meadow Gate");
    EXPECT_TRUE(Item(1)->notOpenRoot->active()) << "the first stage is not passed";
    EXPECT_FALSE(Item(1)->levelText->node()->active());
    EXPECT_EQ(Item(1)->battleValueText->text(), "<color=#ff6666>2000</color>");
    EXPECT_EQ(Item(0)->battleValueText->text(), "800");
    // Easy, Normal, Hard, Nightmare: each asks more than the one before.
    for (int stage = 1; stage < 4; ++stage)
        EXPECT_GT(Item(stage)->currentConfig->adviceBattleValue, Item(stage - 1)->currentConfig->adviceBattleValue)
            << "stage " << stage;
    EXPECT_TRUE(Item(3)->difficulty3Text->node()->active()) << "the fourth stage uses the third label";
    EXPECT_EQ(Item(3)->difficulty3Text->text(), "Nightmare");
    // Conditions 7, 0 and 9 give two stars: the 0 in the middle asks for nothing and is not drawn.
    EXPECT_THAT(LitStars(Item(0)->starRoot), ElementsAre(false, false)) << "star conditions 7, 0, 9";
    EXPECT_FALSE(Item(1)->starRoot->active()) << "a team condition hides the stars";

    Tap("ActivityStageUI/Stage1");
    EXPECT_THAT(Tips(), ElementsAre("Clear the stage before this one first."));
    // -1 stands for no stage chosen: the tap on the locked stage gave its tip and left the list in
    // place.
    EXPECT_EQ(window->curIndex, -1);
}

// The stages stand midway between the star bar and the panel's foot on a tall screen as on a wide one, with no empty
// band left above them.
TEST_F(ActivityStageUITest, TheStagesStandMidwayBelowTheStarBarAtEverySize) {
    EnterGame();
    OpenChapter();
    // A wide 16:9 screen and a taller 4:3 one. The window stays open between them, so it has to
    // lay itself out again at each change of size.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        const Rect bar = ScreenRectOf(*NodeAt("ActivityStageUI/starBar"));
        const Rect stage = ScreenRectOf(*NodeAt("ActivityStageUI/Stage0"));
        const Rect panel = ScreenRectOf(*NodeAt("ActivityStageUI/list")->parent());
        // A rect's y is its lower edge. The gap above runs from the foot of the star bar to the
        // top of the stage, the gap below from the foot of the stage to the foot of the panel.
        const float above = std::abs(bar.y - stage.top()), below = std::abs(stage.y - panel.y);
        EXPECT_GT(above, 0.05f * size.y) << "the stages clear the star bar's labels";
        // At a height of 720 each gap may differ from the other by 57.6, and the one above has to
        // be more than 36.
        EXPECT_NEAR(above, below, 0.08f * size.y);
    }
}

TEST_F(ActivityStageUITest, TheMoonTrialsItemOpensItsChapter) {
    EnterGame();
    // Starts from the list of activities and not from OpenChapter, so the chapter shown below is
    // the one the tapped item passed on.
    Open(activity::GMActivityUIName);
    Step(2);
    EXPECT_THAT(TextsOf("UIActivityEx/tabs"), ElementsAre("Moon Trial"));
    Tap("UIActivityEx/item0");
    StepUntil([] { return IsOpen(ActivityStageUIName); });
    Step(2);
    ASSERT_TRUE(Window());
    EXPECT_EQ(Window()->curActivity->guid, moon->guid);
    EXPECT_TRUE(Item(0));
}

TEST_F(ActivityStageUITest, AWonBattleMarksItsStarsReplaysAndReopensTheChapter) {
    EnterGame();
    OpenChapter();
    int passes = 0;
    // Counted once after the fight and again after the chapter has reopened, so a second event
    // raised by the result window or the reopening would be noticed.
    logic()->OnActivityStagePass.Add(logic(), [&passes](int chapter, int stage) {
        EXPECT_EQ(chapter, Moon);
        EXPECT_EQ(stage, 0);
        ++passes;
    });
    ShowStage(0);
    EXPECT_EQ(Window()->curIndex, 0);
    EXPECT_FALSE(Window()->listViewRoot->active());
    EXPECT_EQ(Window()->nameText->text(), "Meadow Gate");
    EXPECT_EQ(Window()->spText->text(), "Star conditions");
    EXPECT_EQ(Window()->startRoot->GetAllBelow<StarMsg>().Count(), 2) << "conditions 7 and 9";
    EXPECT_TRUE(Grey(Window()->sweepBtnGo)) << "not passed yet";
    Screenshot("ActivityStageDetail");
    Fight();
    // The replay is under way here and the result window has not been waited for. What is checked
    // next was therefore set by the server's answer and not by the end of the battle.
    StepSeconds(3);
    Screenshot("ActivityStageBattle");
    EXPECT_THAT(gate.CallsOf(IActivityStageServer::StartActivityStageBattle),
                ElementsAre(std::make_tuple(moon->guid, 0)));
    EXPECT_TRUE(logic()->IsActivityStageOk(Moon, 0)) << "marked before the replay";
    // Stars 0 and 2 carry conditions 7 and 9. Star 1 has condition 0 and is never won, so a full
    // success reads true, false, true.
    EXPECT_TRUE(logic()->GetActivityStageStar(Moon, 0, 0));
    EXPECT_FALSE(logic()->GetActivityStageStar(Moon, 0, 1));
    EXPECT_TRUE(logic()->GetActivityStageStar(Moon, 0, 2));
    EXPECT_EQ(passes, 1);

    WatchToTheEnd("BattleVictoryUI");
    Screenshot("ActivityStageVictory");
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(ActivityStageUIName); });
    Step(3);
    EXPECT_EQ(Window()->curCount->text(), "4") << "the stand-in charged a pass";
    // The list counts drawn stars only. Its two entries are star indices 0 and 2, both lit.
    EXPECT_THAT(LitStars(Item(0)->starRoot), ElementsAre(true, true));
    // The lock of a stage hangs on the one before it, which is now passed.
    EXPECT_FALSE(Item(1)->notOpenRoot->active());
    EXPECT_EQ(passes, 1);
    log.TakeWarnings();
}

TEST_F(ActivityStageUITest, AVictoryCostsAPassAndPaysWhatItsBandShowsASweepToo) {
    EnterGame();
    OpenChapter();
    // Taken before the fight, so that the pass and the reward both fall within the first
    // comparison.
    Ledger ledger(*this);
    const Ledger::Changes pass{{"ActivityStageChallengeCount1", -1}};
    EXPECT_EQ(Window()->curCount->text(), "5");
    ShowStage(0);
    Fight();
    // What the victory window lists plus the price of a pass must be the whole change: a reward
    // shown but not paid, or paid but not shown, fails here.
    ledger.ExpectChanged(ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI/items") + pass);
    StepSeconds(2);
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(ActivityStageUIName); });
    Step(3);
    EXPECT_EQ(Window()->curCount->text(), "4");

    // A sweep of the stage passed costs a pass and pays what its window shows.
    StepSeconds(1);
    // The talk after the stage follows the reopened chapter and would catch the taps meant for the
    // detail. It is skipped until no talk is left.
    while (IsOpen("TalkUI")) {
        Tap("TalkUI/Skip");
        Step(2);
    }
    ShowStage(0);
    Tap("ActivityStageUI/Sweep");
    StepSeconds(2);
    ASSERT_TRUE(IsOpen("ActivityStageRewardUI"));
    // One pass again and not two: the ledger counts from its previous check, so the victory's pass
    // and reward are already behind it.
    ledger.ExpectChanged(Ledger::Shown("ActivityStageRewardUI") + pass);
    log.TakeWarnings();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(ActivityStageUITest, ADefeatMarksNothingAndReopensTheChapterUnlessTheEventEnded) {
    server.Get<standin::BattleAnswers>();
    // Stands in for the usual answer: the request succeeds, yet the battle is lost, and all three
    // stars are sent along. The stars are there to be ignored; the client has to go by the losing
    // camp, so the count below stays 0.
    gate.On(IActivityStageServer::StartActivityStageBattle, [this](Guid, int) {
        auto answer = New<ActivityStageFightData>();
        answer->isScucess = true;
        answer->fightData = server.Get<standin::BattleAnswers>()->Record(3, battle::PlaceSceneType::ACTIVITY);
        answer->fightData->winCamp = battle::FightResult::Defeat;
        answer->Stars = {true, true, true};
        return answer;
    });
    EnterGame();
    OpenChapter();
    ShowStage(0);
    Fight();
    EXPECT_FALSE(logic()->IsActivityStageOk(Moon, 0));
    EXPECT_EQ(logic()->GetActivityStageStarCount(Moon, 0), 0);
    WatchToTheEnd("BattleDefeatUI");
    Tap("BattleDefeatUI/shade");
    StepUntil([] { return IsOpen(ActivityStageUIName); });
    // The talk after the stage follows a defeat too, once.
    StepUntil([] { return IsOpen("TalkUI"); });
    while (IsOpen("TalkUI")) {
        Tap("TalkUI/Skip");
        Step(2);
    }
    // The last value tells the talks apart: 1 is the one before the stage, 2 the one after.
    // Exactly one call is expected, for the talk just skipped.
    EXPECT_THAT(gate.CallsOf(IActivityStageServer::SetTalkOk), ElementsAre(std::make_tuple(moon->guid, 0, 2)));
    EXPECT_TRUE(logic()->GetActivityStageEndTalk(Moon, 0));

    // Once more, and the event ends during the replay.
    ShowStage(0);
    Fight();
    // Set after the battle has been answered and before its result window is tapped away. The
    // reopening therefore has to look at the activity's state at that moment, not at the start of
    // the fight.
    logic()->GetActivityByGuid(Moon)->state = activity::ActivityState::End;
    WatchToTheEnd("BattleDefeatUI");
    Tap("BattleDefeatUI/shade");
    // Nothing is meant to open, so there is no window to wait for; a fixed time passes instead.
    StepSeconds(3);
    EXPECT_FALSE(IsOpen(ActivityStageUIName));
    log.TakeWarnings();
}

TEST_F(ActivityStageUITest, TheTalkBeforeAStagePlaysOnceAndIsReportedWhenItEnds) {
    EnterGame();
    OpenChapter();
    // Tapped directly, since ShowStage would mark the talk as seen and it would not open.
    Tap("ActivityStageUI/Stage0");
    EXPECT_EQ(Window()->curIndex, 0) << "the detail opens while the talk plays";
    StepUntil([] { return IsOpen("TalkUI"); });
    // Opening the talk is not enough: the report goes out only when it ends, and skipping counts
    // as an end.
    EXPECT_EQ(gate.CountOf(IActivityStageServer::SetTalkOk), 0);
    while (IsOpen("TalkUI")) {
        Tap("TalkUI/Skip");
        Step(2);
    }
    EXPECT_THAT(gate.CallsOf(IActivityStageServer::SetTalkOk), ElementsAre(std::make_tuple(moon->guid, 0, 1)));
    EXPECT_TRUE(logic()->GetActivityStageStartTalk(Moon, 0));

    // Seen, it is not offered again; a stage whose stage row has no talk offers none.
    logic()->ShowTalk(moon->guid, Moon, 0, 1);
    logic()->ShowTalk(moon->guid, Moon, 3, 1);
    logic()->ShowTalk(moon->guid, Moon, 3, 2);
    Step(3);
    EXPECT_FALSE(IsOpen("TalkUI"));
    // Still the one report from before. A talk that is not shown must not be reported either.
    EXPECT_EQ(gate.CountOf(IActivityStageServer::SetTalkOk), 1);
}

TEST_F(ActivityStageUITest, TheTeamConditionGreysTheFightWithItsText) {
    server.player->baseInfo->level = 12;
    // Four heroes, one more than the condition allows. The team is set before the login so that
    // the preview opens with it.
    TeamOf({1001, 1002, 1004, 1005});
    EnterGame();
    OpenChapter();
    // The second stage is locked until the first is passed, and only the second has the team
    // condition.
    Win();
    ShowStage(1);
    EXPECT_EQ(Window()->spText->text(), "Team condition");
    EXPECT_EQ(Window()->limitMsgText->text(), "Fight with at most 3 heroes");
    EXPECT_FALSE(Window()->startRoot->active());
    // Tapped step by step because Fight() would go on to press the button in the preview. The
    // detail still lets the player through; it is the preview that refuses, so the team can be
    // seen with the condition's text.
    Tap("ActivityStageUI/Fight");
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    EXPECT_TRUE(Grey(NodeAt("PreviewWarUI/FightBtn")));
    EXPECT_EQ(TextOf("PreviewWarUI/FightEdditionTxt"), "Fight with at most 3 heroes");
    Screenshot("ActivityStageCondition");
    Tap("PreviewWarUI/FightBtn");
    // The grey button still takes the tap, so it is the missing call that proves the refusal.
    EXPECT_EQ(gate.CountOf(IActivityStageServer::StartActivityStageBattle), 0);
    log.TakeWarnings();
}

TEST_F(ActivityStageUITest, TeamConditionsCountTheHeroesOfTheTeam) {
    EnterGame();
    // Builds the heroes as the condition check receives them: nine slots, null where no hero
    // stands. A card of 0 leaves a gap in the middle, so that the check meets empty slots between
    // heroes too.
    const auto slots = [](std::initializer_list<int> cards) {
        team::HeroBattleDataExts heroes;
        for (const int card : cards) {
            if (card == 0) {
                heroes.Add(nullptr);
                continue;
            }
            auto hero = New<hero::HeroBattleDataExt>();
            hero->dbHero = New<hero::DBHero>();
            hero->dbHero->cardId = card;
            heroes.Add(hero);
        }
        while (heroes.Count() < 9)
            heroes.Add(nullptr);
        return heroes;
    };
    // 1: at most three heroes; 5: no hero of gender 2 (1002 is one, 1001 is not, 9999 has no row).
    EXPECT_TRUE(logic()->GetConditionResult(slots({1001, 0, 1004, 1006}), 1));
    // Four heroes exceed the limit of three. The line before also fills four places, but one is
    // empty and is not counted.
    EXPECT_FALSE(logic()->GetConditionResult(slots({1001, 1004, 1006, 1009}), 1));
    // 9999 has no hero row, so no gender can be read for it; it must neither fail the condition
    // nor stop the check.
    EXPECT_TRUE(logic()->GetConditionResult(slots({1001, 9999}), 5));
    EXPECT_FALSE(logic()->GetConditionResult(slots({1001, 1002}), 5));
    EXPECT_FALSE(logic()->GetConditionResult(slots({1001}), 7)) << "rounds are the server's";
    EXPECT_FALSE(logic()->GetConditionResult(slots({1001}), 404)) << "no such row";
}

TEST_F(ActivityStageUITest, ASweepShowsItsDropsAndClosesOnlyAfterTheTween) {
    EnterGame();
    OpenChapter();
    ShowStage(0);
    Tap("ActivityStageUI/Sweep");
    EXPECT_THAT(Tips(), ElementsAre("Clear this stage once before you sweep it."));
    EXPECT_EQ(gate.CountOf(IActivityStageServer::FastChallenge), 0);

    // The detail stays open through this. The next tap on Sweep goes through, so the button reads
    // the mark when it is tapped and not when the detail was opened.
    Win();
    Tap("ActivityStageUI/Sweep");
    Settle();
    EXPECT_THAT(gate.CallsOf(IActivityStageServer::FastChallenge), ElementsAre(std::make_tuple(moon->guid, 0)));
    ASSERT_TRUE(IsOpen(ActivityStageRewardUIName));
    const Ref<ActivityStageRewardUI> sweep = At<ActivityStageRewardUI>(ActivityStageRewardUIName);
    EXPECT_TRUE(sweep->isFastAll);
    // Settle lets the answer arrive but does not wait for the tween, so the window is still held
    // open here.
    EXPECT_FALSE(sweep->closeBtn->Enable());
    EXPECT_EQ(sweep->ThroughRewardContent->children().Count(), 3) << "the rewards of 350 and 351, gold in one cell";
    // Both rewards of the stage pay gold. They share a cell, which has to show their sum.
    EXPECT_EQ(Ledger::Shown(sweep->ThroughRewardContent).at("Gold"), 7000);
    StepSeconds(2);
    EXPECT_TRUE(sweep->closeBtn->Enable()) << "the tween has ended";
    Screenshot("ActivityStageRewardUI");
    EXPECT_EQ(Window()->curCount->text(), "4");
    Tap("ActivityStageRewardUI/Close");
    Step(2);
    EXPECT_FALSE(IsOpen(ActivityStageRewardUIName));

    // A skip waits its half second, even after the hurried tween has ended.
    Tap("ActivityStageUI/Sweep");
    Settle();
    // Fetched anew, as the first window has been closed and its reference says nothing about this
    // one.
    const Ref<ActivityStageRewardUI> second = At<ActivityStageRewardUI>(ActivityStageRewardUIName);
    Tap("ActivityStageRewardUI/skip");
    // 0.3 seconds is short of the half second and 0.6 is past it, so the two checks stand on
    // either side of the wait.
    StepSeconds(0.3);
    EXPECT_FALSE(second->closeBtn->Enable());
    StepSeconds(0.3);
    EXPECT_TRUE(second->closeBtn->Enable());
}

// A sweep of a chapter whose currency the stand-in meets as no number is refused with the line that names its cell: it
// would read as the currency 0. No pass is taken and nothing paid, and so after a relogin.
TEST_F(ActivityStageUITest, ASweepOfACurrencyOfNoNumberIsRefused) {
    EnterGame();
    OpenChapter();
    // With the stage passed and passes at hand, the spoilt cell is the only reason left to refuse.
    Win();
    ShowStage(0);
    server.SetTable("activitystage", TableFile(SampleWith("activitystage", {{Moon, {{"money", "\"1\""}}}})));
    Ledger ledger(*this);
    Tap("ActivityStageUI/Sweep");
    Settle();
    EXPECT_THAT(gate.CallsOf(IActivityStageServer::FastChallenge), ElementsAre(std::make_tuple(moon->guid, 0)));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("table activitystage, row 1, column money: \"1\" is no number; what reads it is refused"));
    // The window of a sweep opens on any answer, here on one that gives nothing.
    EXPECT_EQ(At<ActivityStageRewardUI>(ActivityStageRewardUIName)->ThroughRewardContent->children().Count(), 0);
    // Without an argument nothing at all may have changed, the count of passes included.
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(ActivityStageUITest, WithoutAPassNothingIsSent) {
    // Emptied before the login, so the client starts out with no pass.
    server.Get<standin::MoneyAnswers>()->Record(standin::MoneyAnswers::Currency::ActivityStageChallengeCount1)->count =
        0;
    EnterGame();
    OpenChapter();
    // Marked as passed, so the sweep cannot be refused for that reason and the missing pass is
    // what stops it.
    Win();
    ShowStage(0);
    Tap("ActivityStageUI/Sweep");
    Tap("ActivityStageUI/Fight");
    EXPECT_THAT(Tips(), ElementsAre("Not enough Event Passes."));
    EXPECT_EQ(gate.CountOf(IActivityStageServer::FastChallenge), 0);
    // A fight is stopped at the detail already, before the team is shown.
    EXPECT_FALSE(IsOpen(team::BattlePreviewName));
}

TEST_F(ActivityStageUITest, TheStarBoxesOpenAtTheirThresholdsAndATakenOneStaysTaken) {
    // Thresholds 3, 6 and 9 against 6 stars held, at both ends.
    SetTable("activitystage", SampleWith("activitystage", {{Moon, {{"star1", "3"}, {"star2", "6"}, {"star3", "9"}}}}));
    EnterGame();
    for (int stage = 0; stage < 2; ++stage) {
        server.Get<standin::ActivityStageAnswers>()->db->activityBindDic[Moon]->stageStars.Set(stage,
                                                                                               {true, true, true});
        for (int star = 0; star < 3; ++star)
            logic()->SetActivityStageStar(Moon, stage, star);
    }
    OpenChapter();
    const List<Ref<RewardBox>> boxes = Window()->ShowStarRoot->RewardBoxs->GetAllBelow<RewardBox>();
    ASSERT_EQ(boxes.Count(), 3);
    // The mark of each state: unavailable, available, received.
    const auto shown = [&](int box) {
        // The nodes are looked up at each call, so the same box can be read before and after it is
        // taken.
        const Ref<Node> item = boxes[box]->rewardRoot->node();
        return std::make_tuple(item->FindBelow("objUnavailable")->active(), item->FindBelow("objAvailable")->active(),
                               item->FindBelow("objRecieved")->active());
    };
    EXPECT_EQ(shown(0), std::make_tuple(false, true, false));
    EXPECT_EQ(shown(2), std::make_tuple(true, false, false));
    EXPECT_TRUE(boxes[0]->isComplete);
    // Threshold 6 with exactly 6 stars held: reaching the number is enough.
    EXPECT_TRUE(boxes[1]->isComplete);
    EXPECT_FALSE(boxes[2]->isComplete);
    // The slide gives a box's place along the bar, its threshold over the last one: 9 / 9 here and
    // 3 / 9 for the first. Measured by the 6 stars held, this one would read 2 / 3.
    EXPECT_FLOAT_EQ(boxes[2]->slide->value(), 1.0f);
    EXPECT_FLOAT_EQ(boxes[0]->slide->value(), 1.0f / 3);
    Screenshot("ActivityStageBoxes");

    Tap("ActivityStageUI/Box1/rewardRoot");
    Settle();
    EXPECT_TRUE(logic()->GetActivityStageStarReward(Moon, 1));
    EXPECT_EQ(shown(1), std::make_tuple(false, false, true));
    StepUntil([] { return IsOpen("RewardUI"); });
    Screenshot("ActivityStageBoxTaken");
    // The reward window would lie over the box, and the second tap has to reach it.
    UIMgr::singleton()->Close("RewardUI");
    Step(2);
    // The box is marked as received, so this tap must send nothing; the one call listed below is
    // from the first tap.
    Tap("ActivityStageUI/Box1/rewardRoot");
    Settle();
    EXPECT_THAT(gate.CallsOf(IActivityStageServer::GotStarReward), ElementsAre(std::make_tuple(moon->guid, 1)));
    // Fills the page again and the boxes are fetched anew. The received mark has to come from the
    // logic and not merely from the node that was tapped.
    Window()->RefreshPageView();
    Step(2);
    const List<Ref<RewardBox>> again = Window()->ShowStarRoot->RewardBoxs->GetAllBelow<RewardBox>();
    ASSERT_EQ(again.Count(), 3);
    EXPECT_TRUE(again[1]->rewardRoot->node()->FindBelow("objRecieved")->active());
    log.TakeWarnings();
}

// A star box whose reward row would not be booked whole (a currency that the purse keeps no amount of, a stack past
// the largest int) is refused with nothing paid: the client marks it taken as it asks, but the stand-in keeps it
// closed, so that a relogin offers it again. The second box of the Moon chapter, at 6 stars held of its 4, gives row
// 355: 50 diamonds and gold 5000.
struct UnbookedBox {
    const char* name;
    // Column name to the text of its cell, laid over the sample's row 355; columns not named keep
    // their values.
    std::map<std::string, std::string> cells;
};

class ActivityStageUnbookedBoxTest : public ActivityStageUITest, public testing::WithParamInterface<UnbookedBox> {};

TEST_P(ActivityStageUnbookedBoxTest, IsRefusedAndStaysClosed) {
    SetTable("reward", SampleWith("reward", {{355, GetParam().cells}}));
    EnterGame();
    const Ref<ActivityBindData> binding = server.Get<standin::ActivityStageAnswers>()->db->activityBindDic[Moon];
    for (int stage = 0; stage < 2; ++stage) {
        binding->stageStars.Set(stage, {true, true, true});
        for (int star = 0; star < 3; ++star)
            logic()->SetActivityStageStar(Moon, stage, star);
    }
    OpenChapter();
    Ledger ledger(*this);
    Tap("ActivityStageUI/Box1/rewardRoot");
    Settle();
    EXPECT_THAT(gate.CallsOf(IActivityStageServer::GotStarReward), ElementsAre(std::make_tuple(moon->guid, 1)));
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(binding->stageStarRewards.Get(1));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
    EXPECT_FALSE(logic()->GetActivityStageStarReward(Moon, 1));
    log.TakeWarnings();
}

// 2147483647 still fits an int by itself; the stack goes past the limit only when added to petals
// already held.
INSTANTIATE_TEST_SUITE_P(Rows, ActivityStageUnbookedBoxTest,
                         testing::Values(UnbookedBox{"MoonpetalsPastTheLargestInt",
                                                     {{"r2", "2"}, {"r2_p1", "2003"}, {"r2_p2", "2147483647"}}}),
                         [](const testing::TestParamInfo<UnbookedBox>& info) { return std::string(info.param.name); });

// A star box is a grant: a cell that no table can book is left out with a line naming it, and the rest is paid and
// shown; the box is taken on both ends.
class ActivityStagePastABadCellTest : public ActivityStageUITest,
                                      public testing::WithParamInterface<const BadRewardCell*> {};

TEST_P(ActivityStagePastABadCellTest, PaysTheRest) {
    const BadRewardCell& cell = *GetParam();
    const Ledger::Changes good = BreakServerRow(server, 355, cell);
    EnterGame();
    const Ref<ActivityBindData> binding = server.Get<standin::ActivityStageAnswers>()->db->activityBindDic[Moon];
    for (int stage = 0; stage < 2; ++stage) {
        binding->stageStars.Set(stage, {true, true, true});
        for (int star = 0; star < 3; ++star)
            logic()->SetActivityStageStar(Moon, stage, star);
    }
    OpenChapter();
    Ledger ledger(*this);
    Tap("ActivityStageUI/Box1/rewardRoot");
    Settle();
    // The window lists just what was paid, so the spoilt cell must not leave an entry behind.
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), good);
    ledger.ExpectChanged(good);
    // One line and no other, naming the cell in row 355: it is neither reported twice nor left out
    // in silence.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(cell.Line(355)));
    ledger.ExpectSameAfterRelogin();
    // Unlike a row that is refused whole, this one counts as granted, so the box is closed for
    // good and the part left out is not offered again.
    EXPECT_TRUE(binding->stageStarRewards.Get(1));
    log.TakeWarnings();
}

INSTANTIATE_TEST_SUITE_P(Cells, ActivityStagePastABadCellTest, testing::ValuesIn(ClaimBadCells),
                         [](const testing::TestParamInfo<const BadRewardCell*>& info) {
                             // The name becomes part of the test's own name, so gtest needs it to
                             // be unique among the cells and free of spaces and punctuation.
                             return std::string(info.param->name);
                         });

} // namespace
} // namespace game::activity_stage
