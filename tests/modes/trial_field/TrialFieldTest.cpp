#include "battle/team/api/Windows.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/text/Label.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/challenge/api/ChallengeCommonPublicPlugin.h"
#include "modes/challenge/api/Windows.h"
#include "modes/challenge/ui/ChallengeCommonUI.h"
#include "modes/challenge/ui/ChallengeFrames.h"
#include "modes/trial_field/TrialFieldLogic.h"
#include "modes/trial_field/ui/TrialFieldSectionItemUI.h"
#include "modes/trial_field/ui/TrialFieldStageItemUI.h"
#include "records/battle/record/BattleSetup.h"
#include "records/statistics/ConditionActionData.h"
#include "records/trial_field/Remote.h"
#include "social/home/ui/MainUI.h"
#include "social/statistics/api/ConditionKind.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "standin/trial_field/TrialFieldAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace game::trial_field {
namespace {

using challenge::ChallengeCommonTemplate;
using testing::ElementsAre;
constexpr auto Training = challenge::eChallengeCommonFightType::Training;

class TrialFieldTest : public GameTest {
protected:
    static Ref<TrialFieldLogic> Logic() { return TrialFieldLogic::singleton(); }
    // The tests pass -1 for a part of the path they leave out: Node(1, 5, -1) asks for section 5
    // of piece 1, and Node(2, -1, -1) for piece 2 itself. The lookup hands its result back through
    // the last argument, so the return value is null if nothing was put there.
    static Ref<ChallengeCommonTemplate> Node(int piece, int section, int chapter) {
        Ref<ChallengeCommonTemplate> found;
        challenge::ChallengeCommonPublicPlugin::singleton()->GetChallengeCommomTemplate(Training, piece, section,
                                                                                        chapter, found);
        return found;
    }
    // Steps the game twice after opening, so that callers can look up stage widgets straight away.
    void OpenChapter(int chapter) {
        auto data = New<challenge::ChallengeCommonWindowData>();
        data->fightType = Training;
        data->chapterID = chapter;
        Open(challenge::ChallengeCommonName, data);
        Step(2);
    }
    /// The stage widget of the chapter in the open browser.
    static Ref<TrialFieldStageItemUI> Stage(int chapter) {
        // Widgets that report hasDestroy() are passed over, since a browser that was rebuilt may
        // still hold old ones. For the same reason tests call Stage again after reopening the
        // window instead of keeping an earlier result. A chapter with no live widget gives null.
        for (const Ref<TrialFieldStageItemUI>& stage :
             At<challenge::ChallengeCommonUI>("ChallengeCommonUI")->node()->GetAllBelow<TrialFieldStageItemUI>())
            if (stage->chapterID == chapter && !stage->hasDestroy())
                return stage;
        return nullptr;
    }
    // An image without a texture gives an empty name, so a substring check on it fails with a
    // readable message instead of dereferencing null.
    static std::string Tier(const Ref<TrialFieldStageItemUI>& stage) {
        const Ref<Texture> shown = stage->qualityImg->texture();
        return shown ? shown->name : "";
    }
};

// The four chapters stand in four different states: 1 is cleared, 2 has a level won and its reward
// waiting, 3 has no challenges left, and 4 is untouched. A waiting reward swaps the battle button
// for the reward button, while a cleared chapter keeps its battle button.
TEST_F(TrialFieldTest, StagesShowTheirPlaceTierValueAndChallengesLeft) {
    EnterGame();
    OpenChapter(3);
    Screenshot("TrialFieldStages");
    const Ref<TrialFieldStageItemUI> done = Stage(1), waiting = Stage(2), spent = Stage(3), fresh = Stage(4);
    ASSERT_TRUE(done && waiting && spent && fresh);
    EXPECT_EQ(done->IndexText->text(), "1-1");
    EXPECT_EQ(done->NameText->text(), "Meadow Gate");
    EXPECT_TRUE(done->clearObj->active());
    EXPECT_TRUE(done->battleBtn->active());
    EXPECT_FALSE(done->rewardBtn->active());
    EXPECT_TRUE(waiting->rewardBtn->active());
    EXPECT_FALSE(waiting->battleBtn->active());
    EXPECT_THAT(Tier(waiting), testing::HasSubstr("ziseshishi"));
    EXPECT_THAT(Tier(fresh), testing::HasSubstr("lvseputong"));

    EXPECT_EQ(spent->leftChallengeNumberTxt->text(), "0");
    // The same red as the #ff6666 tag on battle values: 0.4 of 255 is 102, which is 66 in
    // hexadecimal.
    EXPECT_EQ(spent->leftChallengeNumberTxt->color(), (Color{1, 0.4f, 0.4f, 1}));
    EXPECT_FALSE(spent->battleAbtn->Enable());
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse a
    // chapter with no challenges left.
    spent->EnerBattleView();
    Step(2);
    EXPECT_FALSE(IsOpen(team::BattlePreviewName));

    gate.Push(ITrialFieldClient::ResetAllChallengeNumber);
    Settle();
    OpenChapter(3);
    // The widget is looked up afresh, because the one held in spent may belong to the browser as
    // it was before it was opened again.
    EXPECT_EQ(Stage(3)->leftChallengeNumberTxt->text(), "3");
    EXPECT_TRUE(Stage(3)->battleAbtn->Enable());
}

TEST_F(TrialFieldTest, AStrongerStageShowsItsValueRedAndALockedOneNamesWhatComesFirst) {
    server.Get<standin::SystemOpenAnswers>()->Lock(31); // the weapons, which would make the team stronger
    EnterGame();
    OpenChapter(5);
    const Ref<TrialFieldStageItemUI> strong = Stage(5);
    ASSERT_TRUE(strong);
    EXPECT_EQ(strong->BattleText->text(), "3000");
    EXPECT_EQ(strong->NameText->text(), "Wolf Den");
    EXPECT_TRUE(strong->isLocked);
    // Chapter 5 opens once chapter 4 has progress, which the sample player lacks. The handler
    // therefore answers with a tip instead of the battle preview.
    strong->EnerBattleView();
    EXPECT_THAT(Tips(), ElementsAre("Clear Boar Hollow first."));
    EXPECT_FALSE(IsOpen(team::BattlePreviewName));

    // Red while the best team falls short of the stage.
    ASSERT_LT(GetPlayerLogic<hero::IHeroLogic>()->TeamMaxBattleValue(), 20000);
    // The assertion above is the precondition for this text: a team of 20000 or more would not
    // fall short, and the colour tag would not be expected. The 3000 of chapter 5 carries no tag.
    EXPECT_EQ(Stage(8)->BattleText->text(), "<color=#ff6666>20000</color>");
}

TEST_F(TrialFieldTest, AChapterWithoutAPrerequisiteNamesTheLevelItsStageNeeds) {
    EnterGame();
    // Chapter 9 has no chapter before it; its stage wants level 3.
    OpenChapter(9);
    const Ref<TrialFieldStageItemUI> first = Stage(9);
    ASSERT_TRUE(first);
    // The level is written straight into the player's data and the tip handler is called by hand,
    // so no level-up flow runs. Level 3 equals the requirement and gives no tip, which makes the
    // bound inclusive; level 2 is the nearest value that fails it.
    Player::Me()->baseInfo()->level = 3;
    first->ShowLockTips(first->template_);
    EXPECT_THAT(Tips(), testing::IsEmpty());
    Player::Me()->baseInfo()->level = 2;
    first->ShowLockTips(first->template_);
    EXPECT_THAT(Tips(), ElementsAre("Reach level 3 to challenge Boar Hollow."));
}

TEST_F(TrialFieldTest, ABattleAtALevelScalesTheMonstersOfItsGroup) {
    EnterGame();
    // Chapter 3 starts with no challenges left, so without this reset its battle view further down
    // would not open.
    gate.Push(ITrialFieldClient::ResetAllChallengeNumber);
    Settle();
    OpenChapter(3);
    Stage(4)->EnerBattleView();
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Ref<TrialFieldBattlePreviewLogic> preview = Stage(4)->previewLogic;
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->attackerTeam, team::TeamMapType::ShiLianZhanChang);
    EXPECT_TRUE(preview->CanEditTeam());
    EXPECT_FALSE(preview->IsShowHp);
    // Stage IDs are separate from chapter IDs: chapter 4 is fought on stage 3.
    EXPECT_EQ(preview->stageID, 3);
    // Level 0 has no scaling.
    EXPECT_FALSE(preview->MonsterProChangeData);
    UIMgr::singleton()->Close(team::BattlePreviewName);
    Step(2);

