/*
 * Plays the battle preview window in an entered game. A test describes the fight with a
 * TestPreview, and Show hands it to the team logic, which opens the window on it. Taps, drags and
 * direct calls then drive the window; the outcome is read from the canvas, from TestPreview's
 * counters for what was asked of the mode, and from the gate for what was sent to the server. The
 * monster strip opens with a move that loses swipes, so Settle comes before input to it.
 * StartTeam0 edits the server's team and has to run before EnterGame.
 */
#include "battle/team/ui/preview/PreviewWarUI.h"
#include "battle/replay/api/BattleHooks.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/rules/tables/MonsterScaling.h"
#include "battle/team/api/Windows.h"
#include "battle/team/ui/preview/BattlePreviewHeads.h"
#include "battle/team/ui/preview/MonterMessageUI.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Slider.h"
#include "records/team/Remote.h"
#include "standin/hero/HeroAnswers.h"
#include "tests/battle/team/TeamTest.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::team {
namespace {

using Texts = std::vector<std::string>;

/// The two-wave stage of the samples: wave 1 holds 100 and 200 of combat power in its first two front slots, behind a
/// magic and an even defence; wave 2 holds 300 and 400. Its second monster has a strategy text.
constexpr int TwoWaveStage = 91;
// A single wave leaves nothing to page through, so its preview hides the wave buttons.
constexpr int OneWaveStage = 1;

/// A mode's description of a fight, counting what the window asks of it.
class TestPreview final : public BattlePreviewLogic {
public:
    using BattlePreviewLogic::BattlePreviewLogic;

    // Only counts, so no battle replaces the preview and a test can press the fight button again
    // in the same window.
    void StartFight() override { ++fights; }
    void ChangeMainTeamID(int) override {}
    void Return() override { ++returns; }
    // Counts each request, and goes on to the real editor only when openEditor is set; by default
    // a test can check the request without a second window opening.
    void EditTeam() override {
        ++edits;
        if (openEditor)
            BattlePreviewLogic::EditTeam();
    }
    // Answers at once with the flag, which a test may change while the window is open.
    Task<bool> CanExchangeTeamRow(int, int) override { co_return canExchange; }

    int fights = 0;
    int returns = 0;
    int edits = 0;
    bool canExchange = true;
    bool openEditor = false;
};

// Keeps the preview that the window was opened on, so a test can read its counters and change its
// answers, hit points or condition while the window stands.
class PreviewWarUITest : public TeamTest {
protected:
    /// Team 0 with only these templates at these slots, before the game is entered.
    void StartTeam0(std::initializer_list<std::pair<int, int>> placed) {
        const Ref<DBTeam> team = answers()->Find(0);
        // The sample team already has heroes, so its slots are emptied first; otherwise they would
        // count beside the placed ones.
        for (Guid& slot : team->TeamHero)
            slot = Guid{};
        // Each pair is a template and then a slot: {1006, 3} puts hero 1006 into slot 3. The slot
        // indexes TeamHero directly, so it must lie inside the team.
        for (const auto& [heroID, slot] : placed)
            team->TeamHero[slot] = server.Get<standin::HeroAnswers>()->Find(heroID)->dbhero->guid;
    }

    // A shownValue above zero is spread over the monster rows in proportion to their power; with 0
    // the rows show their own power.
    Ref<PreviewWarUI> OpenPve(int stage, double shownValue = 3000) {
        preview = New<TestPreview>(TeamMapType::MainLine, stage, false, HeroProValues{}, true);
        preview->showBattleValue = shownValue;
        return Show();
    }
    // Opens the window on whatever preview holds, so a test that needs a condition or hit points
    // at the opening sets them before this call. The two frames let the window draw before its
    // texts are read.
    Ref<PreviewWarUI> Show() {
        const Ref<PreviewWarUI> window = As<PreviewWarUI>(logic()->OpenBattlePreview(preview));
        Step(2);
        return window;
    }
    /// Until the opening move of the strip has ended.
    void Settle() { StepSeconds(1.1); }

