#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/stage/fighters/RoleSimple.h"
#include "battle/team/api/Windows.h"
#include "economy/reward/api/Windows.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/mail/Remote.h"
#include "shell/player/Player.h"
#include "social/guild/Tables.h"
#include "social/guild/ui/boss/BossWidgets.h"
#include "social/guild/ui/boss/UnionPersonBattleBossUI.h"
#include "standin/mail/MailAnswers.h"
#include "tables/TableMgr.h"
#include "tables/rows/calendar/Refresh_Table.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/guild/GuildUITest.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessgeBoxRequest.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/Window.h"

#include <algorithm>

namespace game::guild {
namespace {

using testing::ElementsAre;

class GuildBossTest : public GuildUITest {
protected:
    /// An Elite of SilverOaks, in front of the bosses.
    void OpenBosses() {
        answers->JoinAtStart("SilverOaks", P::Elite);
        EnterGame();
        OpenGuild();
        OpenBy("UnionUI/Boss", UnionPersonBattleBossUIName);
        Step(10);
    }
    static Ref<UnionPersonBattleBossUI> Window() { return At<UnionPersonBattleBossUI>("UnionPersonBattleBossUI"); }
    static int BoxShown() {
        const Ref<MessgeBoxRequest>& box = MessageBoxMgr::singleton()->GetCurMessageBox();
        return box ? box->GetResID() : 0;
    }
    /// The day's star's mails, in the order they came.
    List<Ref<mail::SendClientMail>> StarMails() const {
        List<Ref<mail::SendClientMail>> found;
        for (const auto& [guid, mail] : server.Get<standin::MailAnswers>()->mails)
            if (mail->data->title.str() == "Star of the day")
                found.Add(mail);
        return found;
    }
    /// Taps the boss's model, in the slot of that boss type.
    void OpenPreview(int type) {
        Tap(Format("boss{0}/hit", type));
        StepUntil([] { return IsOpen(team::BattlePreviewName); });
        Settle();
        Step(10);
    }
};

TEST_F(GuildBossTest, TheBossesShowThePlayersLevelsAndTheDaysStar) {
    OpenBosses();
    for (const char* slot : {"bosses/boss1", "bosses/boss2"})
        EXPECT_TRUE(NodeAt(slot)->GetBelow<stage::RoleSimple>(Search::All)) << slot;
    Screenshot("UnionPersonBattleBossUI");
    EXPECT_EQ(TextOf("boss1/level"), "Level 1");
    EXPECT_EQ(TextOf("boss1/damage"), "0");
    EXPECT_EQ(TextOf("boss2/level"), "Level 1");
    EXPECT_EQ(TextOf("boss2/damage"), "50");
    EXPECT_FALSE(IsShown("boss1/fought"));
    EXPECT_EQ(TextOf("UnionPersonBattleBossUI/levels"), "1/3");
    EXPECT_EQ(TextOf("UnionPersonBattleBossUI/total"), "50");
    EXPECT_FLOAT_EQ(At<Slider>("UnionPersonBattleBossUI/bar")->value(), 0.5f);
    EXPECT_TRUE(IsShown("UnionPersonBattleBossUI/star"));
    EXPECT_FALSE(IsShown("UnionPersonBattleBossUI/noStar"));
    // The panel names the star once, on the star's plate under its heading.
    const std::vector<std::string> starTexts = TextsOf("UnionPersonBattleBossUI/Star");
    EXPECT_EQ(std::count(starTexts.begin(), starTexts.end(), "Briar"), 1) << testing::PrintToString(starTexts);
    EXPECT_THAT(starTexts, testing::Contains("Star of the day"));
    EXPECT_EQ(TextOf("UnionPersonBattleBossUI/starHead/textName"), "Briar");
    EXPECT_EQ(TextOf("UnionPersonBattleBossUI/starDamage"), "520");

    EXPECT_FALSE(At<AButton>("UnionPersonBattleBossUI/Ranking")->ShowEnable());
    Tap("UnionPersonBattleBossUI/Ranking");
    EXPECT_THAT(Tips(), ElementsAre("That is on its way."));

    Tap("LevelRewards");
    Step(3);
    EXPECT_TRUE(IsShown("UnionPersonBattleBossUI/levelRewards"));
    EXPECT_FALSE(Rows("UnionPersonBattleBossUI/levelRewardGrids").IsEmpty());

    Tap("UnionPersonBattleBossUI/StarDetails");
    StepUntil([] { return IsOpen(UnionStarOfKillTipUIName); });
    Settle();
    Step(3);
    Screenshot("UnionStarOfKillTipUI");
    EXPECT_EQ(TextOf("UnionStarOfKillTip/name"), "Briar");
    EXPECT_EQ(TextOf("UnionStarOfKillTip/damage"), "520");
}

// The page keeps the star that it found when it was built; its star's details look for the star again, and after the
// reset has cleared the day's records there is none, so the details close. Opened again, the page has the new day's.
TEST_F(GuildBossTest, OverMidnightTheStarsDetailsFindNoStar) {
    clock.Set({2024, 3, 10, 23, 59, 50});
    OpenBosses();
    SetClock({2024, 3, 11, 0, 0, 1});
    Settle();
    Step(2);
    ASSERT_FALSE(Logic()->selfUnion->GetMaxDamageMember()) << "the reset has cleared the day's records";
    EXPECT_EQ(TextOf("UnionPersonBattleBossUI/starHead/textName"), "Briar");
    EXPECT_EQ(TextOf("UnionPersonBattleBossUI/starDamage"), "520");
    Tap("UnionPersonBattleBossUI/StarDetails");
    Settle();
    Step(5);
    EXPECT_FALSE(IsOpen(UnionStarOfKillTipUIName));
    UIMgr::singleton()->Close(UnionPersonBattleBossUIName);
    Step(2);

    OpenBy("UnionUI/Boss", UnionPersonBattleBossUIName);
    Step(10);
    EXPECT_TRUE(IsShown("UnionPersonBattleBossUI/noStar"));
    EXPECT_FALSE(IsShown("UnionPersonBattleBossUI/StarDetails"));
}

// The level rewards are those of the level of the player's total when they are asked for: after the reset has cleared
// the day's records, the first level's, while the bar still shows the level that the page was built with.
TEST_F(GuildBossTest, OverMidnightTheLevelRewardsAreThoseOfTheTotalWhenAsked) {
    clock.Set({2024, 3, 10, 23, 59, 50});
    answers->JoinAtStart("SilverOaks", P::Elite);
    EnterGame();
    OpenGuild();
    const auto levelRewards = [this] {
        Tap("LevelRewards");
        Step(3);
        const std::vector<std::string> grids = TextsOf("UnionPersonBattleBossUI/levelRewardGrids");
        Window()->HideNowLevelReward();
        return grids;
    };
    OpenBy("UnionUI/Boss", UnionPersonBattleBossUIName);
    Step(10);
    const std::vector<std::string> levelOne = levelRewards();
    UIMgr::singleton()->Close(UnionPersonBattleBossUIName);
    Step(2);
    Logic()->selfUnion->GetBossData(Player::Me()->guid(), 2)->MaxDamage = 150; // level 2 of 3
    OpenBy("UnionUI/Boss", UnionPersonBattleBossUIName);
    Step(10);
    ASSERT_EQ(TextOf("UnionPersonBattleBossUI/levels"), "2/3");
    const std::vector<std::string> levelTwo = levelRewards();
    ASSERT_FALSE(levelTwo.empty());
    ASSERT_NE(levelTwo, levelOne);

    SetClock({2024, 3, 11, 0, 0, 1});
    Settle();
    Step(2);
    ASSERT_EQ(Logic()->selfUnion->GetBossData(Player::Me()->guid(), 2)->MaxDamage, 0) << "the reset has come";
    EXPECT_EQ(TextOf("UnionPersonBattleBossUI/levels"), "2/3");
    EXPECT_EQ(levelRewards(), levelOne);
}

// The window is not a full-screen one, so the guild's home is drawn under it: its backdrop hides that and keeps the
// pointer from it, and the bosses' models are drawn by the window's own camera, after its canvas.
TEST_F(GuildBossTest, TheBossWindowHidesTheGuildsHome) {
    OpenBosses();
    EXPECT_TRUE(IsShown("UnionUI/Boss"));
    EXPECT_FALSE(CanTap("UnionUI/Boss"));

    const Ref<Camera> canvasCamera = Window()->canvas()->camera();
    const Ref<Node> model = NodeAt("bosses/boss1")->GetBelow<stage::RoleSimple>(Search::All)->node();
    List<Ref<Camera>> drawing;
    for (const Ref<Camera>& camera : Engine::Current().cameras())
        if (camera->Sees(model->layer()))
            drawing.Add(camera);
    ASSERT_EQ(drawing.Count(), 1);
    EXPECT_EQ(drawing[0]->node()->parent(), Window()->node());
    EXPECT_GT(drawing[0]->depth(), canvasCamera->depth());
}

TEST_F(GuildBossTest, TheRulesListTheRewardsAndTheDailyReset) {
    OpenBosses();
    const Ref<Refresh_TableItem> reset = TableMgr::singleton()->_Refresh_Table->GetItemByID(1);
    reset->hour = 5;
    reset->minute = 0;
    reset->second = 30;
    const List<Ref<Node>> sections = Window()->CreateRegularRoot();
    ASSERT_EQ(sections.Count(), 2);
    const auto labels = [](const Ref<Node>& section, const std::string& name) {
        std::vector<std::string> texts;
        const std::function<void(const Ref<Node>&)> walk = [&](const Ref<Node>& node) {
            for (const Ref<Node>& child : node->children()) {
                if (child->name() == name)
                    texts.push_back(child->GetBelow<Label>()->text());
                walk(child);
            }
        };
        walk(section);
        return texts;
    };
    EXPECT_THAT(labels(sections[0], "title"), ElementsAre("Damage rewards"));
    EXPECT_THAT(labels(sections[0], "time"),
                ElementsAre("Rewards for your total damage. Damage starts over daily at 05:00:30."));
    EXPECT_THAT(labels(sections[0], "damage"), ElementsAre("100", "200", "300"));
    EXPECT_THAT(labels(sections[1], "title"), ElementsAre("Star of the day"));
    EXPECT_EQ(UnionPersonBattleBossUI::CreateTimeStr(12), "12");
    EXPECT_EQ(UnionPersonBattleBossUI::CreateTimeStr(0), "00");
    for (const Ref<Node>& section : sections)
        section->Destroy();
}

TEST_F(GuildBossTest, AFightShowsTheReplayThenTheGainOnTheBossWindow) {
    OpenBosses();
    OpenPreview(1);
    Screenshot("BattlePreview.guildBoss");
    const Ref<team::BattlePreviewLogic> preview = Window()->previewLogic;
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->attackerTeam, team::TeamMapType::UnionPersonBattle);
    EXPECT_EQ(preview->stageID, UnionMonster_Table::singleton()->GetItem(1, 1)->stage_id);
    EXPECT_FALSE(IsShown("PreviewWarUI/FightEdditionTxt"));
    Tap("PreviewWarUI/FightBtn");
    // Should the guild-boss team have room for more heroes: fight as it stands.
    if (BoxShown())
        Tap("MessageBox/Cancel");
    Settle();
    EXPECT_THAT(gate.CallsOf(IUnionServer::StartPersonBattleUnionBoss), ElementsAre(std::tuple{1}));
    // The damage is the fight's, which passes the two lower levels of the 600 they take.
    const Ref<battle::PlaceFightData> record =
        Player::Me()->GetPlayerLogic<replay::IBattleClientLogic>()->placeFightData();
    ASSERT_TRUE(record);
    const auto damage = static_cast<int64_t>(record->GetCampAllDamage(1));
    ASSERT_GE(damage + 50, 600);
    ASSERT_LT(damage + 50, 1000000) << "shown as a plain number";
    // Frame by frame, so as to see the bar run from its first frame.
    for (int i = 0; i < 12000 && !IsShown("UnionBattleVictroy/levels"); ++i)
        Step(1);
    ASSERT_TRUE(IsOpen(UnionBattleVictroyName));
    std::vector<std::string> shown;
    for (int i = 0; i < 300 && (shown.empty() || shown.back() != "3/3"); ++i) {
        const std::string now = TextOf("UnionBattleVictroy/levels");
        if (shown.empty() || shown.back() != now)
            shown.push_back(now);
        Step(1);
    }
    EXPECT_THAT(shown, ElementsAre("1/3", "2/3", "3/3"));
    EXPECT_EQ(TextOf("UnionBattleVictroy/damage"), std::to_string(damage + 50));
    Screenshot("UnionBattleVictroy");