    OpenChapter(3);
    Stage(3)->EnerBattleView();
    // Read at once, without waiting for the window, so EnerBattleView has to have set previewLogic
    // by the time it returns.
    preview = Stage(3)->previewLogic;
    ASSERT_TRUE(preview && preview->MonsterProChangeData);
    using battle::ProType;
    // A level's group has four slots of key and value. Slots 1 and 2 scale normal monsters and
    // slots 3 and 4 scale bosses, so the two dictionaries are filled separately.
    EXPECT_EQ(preview->MonsterProChangeData->normalMonsterScalePros,
              (Dict<ProType, double>{{ProType::Attack, 10}, {ProType::HP_Max, 10}}));
    EXPECT_EQ(preview->MonsterProChangeData->bossMonsterScalePros,
              (Dict<ProType, double>{{ProType::Attack, 15}, {ProType::HP_Max, 15}}));
    UIMgr::singleton()->Close(team::BattlePreviewName);
    Step(2);

    // A group naming one property twice for a kind of monster keeps the second value.
    TrainingLevelGroup& group = training_chapter_Table::Find(3)->LevelGroups[0];
    const TrainingLevelGroup kept = group;
    // Slot 2 now names Attack as slot 1 does. The normal monsters meet Attack with 10 and then
    // with 12, which leaves one entry of 12, and HP_Max disappears because no slot names it any
    // more. The boss slots do the same with 15 and 17.
    group.monsterKey2 = group.monsterKey1;
    group.wildcardValue2 = 12;
    group.BossKey4 = group.BossKey3;
    group.wildcardValue4 = 17;
    Stage(3)->EnerBattleView();
    preview = Stage(3)->previewLogic;
    // Restored before the assertion, because a failing ASSERT returns from the test body at once
    // and would leave the edited row in the table.
    group = kept;
    ASSERT_TRUE(preview && preview->MonsterProChangeData);
    EXPECT_EQ(preview->MonsterProChangeData->normalMonsterScalePros, (Dict<ProType, double>{{ProType::Attack, 12}}));
    EXPECT_EQ(preview->MonsterProChangeData->bossMonsterScalePros, (Dict<ProType, double>{{ProType::Attack, 17}}));
    log.TakeWarnings();
}

