/*
 * Checks the figures, bars, buff grids and tips of the HUD against numbers that the tests set
 * themselves. Two plain tests call the calculations for the energy bar and for the place of a tip
 * directly; the others open a battle and write values to a fighter's controller or hand lists of
 * buffs to ShowBuffs. Changed values reach the screen with the next frame, so a step comes before
 * they are read. The buff tests use rows of their own on the HUD, and compare grids by identity to
 * see which are kept, pooled and handed out again.
 */
#include "battle/hud/BuffGrid.h"
#include "battle/hud/GridTips.h"
#include "battle/hud/MpBar.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/Values.h"
#include "battle/rules/fighter/BuffGroups.h"
#include "battle/rules/fighter/NewBuffData.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "tests/battle/hud/HudTest.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/progress/SpliteImg.h"

namespace game::hud {
namespace {

using battle::BuffActionData;
using battle::BuffSystemType;
using battle::NewBuffData;
using battle::ProType;

constexpr int TenThousands = 2, StartsInRounds = 3065;
constexpr int VigourName = 5, VigourTip = 6;

class HudPanelTest : public HudTest {
protected:
    // Each call makes a new definition, and that decides how buffs are grouped. Buffs share a grid
    // when they have the same definition or the same repeat id other than 0, so buffs made from
    // separate default definitions stay apart.
    static Ref<BuffActionData> Definition(BuffSystemType type = BuffSystemType::Battle, int repeat = 0) {
        const auto definition = New<BuffActionData>();
        definition->m_IsShowIcon = true;
        definition->m_NameID = VigourName;
        definition->m_DescID = VigourTip;
        definition->m_systemType = type;
        definition->m_RepeatID = repeat;
        return definition;
    }
    // Membership in one bad group is enough to make a buff a bad one, so the first group of the
    // set is marked. The set comes from the battle's tables through the singleton.
    static Ref<NewBuffData> Buff(const Ref<BuffActionData>& definition, bool bad = false) {
        const auto buff = New<NewBuffData>();
        buff->baseData = definition;
        if (bad)
            buff->groupStatus.SetKeyStatus(
                battle::GroupBit(battle::BattlePublic::singleton()->badBuffGroups.ToList()[0]), true);
        return buff;
    }
    /// An empty row of grids on the HUD, which its own refresh leaves alone.
    static Ref<Node> Row(const char* name) {
        const Ref<Node> row = Node::Create(name, hud()->node());
        row->SetSize({400, 48});
        return row;
    }
    // Keeps the order of the children, so an index in the result is the grid's position among the
    // grids of the row. Children without a grid are passed over.
    static List<Ref<BuffGrid>> GridsOf(const Ref<Node>& row) {
        List<Ref<BuffGrid>> grids;
        for (const Ref<Node>& child : row->children())
            if (const Ref<BuffGrid> grid = child->Get<BuffGrid>())
                grids.Add(grid);
        return grids;
    }
};

TEST(MpBarTest, MultiplesAboveTheFirstGoToTheLabel) {
    struct Case {
        double current, max;
        std::string multiple;
        double fill;
    };
    // The label counts the full bars beneath the one being drawn: 250 of 100 is "*2" with the bar
    // half full. An exact multiple is drawn as a full bar and not as an empty next one, so 200
    // gives "*1" and 300 gives "*2". A hair above the maximum, 100.05, is not yet a multiple, and
    // a maximum of 0 gives an empty bar.
    for (const Case& c : {Case{50, 100, "", 0.5}, Case{100.05, 100, "", 1.0005}, Case{200, 100, "*1", 1},
                          Case{250, 100, "*2", 0.5}, Case{300, 100, "*2", 1}, Case{40, 0, "", 0}}) {
        SCOPED_TRACE(c.current);
        const MpBarShow shown = MpBarOf(c.current, c.max);
        EXPECT_EQ(shown.multiple, c.multiple);
        EXPECT_NEAR(shown.fill, c.fill, 1e-9);
    }
}

TEST(TipPlaceTest, ATipGoesLeftAtTheRightEdgeAndAboveAtTheBottom) {
    // The frame's upper left corner normally sits at the grid's upper right one, 24 away each way.
    // At x = 500 it would reach 500 + 24 + 340 = 864, past the edge at 640, so it ends at the
    // grid's left side instead. At y = -300 its bottom would be at -276 - 120 = -396, below -360,
    // so it stands on the grid's upper edge.
    const Vector2 grid{48, 48}, frame{340, 120}, half{640, 360};
    EXPECT_EQ(TipPlace({0, 0}, grid, frame, half), (Vector2{24, 24}));
    EXPECT_EQ(TipPlace({500, 0}, grid, frame, half), (Vector2{500 - 24 - 340, 24}));
    EXPECT_EQ(TipPlace({0, -300}, grid, frame, half), (Vector2{24, -300 + 120 + 24}));
}

TEST_F(HudPanelTest, TheHeadDrawsSeparatorsAndTheMultipleOfItsMp) {
    EnterBattle();
    StepSeconds(0.5);
    const Ref<BattleHead> head = HeadOf(1, 1);
    const Ref<SpliteImg> separators = head->node()->Get<SpliteImg>();
    // With 100 to a part, the maximum of 300 set below makes three parts and so needs two lines,
    // at one and two thirds of the width.
    separators->m_oneValue = 100;
    const Ref<replay::PlaceRoleAIData> brann = ControllerAt(1, 1);
    brann->SetProValue(ProType::MP_Max, 300);
    brann->SetProValue(ProType::MP_Current, 900);
    Step();
    EXPECT_EQ(separators->NowMax(), 300);
    List<float> places;
    // Lines that are switched off stay in the list, so only active ones count.
    for (const Ref<Image>& line : separators->m_childs)
        if (line->node()->active())
            places.Add(line->node()->anchoredPosition().x);
    const float width = separators->m_parent->rect().width;
    ASSERT_EQ(places.Count(), 2);
    EXPECT_NEAR(places[0], width / 3 - 1, 0.01);
    EXPECT_NEAR(places[1], width * 2 / 3 - 1, 0.01);
    // 900 is exactly three times the maximum, so the bar is full and two more lie beneath it.
    EXPECT_EQ(head->mpMultiple()->text(), "*2");
    EXPECT_FLOAT_EQ(head->mpBar()->value(), 1);
}

TEST_F(HudPanelTest, AHeldHeadShowsThePanelInTenThousandsAndItsSkillTip) {
    EnterBattle();
    StepSeconds(0.5);
    const Ref<replay::PlaceRoleAIData> brann = ControllerAt(1, 1);
    // Whole ten thousands are shown and the rest is cut off, not rounded: 287654 becomes 28 and
    // 154321 becomes 15.
    brann->SetProValue(ProType::HP_Max, 287654);
    brann->SetProValue(ProType::HP_Current, 154321);
    Tap("BattleUI/my1/BattleHead");
    Step();
    EXPECT_TRUE(IsShown("BattleUI/panel"));
    EXPECT_EQ(hud()->chosen(), 1); // its key on the field
    EXPECT_EQ(TextOf("BattleUI/proValue1"), ClientText(TenThousands, 15) + "/" + ClientText(TenThousands, 28));
    EXPECT_EQ(TextOf("BattleUI/ultName"), "Bulwark");
    Screenshot("panel");

    Tap("BattleUI/ultIcon");
    Step(2);
    const Ref<SkillGridTip> tip = UIMgr::singleton()->FindView<SkillGridTip>(replay::SkillGridTipName);
    ASSERT_TRUE(tip);
    StepSeconds(1.1);
    EXPECT_EQ(tip->title()->text(), "Bulwark");
    EXPECT_FALSE(tip->description()->text().empty());
    Screenshot("skill-tip");
}

// The panel and the bars change only with their numbers: each change shows at once, a return to earlier numbers too.
TEST_F(HudPanelTest, TheHeldPanelAndTheBarsShowEachChangeOfTheNumbers) {
    EnterBattle();
    StepSeconds(0.5);
    const Ref<replay::PlaceRoleAIData> brann = ControllerAt(1, 1);
    Tap("BattleUI/my1/BattleHead");
    Step();
    // The panel shows energy in units of oneMp, so the values below are multiples of it: with mp
    // at 2 and a maximum of 4 units the text reads "2/4". The lower bound of 1 keeps the values
    // from all becoming 0.
    const double oneMp = std::max(battle::Place::Value::Get().oneMp, 1);
    struct Numbers {
        double hp, hpMax, mp, attack, assist;
    };
    // Each step up to the sixth changes a single number, so a panel that misses the change of just
    // one figure is caught. The seventh returns to the first, which would fail if the panel
    // compared with anything but the numbers it showed last.
    const Numbers steps[] = {
        {500, 900, 2, 120, 0}, {499, 900, 2, 120, 0}, {499, 998, 2, 120, 0}, {499, 998, 3, 120, 0},
        {499, 998, 3, 121, 0}, {499, 998, 3, 121, 7}, {500, 900, 2, 120, 0},
    };
    for (const Numbers& numbers : steps) {
        SCOPED_TRACE(Format("{0}/{1} hp, {2} mp, {3}+{4}", numbers.hp, numbers.hpMax, numbers.mp, numbers.attack,
                            numbers.assist));
        brann->SetProValue(ProType::HP_Max, numbers.hpMax);
        brann->SetProValue(ProType::HP_Current, numbers.hp);
        brann->SetProValue(ProType::MP_Max, 4 * oneMp);
        brann->SetProValue(ProType::MP_Current, numbers.mp * oneMp);
        brann->SetProValue(ProType::Attack, numbers.attack);
        brann->SetProValue(ProType::Attack_Assist_Current, numbers.assist);
        Step();
        // Below ten thousand the hit points are written out in full, unlike the figures in the
        // test before.
        EXPECT_EQ(TextOf("BattleUI/proValue1"), Format("{0}/{1}", numbers.hp, numbers.hpMax));
        EXPECT_EQ(TextOf("BattleUI/proValue2"), Format("{0}/4", numbers.mp));
        // Attack and its assist are shown as one sum: the sixth step reads as 121 + 7 = 128.
        EXPECT_EQ(TextOf("BattleUI/proValue3"),
                  battle::PlaceFightEnum::GetProValue(ProType::Attack, numbers.attack + numbers.assist));
        EXPECT_FLOAT_EQ(HeadOf(1, 1)->hpBar()->value(), static_cast<float>(numbers.hp / numbers.hpMax));
        EXPECT_FLOAT_EQ(HeadOf(1, 1)->mpBar()->value(), static_cast<float>(numbers.mp / 4));
    }
}

TEST_F(HudPanelTest, TheHpInTenThousandsFitsItsColumnLeftOfTheEnergy) {
    EnterBattle();
    StepSeconds(0.5);
    const Ref<replay::PlaceRoleAIData> brann = ControllerAt(1, 1);
    Tap("BattleUI/my1/BattleHead");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        // The size changes while the battle is open, so the step further down also has to lay the
        // panel out anew.
        backend.size = size;
        // In ten thousands these are 10, 987 and 1234, so the text grows from two digits to four
        // on both sides of the stroke.
        for (const double hp : {100000.0, 9876543.0, 12345678.0}) {
            SCOPED_TRACE(Format("{0}x{1}, {2}", size.x, size.y, hp));
            brann->SetProValue(ProType::HP_Max, hp);
            brann->SetProValue(ProType::HP_Current, hp);
            Step();
            // Values do not wrap: what does not fit would run on over the name beside it.
            const Ref<Label> value = At<Label>("BattleUI/proValue1");
            const auto corners = value->node()->WorldCorners();
            // The preferred width is in the label's own units and the corners are in world units.
            // A label 100 wide that spans 150 in the world has a scale of 1.5, so text 80 wide
            // ends 120 to the right of the left corner. Only then can it be compared with the left
            // corner of the next name.
            const float scale = (corners[2].x - corners[0].x) / value->node()->rect().width;
            EXPECT_LE(value->preferredWidth(), value->node()->rect().width);
            EXPECT_LT(corners[0].x + value->preferredWidth() * scale, NodeAt("BattleUI/proName2")->WorldCorners()[0].x);
        }
        Screenshot(Format("hp-{0}x{1}", size.x, size.y));
    }
}

TEST_F(HudPanelTest, EachFigureNameTakesOneLine) {
    EnterBattle();
    StepSeconds(0.5);
    Tap("BattleUI/my1/BattleHead");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step();
        // Checked at both sizes, because a name that fits at one may need a second line at the
        // other.
        for (int i = 1; i <= 6; ++i) {
            const Ref<Label> name = At<Label>(Format("BattleUI/proName{0}", i));
            SCOPED_TRACE(Format("{0} at {1}x{2}", name->text(), size.x, size.y));
            EXPECT_EQ(name->lineCount(), 1);
        }
    }
}