    static Texts RowValues() { return {TextOf("rowValue0"), TextOf("rowValue1"), TextOf("rowValue2")}; }
    // Slots run across the rows: row 0 holds slots 0, 3 and 6, row 1 holds 1, 4 and 7. An empty
    // slot has a null entry and adds nothing.
    static int64_t RowSum(const Ref<ITeam>& team, int row) {
        int64_t sum = 0;
        for (const int slot : {row, row + 3, row + 6})
            if (const Ref<hero::HeroBattleDataExt> entry = team->GetHeroBattleDataExts()[slot])
                sum += entry->battleValue;
        return sum;
    }
    // An empty slot becomes 0 instead of being dropped, so the position in the result is still the
    // slot number and two line-ups can be compared whole.
    static List<int> Templates(const List<Guid>& slots) {
        List<int> ids;
        for (const Guid& guid : slots)
            ids.Add(guid.IsEmpty() ? 0 : heroes()->GetHero(guid)->resID());
        return ids;
    }

    /// The monster heads of all waves, in wave and row order.
    void TapMonster(int index) {
        const auto heads = NodeAt("MonstersTeamRoot")->GetAllBelow<BattlePreviewMonsterHeadUI>();
        const Ref<Node> head = heads[index]->node();
        // The tap goes to the place on the screen where the head is drawn, so the strip must be at
        // rest and the head's wave in view.
        TapAt(WorldToScreen(head->position(), CanvasCameraOf(*head)));
        Settle();
    }

    Ref<TestPreview> preview;
};

TEST_F(PreviewWarUITest, AStagesValueIsSpreadOverTheRowsOfEveryWaveAndASwipeShowsTheNext) {
    EnterGame();
    const Ref<PreviewWarUI> window = OpenPve(TwoWaveStage);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->monstersList().Count(), 2);
    // The four monsters have 100 + 200 + 300 + 400 = 1000 of power and the stage shows 3000, so
    // each row is tripled: 100 becomes 300 and 400 becomes 1200. The empty third row of each wave
    // stays 0.
    EXPECT_EQ(TextsOf("PreviewWarEnemyTeamItem/battleValue"), (Texts{"300", "600", "0", "900", "1200", "0"}));
    EXPECT_EQ(TextOf("defenser_BV_Sum"), "3000");

    // The opening move of the strip lasts as long as any other, and a swipe during it is lost.
    Drag("PreviewWarUI/swipe", {-200, 0});
    EXPECT_EQ(window->MonsterBoShu(), 0);
    Settle();
    Screenshot("PreviewWarUI");
    // Taken after the opening move has ended; a position read during it would be no base for the
    // distance below.
    const float start = NodeAt("MonstersTeamRoot")->localPosition().x;
    Drag("PreviewWarUI/swipe", {-200, 0});
    Settle();
    EXPECT_EQ(window->MonsterBoShu(), 1);
    EXPECT_FLOAT_EQ(NodeAt("MonstersTeamRoot")->localPosition().x, start - window->EnemyTeamWidth);
    // The sum covers both waves, so turning to the second leaves it unchanged.
    EXPECT_EQ(TextOf("defenser_BV_Sum"), "3000");
    Screenshot("PreviewWarUI-wave2");
    window->NextBoMonster(); // past the last wave
    Settle();
    EXPECT_EQ(window->MonsterBoShu(), 1);
    Drag("PreviewWarUI/swipe", {200, 0});
    Settle();
    EXPECT_EQ(window->MonsterBoShu(), 0);

    // The player's side: team 0's rows, the front one of each nearest the middle.
    const Ref<ITeam> team = logic()->GetTeam(TeamMapType::MainLine);
    // Expected values come from the team's own entries, not from fixed numbers. Slots 2, 5 and 8
    // of team 0 are empty, which makes the third row "0".
    EXPECT_EQ(RowValues(), (Texts{std::to_string(RowSum(team, 0)), std::to_string(RowSum(team, 1)), "0"}));
    EXPECT_EQ(TextOf("attacker_BV_Sum"), std::to_string(team->TeamBattleValue()));
}

TEST_F(PreviewWarUITest, WithoutAStageValueTheRowsShowTheirOwnPowerAndOneWaveHasNoButtons) {
    EnterGame();
    const Ref<PreviewWarUI> window = OpenPve(TwoWaveStage, 0);
    // With no stage value there is no scaling: the rows show the monsters' plain power, and the
    // total is 1000.
    EXPECT_EQ(TextsOf("PreviewWarEnemyTeamItem/battleValue"), (Texts{"100", "200", "0", "300", "400", "0"}));
    EXPECT_EQ(TextOf("defenser_BV_Sum"), "1000");
    EXPECT_TRUE(IsShown("BoShuBtnMgr"));
    window->Close();
    Step(2);

    OpenPve(OneWaveStage);
    EXPECT_FALSE(IsShown("BoShuBtnMgr"));
}