TEST_F(TrialFieldTest, AVictoryCreatesProgressLightsTheSectionAndReturnsToTheChapter) {
    EnterGame();
    OpenChapter(4);
    Stage(4)->EnerBattleView();
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    // The trial team is the first one, full for the player's level.
    Tap("PreviewWarUI/FightBtn");
    Settle();
    // The request carries just the chapter ID; the level to fight is not sent.
    EXPECT_THAT(gate.CallsOf(ITrialFieldServer::StartFight), ElementsAre(std::make_tuple(4)));
    const Ref<TrialFieldChapterData> won = Logic()->GetChapterData(4);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->level, 0);
    EXPECT_TRUE(won->isFinished);
    EXPECT_FALSE(won->isFetch);
    // Chapter 2 in the same section is already waiting to be collected, so two chapters now wait
    // and the value is still 1. It works as a flag for the section, not as a count.
    EXPECT_EQ(Logic()->SectionRedPointDic.Get(1), 1);
    EXPECT_EQ(Logic()->GetChallengeNumberData(4)->ChallengeNumber, 1);

    // The replay ends in the result, and the browser comes back on the chapter fought.
    // The replay outlasts one wait.
    for (int i = 0; i < 6 && !IsOpen("BattleVictoryUI"); ++i)
        StepSeconds(20);
    // The loop above allows six waits of 20 seconds, 120 seconds in total, and stops as soon as
    // the window appears.
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(challenge::ChallengeCommonName); });
    Step(3);
    EXPECT_EQ(At<challenge::ChallengeCommonUI>("ChallengeCommonUI")->data->chapterID, 4);
    EXPECT_TRUE(Stage(4)->rewardBtn->active());

    log.TakeWarnings();
}

