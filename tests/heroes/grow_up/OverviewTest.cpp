/*
 * Covers the overview tab of the growth window and its sub-tabs: the hero's summary with its
 * skills and turning model, the profile, and the story with its voice. Tests set up the heroes on
 * the answering side, open the window through OpenOverview and fetch the sub-tab they need by its
 * class. Models load over several frames, so tests that look at one wait for the load to end or
 * step the game first. Some tests call Refresh on a sub-tab directly, to change the hero without
 * going through the window.
 */
#include "tests/heroes/grow_up/GrowUpTest.h"
#include "tests/paths/Paths.h"
#include "tests/ui/support/Drawn.h"

#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/stage/api/DisplayModels.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Camera.h"
#include "heroes/grow_up/ui/tabs/overview/InformationDetail.h"
#include "heroes/grow_up/ui/tabs/overview/ZonglanDetail.h"
#include "heroes/grow_up/ui/tabs/overview/ZonglanDetailUI.h"
#include "heroes/grow_up/ui/tabs/story/HeroStoryDetailUI.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "heroes/hero_widgets/ui/HeroSkillGridTip.h"
#include "heroes/hero_widgets/ui/SkillGrid.h"
#include "shell/main/GameMain.h"
#include "ui/effects/stages/UGuiEffect.h"
#include "ui/tweens/nodes/UINodeScroll.h"

#include <fstream>
#include <set>

namespace game::grow_up {
namespace {

using hero::HeroGrowUpMenuType;
using testing::ElementsAre;

// Adds to the window's fixture the ways to reach the overview, its sub-tabs and the lock marks of
// its skills.
class OverviewTest : public GrowUpTest {
protected:
    // Heroes must be set up with answers before this call, because it enters the game. The result
    // is null if the window's detail is of another class.
    Ref<ZonglanDetail> OpenOverview(int heroID, HeroGrowUpInfoState state = HeroGrowUpInfoState::GrowUp) {
        OpenGrowUp(heroID, state);
        return As<ZonglanDetail>(Window()->Detail(HeroGrowUpMenuType::ZongLan));
    }
    template <class T>
    static Ref<T> SubTab(const ZonglanDetail& detail) {
        // Goes by class, so a test does not depend on the order of the sub-tabs. Null when none
        // matches.
        for (const Ref<ZongLanTab>& tab : detail.zonglanTabs)
            if (const Ref<T> found = As<T>(tab))
                return found;
        return nullptr;
    }
    /// Lock marks of the skill icons in order: 0 without a mark, 1 unlocked, 2 locked.
    static std::vector<bool> Locks(const ZonglanDetailUI& tab) {
        // An entry is true only when the grid has a lock object and that object is active; a grid
        // without one gives false, just like an unlocked skill. Children that carry no SkillGrid
        // are left out.
        std::vector<bool> locked;
        for (const Ref<Node>& child : tab.SkillContent->children())
            if (const Ref<hero_widgets::SkillGrid> grid = child->Get<hero_widgets::SkillGrid>())
                locked.push_back(grid->lockObj && grid->lockObj->active());
        return locked;
    }
};

TEST_F(OverviewTest, TheOverviewShowsTheHeroAndItsSkillsLockedAboveItsStar) {
    // The fixture's heroes are cleared so that Corvin is the only one, at level 12 and star 3.
    // Star 3 is what opens his second skill and leaves the one of star 5 locked.
    answers->heroes->allHeroData.Clear();
    answers->Own(Corvin, 12, 3, 3);
    const Ref<ZonglanDetail> detail = OpenOverview(Corvin);
    const Ref<ZonglanDetailUI> overview = SubTab<ZonglanDetailUI>(*detail);
    ASSERT_TRUE(overview && overview->node()->activeInTree());
    EXPECT_EQ(overview->HeroNameText->text(), "Corvin the Quiet");
    EXPECT_EQ(overview->LevelText->text(), "12");
    EXPECT_EQ(overview->FromNameText->text(), "Corvin, from The Marches");
    EXPECT_EQ(overview->BattleText->text(), std::to_string(heroes()->FindHeroByResID(Corvin)->BattleValue()));
    EXPECT_EQ(PictureOf(overview->GenderNameImg), "xingbie1");
    EXPECT_THAT(Locks(*overview), ElementsAre(false, false, true))
        << "the special skill, then the unlocks of stars 3 and 5";
    EXPECT_THAT(overview->playSkillActions(), ElementsAre(1, 4)) << "his normal skill and his own ultimate, Bulwark";
    Screenshot("HeroGrowUp_Overview");
}

// The tab names points for its skills' tips where they fit on the screen.
TEST_F(OverviewTest, TheSkillTipsOpenWhereTheTabPlacesThem) {
    answers->Own(Corvin, 12, 3, 3);
    const Ref<ZonglanDetailUI> overview = SubTab<ZonglanDetailUI>(*OpenOverview(Corvin));
    // One wide and one narrower screen, 16:9 and 4:3, since a place that fits the first may leave
    // the second.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        for (int i = 0; i < 3; ++i) {
            const std::string where = Format("{0}x{1}, skill {2}", size.x, size.y, i);
            const Ref<hero_widgets::SkillGrid> grid =
                overview->SkillContent->children()[i]->Get<hero_widgets::SkillGrid>();
            // Calls the grid's own click action, so the result does not depend on where the icon
            // lies at this size.
            grid->ClickFunc();
            Step(3);
            const Ref<hero_widgets::HeroSkillGridTip> tip =
                UIMgr::singleton()->FindView<hero_widgets::HeroSkillGridTip>(hero_widgets::HeroSkillGridTipName);
            // An assertion that ends the test, because the next line dereferences the tip.
            ASSERT_TRUE(tip) << where;
            EXPECT_THAT(OffTheScreen({{where, *DrawnRectOf(*tip->descObj)}}), testing::IsEmpty());
            Screenshot(Format("HeroSkillGridTip_Overview{0}_{1}", size.x, i));
            // Closed before the next round, so that FindView cannot return the tip of the previous
            // skill.
            UIMgr::singleton()->Close(hero_widgets::HeroSkillGridTipName);
            Step(2);
        }
    }
}