TEST_F(PreviewWarUITest, AHeroWhoseAttackDiffersFromTheFrontMonstersDefenceShowsTheCounter) {
    EnterGame();
    const Ref<PreviewWarUI> window = OpenPve(TwoWaveStage);
    // 1001 (physical) faces a magic guard, 1002 (physical) an even one, which counts as physical. Row 3 is empty.
    EXPECT_FALSE(window->CounterEffect(0, 1));
    StepSeconds(0.6);
    for (const int which : {1, 2}) {
        const Ref<UIEffect> effect = window->CounterEffect(0, which);
        ASSERT_TRUE(effect) << which;
        EXPECT_TRUE(effect->node()->activeInTree());
        EXPECT_FALSE(window->CounterEffect(1, which));
    }
    // These marks follow the rows that have a hero, not the counter: row 1 has its mark although
    // it counters nothing, and the empty row 2 has none.
    EXPECT_TRUE(IsShown("atk0"));
    EXPECT_TRUE(IsShown("atk1"));
    EXPECT_FALSE(IsShown("atk2"));
    EXPECT_TRUE(IsShown("PreviewWarUI/counterObj"));
}

TEST_F(PreviewWarUITest, FightingShortOfTheLimitAsksFirstThenSavesAndFightsOnce) {
    // Three heroes are fewer than the team may hold while the player owns others, which is what
    // brings up the question.
    StartTeam0({{1001, 0}, {1006, 3}, {1002, 1}});
    EnterGame();
    OpenPve(TwoWaveStage);
    Tap("PreviewWarUI/FightBtn");
    EXPECT_TRUE(IsShown("MessageBox"));
    EXPECT_EQ(preview->fights, 0);
    Screenshot("PreviewWarUI-more-heroes");
    // Cancel is the answer that fights with the team as it stands: one save goes out, then one
    // StartFight.
    Tap("MessageBox/Cancel");
    Settle();
    EXPECT_EQ(gate.CountOf(ITeamServer::UpdateHeros), 1);
    EXPECT_EQ(preview->fights, 1);
    EXPECT_TRUE(IsOpen(BattlePreviewName));

    // With every hero outside the team fallen in this mode, the count is enough.
    for (const Ref<hero::IHero>& hero : heroes()->GetMyHeros())
        preview->myPros.Set(hero->guid(), ProValues{{battle::ProType::HP_Current, 0}});
    // The window has not been opened again, so this press must count the heroes from myPros as it
    // is now. The count of fights goes from 1 to 2 with no question between.
    Tap("PreviewWarUI/FightBtn");
    Settle();
    EXPECT_FALSE(IsShown("MessageBox"));
    EXPECT_EQ(preview->fights, 2);
}

// The question's Cancel is "Fight": a relogin or a quit that takes the box away must not be taken for it.
TEST_F(PreviewWarUITest, ALoginAgainOrAQuitOverTheQuestionNeitherSavesNorFights) {
    // Run once for the relogin and once for the quit. Each run places the team before entering the
    // game again and makes a new preview, so the fight counter starts from 0. The assertion inside
    // leaves only this lambda, not the test.
    const auto standAtTheQuestion = [this] {
        StartTeam0({{1001, 0}});
        EnterGame();
        OpenPve(TwoWaveStage);
        Tap("PreviewWarUI/FightBtn");
        ASSERT_TRUE(IsShown("MessageBox"));
    };
    standAtTheQuestion();
    Relogin();
    EXPECT_EQ(preview->fights, 0);
    EXPECT_EQ(gate.CountOf(ITeamServer::UpdateHeros), 0);

    standAtTheQuestion();
    engine.Quit();
    // The quit is carried out by running a frame; hasQuit is asserted so that the counts below are
    // read after the teardown and not before it.
    engine.RunFrame();
    ASSERT_TRUE(engine.hasQuit());
    EXPECT_EQ(preview->fights, 0);
    EXPECT_EQ(gate.CountOf(ITeamServer::UpdateHeros), 0);
}