TEST_F(HudPanelTest, BuffRowsGroupWeaponsAndEmblemsAndPutBadBuffsBelow) {
    EnterBattle();
    const Ref<Node> first = Row("first"), second = Row("second");
    const auto weapon1 = Buff(Definition(BuffSystemType::Wuqi)), weapon2 = Buff(Definition(BuffSystemType::Wuqi));
    const auto emblem = Buff(Definition(BuffSystemType::Wenzhang));
    const auto bad = Buff(Definition(), true), good = Buff(Definition());
    // The bad buff stands between the two weapons on purpose: they must still be gathered into one
    // grid, and the bad buff must leave no gap in the first row.
    hud()->ShowBuffs({weapon1, bad, weapon2, emblem, good}, first, second);

    const List<Ref<BuffGrid>> top = GridsOf(first);
    ASSERT_EQ(top.Count(), 3);
    EXPECT_EQ(top[0]->buffs().Count(), 2);
    EXPECT_EQ(top[1]->buffs().Count(), 1);
    EXPECT_EQ(top[2]->data(), good);
    const List<Ref<BuffGrid>> below = GridsOf(second);
    ASSERT_EQ(below.Count(), 1);
    EXPECT_EQ(below[0]->data(), bad);

    // Without a second row the bad one follows in list order.
    hud()->ShowBuffs({bad, good}, first, nullptr);
    EXPECT_EQ(GridsOf(first)[0]->data(), bad);
    EXPECT_EQ(GridsOf(first)[1]->data(), good);
}