TEST_F(OverviewTest, TheModelTurnsAndATapPlaysOneSkillActionAtATime) {
    // Opened with a list, unlike OpenOverview, because the test later steps on to the next hero.
    OpenGrowUp(Brann, HeroGrowUpInfoState::GrowUp, HeroGrowUpMenuType::ZongLan, {Brann, Isolt, Corvin});
    const Ref<ZonglanDetail> detail = As<ZonglanDetail>(Window()->Detail(HeroGrowUpMenuType::ZongLan));
    const Ref<ZonglanDetailUI> overview = SubTab<ZonglanDetailUI>(*detail);
    ASSERT_TRUE(overview->model()) << "loaded under the turntable";
    // The model stands before the stage's camera, which draws it into the picture filling the model's frame: so it
    // shows above the tab's panel.
    const Ref<UGuiEffect> stageView = overview->modelStage();
    ASSERT_TRUE(stageView);
    EXPECT_EQ(stageView->node()->parent(), overview->modelRoot);
    EXPECT_TRUE(stageView->IsShow());
    EXPECT_EQ(stageView->node()->size(), overview->modelRoot->size());
    EXPECT_EQ(stageView->node()->Get<RawImage>()->texture(), stageView->RenderTarget());
    // The chain is camera, turntable, model: the turntable is what rotates, and it holds one model
    // at a time.
    EXPECT_EQ(overview->model()->parent(), overview->turntable());
    EXPECT_EQ(overview->turntable()->parent(), Ref<Camera>(stageView->EffectCamera)->node());
    EXPECT_EQ(overview->turntable()->children().Count(), 1);
    EXPECT_EQ(overview->model()->name(), "Brann");
    EXPECT_EQ(overview->model()->localScale().x, 1) << "not mirrored";
    const Ref<stage::RoleSimple> model = overview->model()->Get<stage::RoleSimple>();
    EXPECT_TRUE(model->shadowObj);
    EXPECT_EQ(model->actionName, "stand") << "the first skill's action was asked for while the model loaded";
    Screenshot("HeroGrowUp_OverviewModel");

    const auto battle = FindPlayerLogic<replay::IBattleClientLogic>();
    ASSERT_TRUE(battle);
    std::set<std::string> actions;
    // Which of the hero's skill actions a tap plays is left open, so the test accepts the name of
    // any of them.
    for (const int skillID : overview->playSkillActions())
        actions.insert(battle->GetSkillActionName(skillID));
    Tap("ovTouch");
    EXPECT_TRUE(overview->isPlayingAction());
    EXPECT_TRUE(actions.contains(model->actionName)) << model->actionName;
    const std::string playing = model->actionName;
    // The action name must stay the same through five more taps, which shows that they neither
    // restart nor queue an action.
    for (int i = 0; i < 5; ++i)
        Tap("ovTouch");
    EXPECT_EQ(model->actionName, playing) << "taps while an action plays are ignored";
    // The action's own length and 0.2 seconds more, enough for the model to be back in its
    // standing pose.
    StepSeconds(model->GetActionTime(playing) + 0.2);
    EXPECT_FALSE(overview->isPlayingAction());
    EXPECT_EQ(model->actionName, "stand");

    // Turned by 40 degrees first; without that, the check that the next hero faces front would
    // pass even if nothing reset the angle.
    overview->turntable()->SetLocalAngles({0, 40, 0});
    Window()->RightHero();
    Step(3);
    ASSERT_TRUE(overview->model());
    EXPECT_EQ(overview->turntable()->children().Count(), 1) << "the next hero's model replaces the last";
    EXPECT_EQ(overview->turntable()->localAngles(), Vector3{}) << "the turntable faces front again";
    EXPECT_EQ(overview->modelRoot->children().Count(), 1) << "one stage for every hero";

    // Another sub-tab hides the stage, and its model with its camera; coming back shows the hero's model again.
    const std::string shownName = overview->model()->name();
    detail->SwitchTo(3);
    Step(2);
    EXPECT_FALSE(stageView->IsShow());
    EXPECT_FALSE(overview->model());
    detail->SwitchTo(1);
    // The model was dropped with the stage, so coming back loads it again and the test has to wait
    // for it.
    StepUntil([&] { return !overview->isLoadingModel(); });
    ASSERT_TRUE(overview->model());
    EXPECT_EQ(overview->model()->name(), shownName);
    EXPECT_EQ(overview->turntable()->children().Count(), 1);
}