    Tap("UnionBattleVictroy/Close");
    StepUntil([] { return IsShown("boss1/level"); });
    EXPECT_TRUE(IsOpen(UnionMainUIName));
    EXPECT_EQ(TextOf("boss1/damage"), std::to_string(damage));
    StepSeconds(3);
    EXPECT_EQ(TextOf("UnionPersonBattleBossUI/levels"), "3/3");
    EXPECT_EQ(TextOf("UnionPersonBattleBossUI/total"), std::to_string(damage + 50));
    EXPECT_FLOAT_EQ(At<Slider>("UnionPersonBattleBossUI/bar")->value(), 1) << "the last level, full";
    StepUntil([] { return IsOpen(reward::RewardUIName); });
    Settle();
    Screenshot("UnionPersonBattleBossUI.afterFight");
    // All three levels were passed, the top one as the total reached their sum: their personal rewards, summed, in one
    // pop-up.
    EXPECT_THAT(Logic()->uiData->LevelRewrads, ElementsAre(1, 2, 3));
    EXPECT_THAT(TextsOf("RewardUI/count"), ElementsAre("600", "15000", "2"));
    Tap("RewardUI/Close");
    StepSeconds(2);
    EXPECT_FALSE(IsOpen(reward::RewardUIName));
    EXPECT_EQ(TextOf("boss1/level"), "Level 2");
}

TEST_F(GuildBossTest, AFightPaysTheRewardsOfTheLevelsItPassedAndNothingElse) {
    OpenBosses();
    Ledger ledger(*this);
    OpenPreview(1);
    Tap("PreviewWarUI/FightBtn");
    if (BoxShown())
        Tap("MessageBox/Cancel");
    Settle();
    for (int i = 0; i < 12 && !IsOpen(UnionBattleVictroyName); ++i)
        StepSeconds(10);
    ASSERT_TRUE(IsOpen(UnionBattleVictroyName));
    StepSeconds(5);
    Tap("UnionBattleVictroy/Close");
    StepUntil([] { return IsOpen(reward::RewardUIName); });
    Settle();
    const Ledger::Changes levels = Ledger::Shown("RewardUI/GridTarget");
    ASSERT_FALSE(levels.empty());
    ledger.ExpectChanged(levels);
    ledger.ExpectSameAfterRelogin();
}

// A level's reward row holding a reward of no type: the fight is answered, the boss records are the stand-in's at both
// ends, and every level pays what it holds but that reward, which one line names.
TEST_F(GuildBossTest, AFightPaysItsLevelsPastARewardOfNoType) {
    SetTable("reward", SampleWith("reward", {{4102, {{"r2", "999"}}}}));
    OpenBosses();
    Ledger ledger(*this);
    OpenPreview(1);
    Tap("PreviewWarUI/FightBtn");
    if (BoxShown())
        Tap("MessageBox/Cancel");
    Settle();
    ASSERT_TRUE(Logic()->uiData);
    EXPECT_THAT(Logic()->uiData->LevelRewrads, ElementsAre(1, 2, 3));
    const Guid me = Player::Me()->baseInfo()->guid;
    Ref<UnionPersonBattleBossData> kept;
    for (const Ref<UnionMemberData>& member : answers->OwnGuild()->members)
        if (member->plyNetID.guid == me)
            kept = member->PersonBattleBossData->GetBossDataByBossType(1);
    const Ref<UnionPersonBattleBossData> shown = Logic()->selfUnion->GetBossData(me, 1);
    ASSERT_TRUE(kept && shown);
    EXPECT_EQ(shown->BossLevel, kept->BossLevel);
    EXPECT_EQ(shown->MaxDamage, kept->MaxDamage);
    // The three levels' rows less the 10000 gold of the second's bad reward.
    ledger.ExpectChanged({{"UnionMedal", 600}, {"Gold", 5000}, {"Item_Normal 2001", 2}});
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("reward 4102 r2: no reward type 999")));
    ledger.ExpectSameAfterRelogin();
}

