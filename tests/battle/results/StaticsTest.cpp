/*
 * Checks the windows that show a finished fight's statistics and the battle rules, and the helpers
 * that turn damage into whole percentages. The statistics tests write a record by hand, open the
 * window on it through the client logic, step the game and then read texts, colours and rectangles
 * back from nodes found by path. Record has to run before Hero and Stat, since they write into the
 * statistics entry that it adds under key 1. The rule window needs no record and is opened by name
 * through UIMgr.
 */
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/replay/api/Windows.h"
#include "battle/results/BattleRuleUI.h"
#include "battle/results/BattleStaticsUI.h"
#include "battle/results/StaticsShares.h"
#include "battle/rules/tables/GuideBattleTables.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/device/Device.h"
#include "engine/render/VideoSurface.h"
#include "records/battle/record/FightStatsData.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/battle/record/PlaceRoleData.h"
#include "tests/shell/support/GameTest.h"
#include "ui/widgets/lists/PageList.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::results {

using battle::Stats;
using testing::ElementsAre;

// The last lane gets 100 less the others, so the shares add up whatever the rounding did. For 25,
// 12.5 and 62.5 the middle lane is a true half and goes to the even 12, which leaves 100 - 25 - 12
// = 63.
TEST(LaneSharesTest, RoundHalvesToEvenAndLetTheLastLaneTakeTheRest) {
    const struct {
        List<double> lanes;
        List<int> shares;
    } cases[] = {
        {{50, 30, 20}, {50, 30, 20}},     {{1, 1, 1}, {33, 33, 34}}, {{2, 3, 0}, {40, 60, 0}},
        {{25, 12.5, 62.5}, {25, 12, 63}}, {{0, 0, 0}, {0, 0, 0}},
    };
    // With three zeros there is no total to divide by, and the last lane gets 0 too, not the 100
    // that the subtraction would leave.
    for (const auto& c : cases)
        EXPECT_EQ(LaneShares(c.lanes), c.shares);
    // A hero's share is cut and not rounded, as 10.9 would otherwise give 11. The lost fractions
    // are what the lane's last hero with damage makes up for.
    EXPECT_EQ(HeroShare(10.9, 100), 10);
    // A total of 0 gives 0 and no division.
    EXPECT_EQ(HeroShare(5, 0), 0);
    // 0.125 is exact in binary, so this is a real 12.5 and not a neighbour of it.
    EXPECT_EQ(Percent(0.125f), 12);
}

/// The statistics and rule windows over a record that the test writes.
class StaticsTest : public GameTest {
protected:
    // Of the sample content.
    static constexpr int Brann = 1001, Isolt = 1002, Wren = 1003;

    // A won fight with the given number of half rounds, keyed from 1. The window shows them in
    // whole rounds with an odd one rounded up, so 19 and 20 both read as 10.
    static Ref<battle::PlaceFightData> Record(int halfRounds) {
        const auto record = New<battle::PlaceFightData>();
        record->winCamp = battle::FightResult::Victory;
        for (int i = 1; i <= halfRounds; ++i)
            record->fightDatas.Add(i, {});
        record->fightStatsDatas.Add(1, New<battle::FightStatsData>());
        return record;
    }

    // Adds a hero of camp 1 and its two damage figures. hpLeft is a fraction of the 1000 maximum,
    // so 0 is a hero that ended the fight with no health.
    static void Hero(const Ref<battle::PlaceFightData>& record, int slot, int cardId, double damage, double taken,
                     double hpLeft = 1) {
        const auto role = New<battle::PlaceRoleData>();
        role->id = slot;
        role->camp = 1;
        role->cardId = cardId;
        role->rarity = 3;
        role->endMaxHp = 1000;
        role->endNowHp = 1000 * hpLeft;
        record->roles.Add(role);
        Stat(record, slot, Stats::Damage, damage);
        Stat(record, slot, Stats::BeDamage, taken);
    }

    // Makes the slot's statistics on first use. No role is needed for that, so a test can give
    // numbers to a slot without a hero.
    static void Stat(const Ref<battle::PlaceFightData>& record, int slot, Stats stat, double value) {
        auto& roles = record->fightStatsDatas.Get(1)->roleStatsDatas;
        if (!roles.ContainsKey(slot))
            roles.Add(slot, New<battle::RoleStatsData>());
        roles.Get(slot)->datas.Set(stat, value);
    }