// Only the teardown takes a box away unanswered: in the game entered again, a box closed in play answers Cancel.
TEST_F(PreviewWarUITest, AfterALoginAgainTheQuestionClosedInPlayIsTakenForFight) {
    StartTeam0({{1001, 0}});
    EnterGame();
    // Goes through a teardown first, to show that whatever silences the box's answer there does
    // not last into the next game.
    Relogin();
    EnterGame();
    OpenPve(TwoWaveStage);
    Tap("PreviewWarUI/FightBtn");
    ASSERT_TRUE(IsShown("MessageBox"));
    // Closes the box without pressing either button, which in play gives the same answer as Cancel
    // and so starts the fight.
    UIMgr::singleton()->Close("MessageBox");
    Settle();
    EXPECT_EQ(preview->fights, 1);
}

TEST_F(PreviewWarUITest, OkOnTheQuestionSavesAndEdits) {
    StartTeam0({{1001, 0}});
    EnterGame();
    OpenPve(TwoWaveStage);
    Tap("PreviewWarUI/FightBtn");
    Tap("MessageBox/OK");
    Settle();
    // openEditor is left off, so the request to edit is counted and no editor opens.
    EXPECT_EQ(preview->edits, 1);
    EXPECT_EQ(preview->fights, 0);
    EXPECT_EQ(gate.CountOf(ITeamServer::UpdateHeros), 1);
}

TEST_F(PreviewWarUITest, EditingSavesAndOpensTheEditorAboveTheStillOpenPreview) {
    EnterGame();
    OpenPve(TwoWaveStage);
    // Lets EditTeam run its base version, since this test needs the real editor on top of the
    // preview.
    preview->openEditor = true;
    Tap("PreviewWarUI/EditTeamBtn");
    Settle();
    EXPECT_EQ(gate.CountOf(ITeamServer::UpdateHeros), 1);
    EXPECT_TRUE(IsOpen(TeamEditorName));
    EXPECT_TRUE(IsOpen(BattlePreviewName));
}

TEST_F(PreviewWarUITest, ExchangingRowsTwoAndOneSendsTheTeamAndIgnoresOnlyItsOwnEcho) {
    EnterGame();
    const Ref<PreviewWarUI> window = OpenPve(TwoWaveStage);
    Settle();
    const Ref<ITeam> team = logic()->GetTeam(TeamMapType::MainLine);
    Tap("PreviewWarUI/swap21");
    EXPECT_TRUE(IsShown("AniRoot"));
    StepSeconds(1.1);
    Settle();
    EXPECT_FALSE(IsShown("AniRoot"));
    // Code 21 swaps rows 2 and 1, counted from one, so slots 0 and 1, 3 and 4, and 6 and 7 change
    // places: 1001 goes from slot 0 to 1, 1006 from 3 to 4, 1007 from 7 to 6.
    const List<int> swapped{1002, 1001, 0, 0, 1006, 0, 1007, 0, 0};
    EXPECT_EQ(Templates(team->HeroIDArr()), swapped);
    const auto sent = gate.CallsOf(ITeamServer::UpdateHeros);
    ASSERT_EQ(sent.Count(), 1);
    // The second argument of the call is the list of hero guids by slot; it must be the line-up
    // after the swap.
    EXPECT_EQ(Templates(std::get<1>(sent.First())), swapped);
    // While this flag is up, the window skips the team update that its own save brings back. Left
    // up, it would swallow the next change from elsewhere.
    EXPECT_FALSE(window->IsChangeRowSending());
    EXPECT_EQ(RowValues(), (Texts{std::to_string(RowSum(team, 0)), std::to_string(RowSum(team, 1)), "0"}));

    // The next save is a real change, and is drawn.
    team->RemoveHero(6);
    Await(logic()->UpdateHeros(team, TeamExchangeType::None, false, 0));
    Step(2);
    EXPECT_EQ(RowValues(), (Texts{std::to_string(RowSum(team, 0)), std::to_string(RowSum(team, 1)), "0"}));
    EXPECT_TRUE(IsShown("empty6"));
}