TEST_F(GuildBossTest, AfterAFightTheWindowShowsTheFightsRecords) {
    answers->JoinAtStart("SilverOaks", P::Elite);
    EnterGame();
    const auto data = New<UnionPersonBattleUIData>();
    data->IsJump = true;
    data->oriBattleBoss = New<UnionPersonBattleBossData>();
    data->oriBattleBoss->type = 1;
    data->oriSumDamage = 50;
    data->afterBattleBoss = New<UnionPersonBattleData>();
    const auto after = New<UnionPersonBattleBossData>();
    after->type = 1;
    after->BossLevel = 3;
    after->MaxDamage = 700;
    data->afterBattleBoss->AllBossBattleData.Add(1, after);
    const Ref<View> view = Await(UIMgr::singleton()->OpenAsync(UnionPersonBattleBossUIName, data));
    ASSERT_TRUE(view);
    Step(3);
    EXPECT_EQ(TextOf("boss1/level"), "Level 3");
    EXPECT_EQ(TextOf("boss1/damage"), "700");
    EXPECT_EQ(TextOf("boss2/level"), "Level 1");
    EXPECT_EQ(TextOf("boss2/damage"), "0");
}

TEST_F(GuildBossTest, ABossFoughtTodaySaysSoBeforeTheFight) {
    OpenBosses();
    OpenPreview(2);
    EXPECT_TRUE(IsShown("PreviewWarUI/FightEdditionTxt"));
    EXPECT_EQ(TextOf("PreviewWarUI/FightEdditionTxt"), "You fought this boss today: only a higher damage counts.");
}