TEST_F(OverviewTest, AHeroChangedDuringALoadShowsOnlyTheLastModel) {
    // The sample models but Corvin's.
    std::ifstream file(ContentDir() + "/Table/model.txt");
    // Copies the table without the row whose first column is Corvin's ID. The tab in the
    // comparison matters: with his ID 1006, a row starting with 10060 would otherwise be dropped
    // too.
    std::string line, models;
    while (std::getline(file, line))
        if (!line.starts_with(std::to_string(Corvin) + "\t"))
            models += line + "\n";
    // The shortened table is put in place before OpenOverview enters the game.
    Assets::Get().AddFile("Table/model.txt", models);
    const Ref<ZonglanDetail> detail = OpenOverview(Brann);
    const Ref<ZonglanDetailUI> overview = SubTab<ZonglanDetailUI>(*detail);
    // Three heroes are asked for with no frame in between, so the loads for Isolt and Wren are
    // overtaken before they can finish.
    overview->Refresh(Isolt);
    ASSERT_TRUE(overview->isLoadingModel());
    overview->Refresh(Wren);
    overview->Refresh(Sable);
    StepUntil([&] { return !overview->isLoadingModel(); });
    // Further frames give an overtaken load the chance to add its model late, which the check
    // below would catch.
    Step(3);
    ASSERT_TRUE(overview->model());
    // Collects all children of the turntable instead of asking model() alone, so a leftover from
    // an earlier hero cannot go unnoticed.
    std::vector<std::string> shown;
    for (const Ref<Node>& child : overview->turntable()->children())
        shown.push_back(child->name());
    EXPECT_THAT(shown, ElementsAre("Sable"));

    // The texts follow the new hero even though the model cannot, so name and model differ here.
    overview->Refresh(Corvin);
    Step(3);
    EXPECT_EQ(overview->HeroNameText->text(), "Corvin the Quiet");
    EXPECT_EQ(overview->model()->name(), "Sable") << "a hero without a model row leaves the last model";
}