TEST_F(PreviewWarUITest, ARefusedExchangeSaveLeavesNoFlagToSwallowTheNextChange) {
    EnterGame();
    const Ref<PreviewWarUI> window = OpenPve(TwoWaveStage);
    Settle();
    answers()->refuseUpdateHeros = true;
    // Code 23 exchanges rows 2 and 3. Slot 0 lies in row 1 and is not moved, so it still holds the
    // hero that is removed further down.
    window->ExchangeTeamRow(23);
    StepSeconds(1.1);
    Settle();
    log.ExpectError("currentTeamID:0");
    // A refusal sends no update back that could clear the flag, so the failed save has to lower it
    // itself.
    EXPECT_FALSE(window->IsChangeRowSending());

    answers()->refuseUpdateHeros = false;
    const Ref<ITeam> team = logic()->GetTeam(TeamMapType::MainLine);
    team->RemoveHero(0);
    Await(logic()->UpdateHeros(team, TeamExchangeType::None, false, 0));
    Step(2);
    // The empty mark proves that the window drew this change and did not take it for the echo of
    // the refused save.
    EXPECT_TRUE(IsShown("empty0"));

    // A code other than 21 and 23, and an exchange the mode refuses, change nothing.
    const List<Guid> before = team->HeroIDArr();
    window->ExchangeTeamRow(22);
    preview->canExchange = false;
    window->ExchangeTeamRow(21);
    // Waits as long as a real exchange takes, so one begun in spite of the refusal would have
    // changed the team before the comparison.
    StepSeconds(1.1);
    Settle();
    EXPECT_EQ(team->HeroIDArr(), before);
}

TEST_F(PreviewWarUITest, AConditionGreysTheFightAndTellsWhyWhenPressed) {
    EnterGame();
    preview = New<TestPreview>(TeamMapType::MainLine, TwoWaveStage, false, HeroProValues{}, false);
    // Set before Show, because the window asks for the condition while it opens.
    preview->ConditionFunc = [] {
        const auto no = New<CanFightConditionData>();
        no->canNotFightTip = "Clear stage 3 first";
        no->canNotFightMsgID = 900001;
        return no;
    };
    const Ref<PreviewWarUI> window = Show();
    EXPECT_EQ(TextOf("FightEdditionTxt"), "Clear stage 3 first");
    EXPECT_FALSE(IsShown("PreviewWarUI/EditTeamBtn"));
    Tap("PreviewWarUI/FightBtn");
    EXPECT_EQ(preview->fights, 0);
    // The press does not fight but raises a tip; the text on the window itself was there before
    // it.
    EXPECT_FALSE(Tips().empty());

    // A condition that yields nothing is none.
    preview->ConditionFunc = [] { return Ref<CanFightConditionData>(); };
    // Replacing the function alone changes nothing on the screen: this call makes the window ask
    // again and frees the button.
    window->UpdateFightCpontidion();
    Tap("PreviewWarUI/FightBtn");
    Settle();
    EXPECT_EQ(preview->fights, 1);
}

TEST_F(PreviewWarUITest, ReturnSavesClosesAndTellsTheModeUnlessTheButtonIsHidden) {
    EnterGame();
    const Ref<PreviewWarUI> hidden = OpenPve(TwoWaveStage);
    hidden->HideReturnBtn();
    // With the button hidden, going back is refused: OnBack returns false, the window stays and
    // the mode is not told.
    EXPECT_FALSE(hidden->OnBack());
    Settle();
    EXPECT_TRUE(IsOpen(BattlePreviewName));
    EXPECT_EQ(preview->returns, 0);
    UIMgr::singleton()->Close(BattlePreviewName);
    Step(2);

    OpenPve(TwoWaveStage);
    PressBack();
    Settle();
    EXPECT_FALSE(IsOpen(BattlePreviewName));
    EXPECT_EQ(preview->returns, 1);
    // The gate has counted since the game was entered, so a single save over both windows means
    // that the first one, with its button hidden, sent none.
    EXPECT_EQ(gate.CountOf(ITeamServer::UpdateHeros), 1);
}