TEST_F(TrialFieldTest, AVictoryPaysItsBandAndTheChapterPaysWhatItsStageShowsWhenCollected) {
    EnterGame();
    OpenChapter(4);
    // Made before the fight, so that the first ExpectChanged sees what the battle paid and can
    // compare it with what the victory window shows.
    Ledger ledger(*this);
    Stage(4)->EnerBattleView();
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Tap("PreviewWarUI/FightBtn");
    ledger.ExpectChanged(ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI/items"));
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(challenge::ChallengeCommonName); });
    Step(3);

    // The chapter's frame shows the rewards of the level won.
    Ref<game::Node> frame = Stage(4)->node();
    while (frame && !frame->Find("RewardContent"))
        frame = frame->parent();
    ASSERT_TRUE(frame);
    const Ledger::Changes shown = Ledger::Shown(frame->Find("RewardContent"));
    // Two empty sets would compare equal below and prove nothing, so the frame has to show at
    // least one reward.
    ASSERT_FALSE(shown.empty());
    Stage(4)->FetchReward();
    Settle();
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), shown);
    // The battle's payment was settled by the earlier ExpectChanged, so this one covers the
    // collection alone. The frame, the reward window and the amounts received must match.
    ledger.ExpectChanged(shown);
    log.TakeWarnings();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(TrialFieldTest, CollectingMovesToTheNextLevelAndTheLastOneFinishesTheChapter) {
    EnterGame();
    OpenChapter(2);
    EXPECT_EQ(Logic()->SectionRedPointDic.Get(1), 1);
    Stage(2)->FetchReward();
    Settle();
    EXPECT_THAT(gate.CallsOf(ITrialFieldServer::FetchReward), ElementsAre(std::make_tuple(2)));
    // The reference is kept for the rest of the test, and the later writes through it reach the
    // progress object that the logic works on.
    const Ref<TrialFieldChapterData> progress = Logic()->GetChapterData(2);
    // Chapter 2 had level 2 won. Collecting raises it to level 3 and clears isFinished, since the
    // new level has yet to be won.
    EXPECT_EQ(progress->level, 3);
    EXPECT_FALSE(progress->isFinished);
    EXPECT_EQ(Logic()->SectionRedPointDic.Get(1), 0);
    StepUntil([] { return IsOpen("RewardUI"); });
    Screenshot("TrialFieldCollected");
    UIMgr::singleton()->Close("RewardUI");
    Step(2);
    // The stage does not change over at once: the battle button is still hidden two steps after
    // the reward window closes and appears within the next 0.7 seconds.
    EXPECT_FALSE(Stage(2)->battleBtn->active());
    StepSeconds(0.7);
    ASSERT_TRUE(Stage(2));
    EXPECT_TRUE(Stage(2)->battleBtn->active());
    EXPECT_THAT(Tier(Stage(2)), testing::HasSubstr("huangsechuanshuo"));

    // The last level won: collecting it finishes the chapter.
    progress->isFinished = true;
    // No battle is fought for level 3, so the win is written by hand on both ends; the server
    // answers the collection from its own progress.
    server.Get<standin::TrialFieldAnswers>()->progress.Get(2)->isFinished = true;
    Logic()->C_GetReward(2);
    Settle();
    EXPECT_TRUE(progress->isFetch);
    // Level 3 is the last one, so the level stays where it is and isFetch marks the chapter as
    // done. Chapter 1 was already in that state, hence the list of 1 and 2.
    EXPECT_EQ(progress->level, 3);
    EXPECT_THAT(Logic()->GrayRewardGridChapters(), ElementsAre(1, 2));
    EXPECT_TRUE(Logic()->IsFinished(Node(1, 1, 2)));
    log.TakeWarnings();
}