    Ref<BattleStaticsUI> Open(const Ref<battle::PlaceFightData>& record) {
        GetPlayerLogic<replay::IBattleClientLogic>()->ShowBattleStaticsUI(record);
        // The view is looked up again until UIMgr has it, so that the caller can use the result at
        // once.
        StepUntil([] { return !UIMgr::singleton()->FindView<BattleStaticsUI>(replay::BattleStaticsUIName).IsNull(); });
        return UIMgr::singleton()->FindView<BattleStaticsUI>(replay::BattleStaticsUIName);
    }
};

// 21.8 % rounds to 22 for the lane, while each 10.9 % is cut to 10. The second hero is the last
// with damage and gets 22 - 10 = 12. The third did none and stays at 0, though it stands last.
TEST_F(StaticsTest, TheLastHeroWithDamageMakesItsLaneAddUp) {
    EnterGame();
    const auto record = Record(19);
    // Lane 1 has 218 of 1000: 22 %. Its heroes have 10.9 %, 10.9 % and nothing.
    Hero(record, 1, Brann, 109, 300);
    Hero(record, 4, Isolt, 109, 0, 0);
    Hero(record, 7, Wren, 0, 100);
    // Slots 2 and 3 bring the total to 109 + 109 + 500 + 282 = 1000 and stand in other lanes.
    Stat(record, 2, Stats::Damage, 500);
    Stat(record, 3, Stats::Damage, 282);
    const Ref<BattleStaticsUI> statics = Open(record);
    StepSeconds(1.2);

    EXPECT_EQ(TextOf("BattleStaticsUI/rounds"), "10");
    EXPECT_THAT(TextsOf("BattleStaticsUI/hurtText1"), ElementsAre("22%"));
    const auto heroes = TextsOf("BattleStaticsUI/lanes/hurtText");
    // Fatal, because the iterator range below would run past the end of a shorter list.
    ASSERT_GE(heroes.size(), 3u);
    EXPECT_THAT(std::vector(heroes.begin(), heroes.begin() + 3), ElementsAre("10%", "12%", "0%"));
    Screenshot("lanes");

    statics->ChangePage();
    StepSeconds(2.5); // the page's fade, then its rows one after another
    Screenshot("table");
    // The nine columns stay inside the frame, each under its hero's head, and every row shows whole once in.
    const Rect frame = ScreenRectOf(*NodeAt("BattleStaticsUI/dialog/frame"));
    const List<Ref<Node>> heads = NodeAt("BattleStaticsUI/heads")->children();
    for (const Ref<Node>& row : NodeAt("BattleStaticsUI/rows")->children()) {
        // Opacity multiplies up the tree: a row at 1 below a group at 0.5 would give 0.5. One fade
        // still under way anywhere above the row therefore fails the check.
        float alpha = 1;
        for (Ref<Node> at = row; at; at = at->parent())
            if (const Ref<CanvasGroup> group = at->Get<CanvasGroup>())
                alpha *= group->alpha();
        EXPECT_FLOAT_EQ(alpha, 1);
        const auto& values = row->Get<BattleDataItem>()->numTxts();
        ASSERT_EQ(values.Count(), 9);
        for (int k = 0; k < values.Count(); ++k) {
            const Rect value = ScreenRectOf(*values[k]->node());
            EXPECT_GE(value.min().x, frame.min().x) << k;
            EXPECT_LE(value.max().x, frame.max().x) << k;
            // Columns without a head are checked against the frame alone.
            if (heads.HasIndex(k))
                EXPECT_NEAR(value.center().x, ScreenRectOf(*heads[k]).center().x, 2) << k;
        }
    }
}

// Of 0, 5, 5 and 3 both fives are marked, so a tie has no single winner.
TEST_F(StaticsTest, RowsMarkEveryLargestValueAndRoundsCountWaves) {
    EnterGame();
    const auto record = Record(20);
    Hero(record, 1, Brann, 0, 0);
    Stat(record, 2, Stats::Ult, 5);
    Stat(record, 3, Stats::Ult, 5);
    Stat(record, 4, Stats::Ult, 3);
    const Ref<BattleStaticsUI> statics = Open(record);
    EXPECT_EQ(TextOf("BattleStaticsUI/rounds"), "10");
    statics->ChangePage();
    Step();

    const auto rows = NodeAt("BattleStaticsUI/rows")->children();
    ASSERT_EQ(rows.Count(), 15);
    // The third row is the ultimates.
    const auto& ult = rows[2]->Get<BattleDataItem>()->numTxts();
    // Values count from 0 and slots from 1, so ult[1] is slot 2.
    EXPECT_EQ(ult[0]->text(), "0");
    EXPECT_EQ(ult[1]->text(), "5");
    EXPECT_EQ(ult[1]->color(), Color::Red);
    EXPECT_EQ(ult[2]->color(), Color::Red);
    EXPECT_NE(ult[3]->color(), Color::Red);
    EXPECT_NE(ult[0]->color(), Color::Red);
    // A row of zeros marks nothing.
    for (const Ref<Label>& zero : rows[0]->Get<BattleDataItem>()->numTxts())
        EXPECT_NE(zero->color(), Color::Red);

    // Without statistics the window only keeps the record.
    const auto bare = New<battle::PlaceFightData>();
    // The new record has no statistics entry, and the fifteen rows built from the earlier one have
    // to stay.
    statics->SetData(bare);
    EXPECT_EQ(statics->placeFightData(), bare);
    EXPECT_EQ(NodeAt("BattleStaticsUI/rows")->childCount(), 15);
}