TEST_F(PreviewWarUITest, APvpPreviewShowsTheEnemyHeroesWithoutWavesOrCounters) {
    EnterGame();
    HeroBattleDataExts enemy;
    // The list needs nine entries, with null for an empty slot, because a slot's number is its
    // index.
    for (int slot = 0; slot < 9; ++slot)
        enemy.Add(nullptr);
    enemy[0] = heroes()->FindHeroByResID(1005)->GetHeroBattleDataExt();
    enemy[4] = heroes()->FindHeroByResID(1009)->GetHeroBattleDataExt();
    preview = New<TestPreview>(TeamMapType::ArenaMain, enemy, false, HeroProValues{}, true);
    Show();
    EXPECT_EQ(TextOf("defenser_BV_Sum"), std::to_string(enemy[0]->battleValue + enemy[4]->battleValue));
    // Slot 0 is in the first row and slot 4 in the second, so each value stands alone in its row
    // and the third row is 0. There is one group of three rows, as there are no waves.
    EXPECT_EQ(TextsOf("PreviewWarEnemyTeamItem/battleValue"),
              (Texts{std::to_string(enemy[0]->battleValue), std::to_string(enemy[4]->battleValue), "0"}));
    EXPECT_FALSE(IsShown("PreviewWarUI/counterObj"));
    EXPECT_FALSE(IsShown("BoShuBtnMgr"));
    EXPECT_FALSE(IsShown("atk0"));
    Screenshot("PreviewWarUI-pvp");
}

TEST_F(PreviewWarUITest, ASpecialPreviewExchangesItsOwnDataAndKeepsARefusedSwap) {
    EnterGame();
    HeroBattleDataExts own;
    for (int slot = 0; slot < 9; ++slot)
        own.Add(nullptr);
    own[0] = heroes()->FindHeroByResID(1001)->GetHeroBattleDataExt();
    own[4] = heroes()->FindHeroByResID(1006)->GetHeroBattleDataExt();
    preview = New<TestPreview>(own, TwoWaveStage, true, HeroProValues{}, false);
    preview->canExchange = false;
    const Ref<PreviewWarUI> window = Show();
    Settle();
    window->ExchangeTeamRow(21);
    StepSeconds(1.1);
    Settle();
    log.ExpectError("can not exchange Row");
    // Code 21 moves slot 0 to 1 and slot 4 to 3 in the preview's own data. The mode's refusal is
    // logged but does not undo the swap.
    EXPECT_EQ(preview->attackerTeamData[1], own[0]);
    EXPECT_EQ(preview->attackerTeamData[3], own[4]);
    // The line-up is the preview's and not one of the player's teams, so nothing is sent to the
    // server.
    EXPECT_EQ(gate.CountOf(ITeamServer::UpdateHeros), 0);
    window->Close();
    Step(2);

    // Eight entries show no heads and say nothing.
    own.RemoveAt(8);
    preview = New<TestPreview>(own, TwoWaveStage, false, HeroProValues{}, false);
    Show();
    EXPECT_TRUE(NodeAt("s0")->children().IsEmpty());
    EXPECT_TRUE(IsShown("PreviewWarUI/empty0"));
}

TEST_F(PreviewWarUITest, HeadsShowTheModesHpAndGreyWhoHasNoneLeft) {
    EnterGame();
    using battle::ProType;
    // Hit points are kept by guid, so the monsters are fetched first to learn the guids that the
    // values below are stored under.
    const Wave wave = GetPlayerLogic<replay::IBattleClientLogic>()->GetStageMonsters(TwoWaveStage, -1).First();
    HeroProValues monsters;
    monsters.Set(wave[0]->m_guid, ProValues{{ProType::HP_Max, 200}}); // no current HP: fallen
    // Only the current value is given. The bar at 0.25 below means a full value of 400, which thus
    // comes from the monster and not from the mode.
    monsters.Set(wave[1]->m_guid, ProValues{{ProType::HP_Current, 100}});
    preview = New<TestPreview>(TeamMapType::MainLine, TwoWaveStage, true, monsters, true);
    preview->myPros.Set(Owned(1001), ProValues{{ProType::HP_Current, 0}, {ProType::HP_Max, 1000}});
    preview->myPros.Set(Owned(1002), ProValues{{ProType::HP_Current, 300}, {ProType::HP_Max, 1200}});
    Show();
    // One shared material serves for grey, so comparing references is enough to tell whether an
    // image is greyed.
    const Ref<Material> grey = UIEffectMgr::singleton()->GrayMaterial();
    const auto bar = [](const std::string& head) { return At<Slider>(head + "/hpSlider")->value(); };
    EXPECT_FLOAT_EQ(bar("s0"), 0);
    EXPECT_EQ(At<Image>("s0/headIcon")->material(), grey);
    EXPECT_FLOAT_EQ(bar("s1"), 0.25f);
    // 300 of 1200 gives a quarter. Only a hero with nothing left is greyed, not one who is merely
    // hurt.
    EXPECT_NE(At<Image>("s1/headIcon")->material(), grey);
    EXPECT_FLOAT_EQ(bar("s3"), 1); // no values in this mode: full

    const auto heads = NodeAt("MonstersTeamRoot")->GetAllBelow<BattlePreviewMonsterHeadUI>();
    EXPECT_EQ(heads[0]->node()->Find("head")->Get<Image>()->material(), grey);
    EXPECT_FLOAT_EQ(heads[1]->node()->Find("hp")->Get<Slider>()->value(), 0.25f);
    // Index 2 is the first monster of the second wave, since the heads run on through the waves.
    EXPECT_FLOAT_EQ(heads[2]->node()->Find("hp")->Get<Slider>()->value(), 1); // not kept by the mode
    Screenshot("PreviewWarUI-hp");
}