// A collection whose reward row would not be booked whole (a currency that the purse keeps no amount of, a stack past
// the largest int) is refused with nothing paid: the chapter stays at its level won and uncollected on both ends, its
// section still lit, after a relogin too. Chapter 2 has level 2 won, which pays row 101: 30 diamonds, moonpetal x3
// and 40 of currency 27.
struct UnbookedCollection {
    const char* name;
    // Replacement cells for row 101 of the reward table, keyed by column name; columns not named
    // here keep their sample values.
    std::map<std::string, std::string> cells;
};

class TrialFieldUnbookedTest : public TrialFieldTest, public testing::WithParamInterface<UnbookedCollection> {};

TEST_P(TrialFieldUnbookedTest, IsRefusedAndStaysCollectable) {
    SetTable("reward", SampleWith("reward", {{101, GetParam().cells}}));
    EnterGame();
    OpenChapter(2);
    Ledger ledger(*this);
    Stage(2)->FetchReward();
    Settle();
    // The request does go out, so the refusal comes from the server's side and not from a check in
    // the client.
    EXPECT_THAT(gate.CallsOf(ITrialFieldServer::FetchReward), ElementsAre(std::make_tuple(2)));
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Logic()->SectionRedPointDic.Get(1), 1);
    // With no arguments this expects nothing to have changed.
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
    // Runs after the relogin, so the client's copy is the one received anew. Both ends must still
    // hold level 2 as won and uncollected, or the reward could not be collected later.
    for (const Ref<TrialFieldChapterData>& progress :
         {Logic()->GetChapterData(2), server.Get<standin::TrialFieldAnswers>()->progress.Get(2)}) {
        ASSERT_TRUE(progress);
        EXPECT_EQ(progress->level, 2);
        EXPECT_TRUE(progress->isFinished);
        EXPECT_FALSE(progress->isFetch);
    }
    log.TakeWarnings();
}

// The cell holds the largest 32-bit int itself; the stack passes it when the amount is added to
// moonpetals already owned.
INSTANTIATE_TEST_SUITE_P(Rows, TrialFieldUnbookedTest,
                         testing::Values(UnbookedCollection{"MoonpetalsPastTheLargestInt", {{"r2_p2", "2147483647"}}}),
                         [](const testing::TestParamInfo<UnbookedCollection>& info) {
                             return std::string(info.param.name);
                         });

// A chapter's reward is a grant: a cell that no table can book is left out with a line naming it, and the rest
// is paid and shown. Row 101 pays 30 diamonds, moonpetal x3 and 40 of currency 27.
class TrialFieldPastABadCellTest : public TrialFieldTest, public testing::WithParamInterface<const BadRewardCell*> {};

TEST_P(TrialFieldPastABadCellTest, PaysTheRest) {
    const BadRewardCell& cell = *GetParam();
    // Breaks the row before the login and returns what the remaining cells should still pay. The
    // same row and the same 4 go to cell.Line below, so the expected log line names the cell
    // broken here.
    const Ledger::Changes good = BreakServerRow(server, 101, cell, 4);
    EnterGame();
    OpenChapter(2);
    Ledger ledger(*this);
    Stage(2)->FetchReward();
    Settle();
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), good);
    ledger.ExpectChanged(good);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(cell.Line(101, 4)));
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Cells, TrialFieldPastABadCellTest, testing::ValuesIn(ClaimBadCells),
                         [](const testing::TestParamInfo<const BadRewardCell*>& info) {
                             return std::string(info.param->name);
                         });

TEST_F(TrialFieldTest, ASectionSaysAllClearedOnlyOnceItsChaptersHaveTheirLastLevelWon) {
    EnterGame();
    // Section 2 holds chapter 9 alone; its last level is 3.
    auto last = New<TrialFieldChapterData>();
    last->ID = 9;
    last->level = 3;
    // The dictionary shares the object with last, so setting isFinished further down changes the
    // logic's progress without another Set.
    Logic()->TrialFiledData->Set(9, last);
    // Opens the browser and returns the number and the label of the live section widget whose
    // index reads "2", joined by a space. The result is empty if there is no such widget.
    const auto shown = [this] {
        auto data = New<challenge::ChallengeCommonWindowData>();
        data->fightType = Training;
        Open(challenge::ChallengeCommonName, data);
        Step(2);
        for (const Ref<TrialFieldSectionItemUI>& section :
             At<challenge::ChallengeCommonUI>("ChallengeCommonUI")->node()->GetAllBelow<TrialFieldSectionItemUI>())
            if (section->indexText->text() == "2" && !section->hasDestroy())
                return section->numText->text() + " " + section->isfinsh->text();
        return std::string();
    };
    EXPECT_EQ(shown(), "0 Chapters cleared");
    // The browser is closed between the two readings so that the section widget is filled again
    // from the changed progress. Being at the last level is not enough: unwon it counts 0
    // chapters, won it counts 1.
    UIMgr::singleton()->Close(challenge::ChallengeCommonName);
    Step(2);
    last->isFinished = true;
    EXPECT_EQ(shown(), "1 All cleared");
}