TEST_F(HudPanelTest, StacksShareAGridAndSpareGridsGoBackToThePool) {
    EnterBattle();
    const Ref<Node> row = Row("row");
    const auto burning = Definition();
    const auto alike1 = Definition(BuffSystemType::Battle, 7), alike2 = Definition(BuffSystemType::Battle, 7);
    List<Ref<NewBuffData>> five;
    for (int i = 0; i < 5; ++i)
        five.Add(Buff(Definition()));
    // Five separate definitions with no repeat id, so nothing stacks and five grids are made.
    hud()->ShowBuffs(five, row, nullptr);
    const List<Ref<BuffGrid>> made = GridsOf(row);
    ASSERT_EQ(made.Count(), 5);
    // A single buff has no number at all, not a 1.
    EXPECT_EQ(made[0]->countLabel()->text(), "");

    const auto third = Buff(burning);
    const auto first = Buff(alike1);
    // Three buffs share one definition and two have different definitions with the same repeat id,
    // so five buffs need only two grids. These must be the first two of the row used again, not
    // new ones.
    hud()->ShowBuffs({Buff(burning), Buff(burning), third, first, Buff(alike2)}, row, nullptr);
    const List<Ref<BuffGrid>> kept = GridsOf(row);
    ASSERT_EQ(kept.Count(), 2);
    EXPECT_EQ(kept[0], made[0]);
    EXPECT_EQ(kept[1], made[1]);
    // The two kinds of stack stand for different buffs: with a shared definition the grid holds
    // the last one of the list, with a shared repeat id the first.
    EXPECT_EQ(kept[0]->data(), third);
    EXPECT_EQ(kept[0]->countLabel()->text(), "3");
    EXPECT_EQ(kept[1]->data(), first);
    EXPECT_EQ(kept[1]->countLabel()->text(), "2");
    // A spare grid has to leave the row, be switched off and let go of its buff.
    for (int i = 2; i < 5; ++i) {
        EXPECT_TRUE(made[i]->node()->parent().IsNull());
        EXPECT_FALSE(made[i]->node()->active());
        // Nor does a grid in the pool hold the buff it showed, which would keep it from serving the next.
        EXPECT_TRUE(made[i]->data().IsNull());
    }
    // The pool hands them out again.
    hud()->ShowBuffs(five, row, nullptr);
    // The pool gives back the latest grid first. The spare ones went in as made[2], made[3],
    // made[4], so the third place is now filled by made[4].
    EXPECT_EQ(GridsOf(row)[2], made[4]);
}