TEST_F(StaticsTest, TheRuleWindowJumpsToATipsPageAlone) {
    EnterGame();
    const auto window = As<BattleRuleUI>(UIMgr::singleton()->Open(replay::BattleRuleUIName));
    ASSERT_TRUE(window);
    const auto& rows = battle::GuideBattle_Table::singleton()->sortItems;
    ASSERT_GE(rows.Count(), 2);
    window->JumpItem(rows[1]);
    Step(3);

    EXPECT_EQ(window->pageList()->nowPage(), 3);
    // After the jump no button below btnRoot can be pressed.
    for (const Ref<Button>& button : window->btnRoot()->GetAllBelow<Button>(Search::All))
        EXPECT_FALSE(button->interactable());
    // Compared with the table's text, so a new wording needs no change here.
    EXPECT_EQ(TextsOf("BattleRuleUI/text")[1], battle::GuideBattle_s_Table::Find(rows[1]->id)->des);
    Screenshot("rules");
}

TEST_F(StaticsTest, ARulePagePlaysTheFilmThatItsRowNamesInItsImage) {
    EnterGame();
    const auto window = As<BattleRuleUI>(UIMgr::singleton()->Open(replay::BattleRuleUIName));
    ASSERT_TRUE(window);
    const auto& rows = battle::GuideBattle_Table::singleton()->sortItems;
    ASSERT_EQ(rows[0]->mp4Name, "Video/en/BattleOrder.mp4") << "the row's language folder is the configured one";
    window->JumpItem(rows[0]);
    const List<Ref<VideoSurface>> films = window->node()->GetAllBelow<VideoSurface>(Search::All);
    // One surface for each of the two pages used below.
    ASSERT_EQ(films.Count(), 2);
    const Ref<VideoSurface>& film = films[0];
    // The count of pictures below starts from the first one, not from the opening of the window.
    StepUntil([&] { return film->frameIndex() > 0; });
    EXPECT_EQ(film->url, Device::Current().shippedFolder() + "/Video/en/BattleOrder.mp4");
    EXPECT_NEAR(film->length(), 2.0, 0.01);
    StepSeconds(1.45);
    // The wait above ends at about 1/12 s into the film. With 1.45 s more that is about 1.53 s,
    // and 1.53 * 12 = 18.4 gives picture 18, still short of the film's end at 2 s.
    EXPECT_EQ(film->frameIndex(), 18) << "twelve pictures a second";
    Screenshot("rule-film");

    // Each page's film is drawn into the page's own image, the second row's too once its page shows.
    const auto expectShown = [](const Ref<VideoSurface>& page) {
        const Ref<Texture> shown = page->node()->FindBelow("movie")->Get<RawImage>()->texture();
        // A fatal check leaves the lambda alone and not the test, which is enough to keep the
        // lines below from reading a null texture.
        ASSERT_TRUE(shown) << page->url;
        EXPECT_EQ(shown, page->target);
        EXPECT_EQ(shown->width, 480);
        EXPECT_EQ(shown->height, 270);
        EXPECT_GT(shown->version, 0u) << "a picture was drawn into it";
        EXPECT_EQ(shown->pixels[3], 255) << "opaque";
    };
    expectShown(films[0]);
    window->JumpItem(rows[1]);
    // The second film has drawn nothing to look at until its page shows and it has moved on by a
    // picture.
    StepUntil([&] { return films[1]->frameIndex() > 0; });
    EXPECT_EQ(films[1]->url, Device::Current().shippedFolder() + "/Video/en/SkillsEnergy.mp4");
    expectShown(films[1]);
    StepSeconds(1.2);
    Screenshot("rule-film-2");
    // The same page again at 4:3, for the layout on a narrower screen.
    backend.size = {1024, 768};
    Screenshot("rule-film-2-1024x768");
}

} // namespace game::results