TEST_F(OverviewTest, AHeroNotOwnedShowsItsStartingLevelAndPower) {
    const Ref<ZonglanDetail> detail = OpenOverview(Wren, HeroGrowUpInfoState::NotOwn);
    const Ref<ZonglanDetailUI> overview = SubTab<ZonglanDetailUI>(*detail);
    // There is no owned hero to read from: the level is the starting one and the power comes from
    // GetCombatPower by hero ID, where an owned hero uses its BattleValue.
    EXPECT_EQ(overview->LevelText->text(), "1");
    EXPECT_EQ(overview->BattleText->text(), std::to_string(heroes()->GetCombatPower(Wren)));
    EXPECT_THAT(Locks(*overview), ElementsAre(false, true, true))
        << "the special skill, the empty entry of three stars, and the passive of five";

    // The empty entry keeps its place with a grid that shows no icon and answers a touch with the note.
    const Ref<hero_widgets::SkillGrid> empty = overview->SkillContent->children()[1]->Get<hero_widgets::SkillGrid>();
    ASSERT_TRUE(empty);
    // Template ID 0 marks the empty entry. It still takes its place in the row, which keeps the
    // locks in step with the stars.
    EXPECT_EQ(empty->GetData()->I_templateID(), 0);
    EXPECT_FALSE(empty->icon->node()->active());
    empty->ClickFunc();
    Step(2);
    EXPECT_THAT(TextsOf("FloatingTipsBox"), testing::Contains("This skill has no details yet."));
    Screenshot("HeroGrowUp_OverviewNotOwned");
}

// Every box of Isolt's shows a skill with its details: her special and combo skills, and the unlocks of stars 3 and 5.
TEST_F(OverviewTest, EachOfIsoltsSkillBoxesShowsItsDetails) {
    // At star 3 the first three boxes are open and the last, for star 5, is locked. A locked skill
    // must show its details as well.
    answers->Own(Isolt, 30, 3, 5);
    const Ref<ZonglanDetailUI> overview = SubTab<ZonglanDetailUI>(*OpenOverview(Isolt));
    // Ends the test on any other count, since the loop below indexes children 0 to 3.
    ASSERT_EQ(overview->SkillContent->childCount(), 4);
    EXPECT_THAT(Locks(*overview), ElementsAre(false, false, false, true));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        for (int i = 0; i < 4; ++i) {
            // Adds screen size and box to the message of any failure in this round, as the checks
            // themselves do not name them.
            SCOPED_TRACE(Format("{0}x{1}, box {2}", size.x, size.y, i));
            const Ref<hero_widgets::SkillGrid> grid =
                overview->SkillContent->children()[i]->Get<hero_widgets::SkillGrid>();
            EXPECT_TRUE(grid->icon->node()->active());
            grid->ClickFunc();
            Step(3);
            // The note for an empty entry must not appear, which together with the open tip shows
            // that the box has a real skill behind it.
            EXPECT_THAT(TextsOf("FloatingTipsBox"), testing::Not(testing::Contains("This skill has no details yet.")));
            const Ref<hero_widgets::HeroSkillGridTip> tip =
                UIMgr::singleton()->FindView<hero_widgets::HeroSkillGridTip>(hero_widgets::HeroSkillGridTipName);
            ASSERT_TRUE(tip);
            EXPECT_FALSE(tip->name->text().empty());
            Screenshot(Format("HeroSkillGridTip_Isolt{0}_{1}", size.x, i));
            UIMgr::singleton()->Close(hero_widgets::HeroSkillGridTipName);
            Step(2);
        }
    }
}