// At the boss's reset the day's star is mailed the star reward that the star's details show: the player, alone in a
// guild of his own with 50, at level 1; the mail pays what it holds, and the reset has cleared the records after it.
TEST_F(GuildBossTest, TheDaysStarIsMailedTheRewardThatItsDetailsShow) {
    clock.Set({2024, 3, 10, 23, 58, 0});
    EnterGame();
    SetDiamonds(300);
    FoundLanterns();
    OpenGuild();
    OpenBy("UnionUI/Boss", UnionPersonBattleBossUIName);
    Tap("UnionPersonBattleBossUI/StarDetails");
    StepUntil([] { return IsOpen(UnionStarOfKillTipUIName); });
    Settle();
    Step(3);
    ASSERT_EQ(TextOf("UnionStarOfKillTip/damage"), "50");
    const Ledger::Changes shown = Ledger::Shown("UnionStarOfKillTip/rewards");
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(StarMails().IsEmpty());

    SetClock({2024, 3, 11, 0, 0, 1});
    Settle();
    const List<Ref<mail::SendClientMail>> mailed = StarMails();
    ASSERT_EQ(mailed.Count(), 1);
    EXPECT_EQ(Ledger::Of(*mailed[0]->data->mRewards), shown);
    EXPECT_FALSE(Logic()->selfUnion->GetMaxDamageMember());
    Ledger ledger(*this);
    EXPECT_EQ(Await<int>(Player::Me()->SendR(mail::IMailServer::GetEmailReward, mailed[0]->guid)), 0);
    ledger.ExpectChanged(shown);
    ledger.ExpectSameAfterRelogin();
    SetClock({2024, 3, 12, 0, 0, 1});
    Settle();
    EXPECT_EQ(StarMails().Count(), 1) << "a day without damage has no star";
}

// Briar is SilverOaks' star: the player, with 50, is mailed nothing.
TEST_F(GuildBossTest, OnlyTheStarIsMailed) {
    clock.Set({2024, 3, 10, 23, 58, 0});
    answers->JoinAtStart("SilverOaks", P::Elite);
    EnterGame();
    SetClock({2024, 3, 11, 0, 0, 1});
    Settle();
    EXPECT_TRUE(StarMails().IsEmpty());
}

TEST_F(GuildBossTest, WithoutAGuildTheBossWindowCloses) {
    EnterGame();
    UIMgr::singleton()->OpenAsync(UnionPersonBattleBossUIName, New<UnionPersonBattleUIData>());
    Step(5);
    EXPECT_FALSE(IsOpen(UnionPersonBattleBossUIName));
}

} // namespace
} // namespace game::guild