TEST_F(TrialFieldTest, LocksFollowProgressLevelsAndPieces) {
    EnterGame();
    const Ref<TrialFieldLogic> logic = Logic();
    EXPECT_FALSE(logic->IsLock(Node(1, 1, 4)));
    EXPECT_TRUE(logic->IsLock(Node(1, 1, 5)));
    EXPECT_TRUE(logic->IsLock(Node(1, 5, -1)));
    EXPECT_TRUE(logic->IsLock(Node(2, -1, -1)));
    EXPECT_FALSE(logic->IsLock(Node(1, -1, -1)));

    auto won = New<TrialFieldChapterData>();
    won->ID = 4;
    // The new entry has an ID and nothing else, and isFinished is not set here. Having progress
    // for chapter 4 is what opens chapter 5, and it opens just that one: chapter 6 stays locked.
    logic->TrialFiledData->Set(4, won);
    EXPECT_FALSE(logic->IsLock(Node(1, 1, 5)));
    EXPECT_TRUE(logic->IsLock(Node(1, 1, 6)));
}

TEST_F(TrialFieldTest, APassedStageConditionCountsLowerLevelsAndTheCurrentOneOnceWon) {
    EnterGame();
    const Ref<statistics::ConditionKind> kind =
        statistics::StatisticsPublicPlugin::singleton()->FindKind(statistics::eConditionType::TrialFieldPassStage);
    ASSERT_TRUE(kind);
    EXPECT_TRUE(kind->IsLive());
    const Ref<TrialFieldLogic> logic = Logic();
    // 2 stands at level 2, won; 3 at level 1, not won.
    EXPECT_TRUE(logic->IsStageLevelFinish(2, 1));
    // Level 2 is the current level and counts because it is won; level 1 counts for lying below
    // it. Chapter 3 at level 1 fails the same question until isFinished is set.
    EXPECT_TRUE(logic->IsStageLevelFinish(2, 2));
    EXPECT_FALSE(logic->IsStageLevelFinish(2, 3));
    EXPECT_FALSE(logic->IsStageLevelFinish(3, 1));
    // Chapter 4 has no progress yet, so even level 0 does not count as passed.
    EXPECT_FALSE(logic->IsStageLevelFinish(4, 0));
    logic->GetChapterData(3)->isFinished = true;
    EXPECT_TRUE(logic->IsStageLevelFinish(3, 1));
}

TEST_F(TrialFieldTest, TheHubAnnouncesTheTrialFieldUntilItsPanelIsEntered) {
    EnterGame();
    StepSeconds(1);
    EXPECT_THAT(TextsOf("GuideUI1"), testing::Contains("The trial field is open!"));
    // The panel is entered twice to show that the bubble is removed by a single request: the count
    // checked below is 1.
    for (int i = 0; i < 2; ++i)
        At<home::MainUI>("MainUI")->EnterMainUI_ShiLian();
    StepUntil([] { return IsOpen("MainUI_LiLian"); });
    Screenshot("TrialsPanel");
    EXPECT_EQ(gate.CountOf(ITrialFieldServer::RemoveBubble), 1);
    EXPECT_TRUE(server.Get<standin::TrialFieldAnswers>()->bubbleOver);
    Tap("MainUI_LiLian/TrialField");
    StepUntil([] { return IsOpen(challenge::ChallengeCommonName); });
}

} // namespace
} // namespace game::trial_field