TEST_F(OverviewTest, TheProfileShowsWhatTheRelationStageUnlocks) {
    // The fixture owns neither hero, so both are added before the game is entered.
    answers->Own(Odo, 10, 1, 3);
    answers->Own(Sable, 10, 1, 4);
    const Ref<ZonglanDetail> detail = OpenOverview(Sable);
    detail->Switch(HeroZongLanTabType::Detail);
    const Ref<InformationDetail> info = SubTab<InformationDetail>(*detail);
    ASSERT_TRUE(info->node()->activeInTree());
    EXPECT_FALSE(SubTab<ZonglanDetailUI>(*detail)->node()->active());
    EXPECT_EQ(info->heroRealNameTxt->text(), "Sable the Quiet");
    // The table's -1 stands for an age that is not known and must not reach the player as a
    // number.
    EXPECT_EQ(info->ageTxt->text(), "Unknown") << "an age of -1";
    EXPECT_EQ(PictureOf(info->sexIcon), "xingbie2");
    // Sable's row has no keepsakes: its empty places, written 0, ask the backpack for no item.
    EXPECT_EQ(info->xinWuRoot->childCount(), 0);
    // Takes the warnings logged so far and looks for a request for item 0, which a place written 0
    // would cause if it were not skipped.
    for (const std::string& warning : log.TakeWarnings())
        EXPECT_EQ(warning.find("ID:0"), std::string::npos) << warning;
    Screenshot("HeroGrowUp_Profile");

    Window()->RightHero(); // no list: nothing
    // Since the window has no list to step through, the sub-tab is given the other hero directly.
    info->Refresh(Odo);
    for (const Ref<Label>& line : {info->ageTxt, info->constellationTxt, info->luckDateTxt, info->likeGiftTxt,
                                   info->likeFoodTxt, info->hobbyTxt, info->relationTxt})
        EXPECT_EQ(line->text(), "Locked") << "stage 1 of Odo unlocks no profile";
    // The relation level itself stays readable while the seven lines of the profile are locked.
    EXPECT_FALSE(info->relationLvTxt->text().empty());
}

TEST_F(OverviewTest, TheStoryRollsWithItsVoiceAndRestsWhenStopped) {
    const Ref<ZonglanDetail> detail = OpenOverview(Brann);
    // Must be on before the switch, because the story starts its voice as it opens.
    GameMain::singleton()->voiceOpen = true;
    detail->Switch(HeroZongLanTabType::Summary);
    const Ref<HeroStoryDetailUI> story = SubTab<HeroStoryDetailUI>(*detail);
    Step(3);
    EXPECT_EQ(story->HeroNameTextDetail->text(), "Brann of the Ford");
    EXPECT_EQ(story->HeroName2TextDetail->text(), "Brann");
    // The bytes C2 A0 are a no-break space in UTF-8; the blank between the two words is expected
    // in that form.
    EXPECT_THAT(story->HeroDesText->text(), testing::HasSubstr("river\xC2\xA0splits")) << "the story line's subtitle";
    EXPECT_EQ(story->lastVoiceResID(), 2505);
    EXPECT_TRUE(story->ResetDesBtn->active());
    // The scroll view is off while the text rolls and comes back on when the roll is stopped, so
    // the two do not move the text at once.
    EXPECT_FALSE(story->HeroDesScrollRect->enabled());
    EXPECT_TRUE(GameMain::singleton()->voiceSource()->isPlaying());
    const float rolled = story->HeroDesScroll->node()->localPosition().y;
    Step(10);
    EXPECT_GT(story->HeroDesScroll->node()->localPosition().y, rolled) << "the text rolls up";

    // Puts the text back to zero at once. Where it finally rests may differ, so that position is
    // taken after the spring has settled.
    story->SetDesStatic();
    EXPECT_EQ(story->HeroDesScroll->node()->localPosition(), Vector3{});
    Step(60); // the scroll view springs the text into its range
    const Vector3 rest = story->HeroDesScroll->node()->localPosition();
    // Thirty frames are ample to show a roll still running; ten were enough above.
    Step(30);
    EXPECT_EQ(story->HeroDesScroll->node()->localPosition(), rest) << "the roll has stopped";
    EXPECT_TRUE(story->HeroDesScrollRect->enabled());
    EXPECT_FALSE(story->ResetDesBtn->active());

    detail->Switch(HeroZongLanTabType::ZongLan);
    Step(2);
    EXPECT_FALSE(GameMain::singleton()->voiceSource()->isPlaying()) << "leaving the story stops its voice";
}

} // namespace
} // namespace game::grow_up