TEST_F(HudPanelTest, ABuffTipCountsTheRoundsToItsStartAndHoldsThePanel) {
    EnterBattle();
    StepSeconds(0.5);
    Tap("BattleUI/my1/BattleHead");
    const Ref<Node> row = Row("row");
    row->SetAnchoredPosition({0, -100});
    const auto later = Buff(Definition());
    // Two rounds ahead, so the tip has to put the text for a start in 2 rounds before the buff's
    // own.
    later->startRound = rounds()->nowRound() + 2;
    hud()->ShowBuffs({later}, row, nullptr);
    Step();
    GridsOf(row)[0]->OnClick();
    Step(2);
    const Ref<BuffGridTip> tip = UIMgr::singleton()->FindView<BuffGridTip>(replay::BuffGridTipName);
    ASSERT_TRUE(tip);
    StepSeconds(1.1);
    EXPECT_EQ(tip->description()->text(), ClientText(StartsInRounds, 2) + later->GetTip());
    EXPECT_EQ(tip->title()->text(), later->GetName());
    Screenshot("buff-tip");

    // The released head's panel would have faded by now, but the tip is open.
    StepSeconds(5);
    // The tap on the head was more than five seconds ago, which would have been enough to close
    // the panel.
    EXPECT_TRUE(IsShown("BattleUI/panel"));
    tip->Close();
    // The waiting time starts afresh when the tip closes: the panel is still there 4.5 s later and
    // gone after 5.7 s. Time already spent under the open tip does not count.
    StepSeconds(4.5);
    EXPECT_TRUE(IsShown("BattleUI/panel"));
    StepSeconds(1.2);
    EXPECT_FALSE(IsShown("BattleUI/panel"));
    // No fighter is chosen any more once the panel has gone.
    EXPECT_EQ(hud()->chosen(), -1);
}

TEST_F(HudPanelTest, ATipClosesWithItsGrid) {
    EnterBattle();
    const Ref<Node> row = Row("row");
    hud()->ShowBuffs({Buff(Definition())}, row, nullptr);
    Step();
    GridsOf(row)[0]->OnClick();
    Step(2);
    ASSERT_TRUE(IsOpen(replay::BuffGridTipName));
    // The row is hidden and not the grid itself, so the tip must also notice when something above
    // its grid is switched off.
    row->SetActive(false);
    Step(2);
    EXPECT_FALSE(IsOpen(replay::BuffGridTipName));
}

} // namespace
} // namespace game::hud