TEST_F(PreviewWarUITest, TappingAMonsterShowsItsDetailsAndStrategyBesideIt) {
    EnterGame();
    OpenPve(TwoWaveStage);
    Settle();
    TapMonster(1);
    ASSERT_TRUE(IsOpen(MonterMessageName));
    EXPECT_EQ(TextOf("MonterMessageUI/monsterName"), "Bog Warden");
    EXPECT_EQ(TextOf("MonterMessageUI/skillMsgTxt"), "Break its guard before it raises the mist.");
    EXPECT_TRUE(IsShown("MonterMessageUI/BossTipRoot"));
    const float textHeight = At<Label>("MonterMessageUI/skillMsgTxt")->preferredHeight();
    // The background grows with the strategy text: its height is that of the text plus a fixed 260
    // for the rest.
    EXPECT_FLOAT_EQ(NodeAt("MonterMessageUI/bg1")->size().y, textHeight + 260);
    Screenshot("MonterMessageUI");
    // A tap on the window's own background must not close it; the tap near the screen's corner,
    // outside it, does.
    Tap("MonterMessageUI/bg1");
    Settle();
    EXPECT_TRUE(IsOpen(MonterMessageName));
    TapAt({20, 20});
    Settle();
    EXPECT_FALSE(IsOpen(MonterMessageName));

    // One without a strategy shows none.
    TapMonster(0);
    EXPECT_EQ(TextOf("MonterMessageUI/monsterName"), "Fen Lurker");
    // Checked after a monster that has a strategy, so a root left shown from the earlier opening
    // would be noticed.
    EXPECT_FALSE(IsShown("MonterMessageUI/BossTipRoot"));
    // Back closes only the details on top and leaves the preview below open.
    PressBack();
    Settle();
    EXPECT_FALSE(IsOpen(MonterMessageName));
    EXPECT_TRUE(IsOpen(BattlePreviewName));
}

// The first stage's monsters are ordinary ones of level 1: the player is shown the level that their row of attributes
// gives for display.
TEST_F(PreviewWarUITest, AMonsterShowsTheLevelThatItsAttributesName) {
    EnterGame();
    // Called for its loading alone, as the result is dropped: the attribute row changed next has
    // to be in the table first.
    GetPlayerLogic<replay::IBattleClientLogic>()->GetStageMonsters(OneWaveStage, -1); // the tables it loads on demand
    // 41 is far from the monster's real level of 1, so the texts below show which of the two the
    // head and the details use.
    battle::monster_attr_Table::singleton()->GetItemByID(1)->lvl_display = 41;
    OpenPve(OneWaveStage);
    Settle();
    const auto heads = NodeAt("MonstersTeamRoot")->GetAllBelow<BattlePreviewMonsterHeadUI>();
    EXPECT_EQ(heads[0]->node()->Find("levelRoot/level")->Get<Label>()->text(), "41");
    TapMonster(0);
    EXPECT_EQ(TextOf("MonterMessageUI/levelTxt"), "41");
}

} // namespace
} // namespace game::team
