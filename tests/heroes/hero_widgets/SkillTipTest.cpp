/*
 * Covers the skill grid and its tip, the hero tip beside a head card, and the reward card. Most
 * tests build a widget on the hub, touch it, step a few frames so that the window can open, and
 * then read the window found by its name. Tips are reused while open, so several checks look for
 * leftovers of the showing before. Costs and cool-downs are changed in the skill record that the
 * tip itself reads, which has to happen before the touch.
 */
#include "base/Text.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "heroes/hero_widgets/ui/HeroCardSpecail.h"
#include "heroes/hero_widgets/ui/HeroGridTip.h"
#include "heroes/hero_widgets/ui/HeroHeadImgUI.h"
#include "heroes/hero_widgets/ui/HeroSkillGridTip.h"
#include "heroes/hero_widgets/ui/SkillGrid.h"
#include "records/battle/skill/SkillData.h"
#include "tests/heroes/hero_widgets/HeroWidgetsTest.h"
#include "tests/ui/support/Drawn.h"
#include "ui/widgets/text/TextImage.h"

namespace game::hero_widgets {
namespace {

using hero::SkillType;

// Of the sample content: "Strike" and "Ember Wave", whose description mentions a burn.
constexpr int Strike = 1, EmberWave = 2;

class SkillTipTest : public HeroWidgetsTest {
protected:
    // Makes the skill item first and then waits for the grid that the hero logic builds from it,
    // so the caller gets a finished widget.
    Ref<SkillGrid> GridOf(int skillID, SkillType type = SkillType::SpSkill, int star = 0) {
        const Ref<hero::ISkill> skill = hero::IHeroLogic::GetSkillItem(skillID, star, "Ultimate", type);
        const Ref<ISkillGrid> grid = Await(heroes()->CreatGridAsync(skill, Holder()->node()));
        return As<SkillGrid>(grid);
    }
    // Gives the pool's own record, not a copy: a value written to it is what the next tip shows.
    static Ref<battle::SkillData> Skill(int id) { return battle::FightSkillData::singleton()->GetPoolSkill(id); }
    /// Touches the grid and gives the tip it opened.
    Ref<HeroSkillGridTip> TipOf(SkillGrid& grid) {
        grid.ClickFunc();
        Step(2);
        return At<HeroSkillGridTip>(HeroSkillGridTipName);
    }
    // Counts direct children that are active; hidden ones may remain under the parent and must not
    // count as icons.
    static int ShownChildren(const Ref<Node>& parent) {
        int shown = 0;
        for (const Ref<Node>& child : parent->children())
            shown += child->active() ? 1 : 0;
        return shown;
    }
};

TEST_F(SkillTipTest, TheSkillItemReadsBack) {
    const Ref<hero::ISkill> skill = hero::IHeroLogic::GetSkillItem(1001, 3, "Passive", SkillType::ASkill);
    EXPECT_EQ(skill->I_templateID(), 1001);
    EXPECT_EQ(skill->I_star(), 3);
    EXPECT_EQ(skill->I_typeName(), "Passive");
    EXPECT_EQ(skill->I_skillType(), SkillType::ASkill);
}

TEST_F(SkillTipTest, ASkillWithoutBattleDataShowsNoIconAndANote) {
    EnterGame();
    // 777 has no battle data. The grid is still made, with its icon hidden, so the tests below can
    // touch it.
    const Ref<SkillGrid> missing = GridOf(777);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->icon->node()->active());
    missing->SetTipsVisible(false);
    missing->ClickFunc();
    Step(2);
    EXPECT_FALSE(IsOpen(HeroSkillGridTipName));
    EXPECT_FALSE(IsShown("FloatingTipsBox")) << "tips switched off";

    missing->SetTipsVisible(true);
    missing->ClickFunc();
    Step(2);
    EXPECT_FALSE(IsOpen(HeroSkillGridTipName));
    EXPECT_THAT(TextsOf("FloatingTipsBox"), testing::Contains("This skill has no details yet."));
    // Takes the errors logged so far out of the log before the part with a valid skill.
    log.TakeErrors();

    const Ref<SkillGrid> strike = GridOf(Strike);
    EXPECT_TRUE(strike->icon->node()->active());
    // A width of 160 gives scale 2, so the grid is 80 wide by itself. The height of 0 is not used,
    // or the y scale would be 0.
    strike->SetWH({160, 0});
    EXPECT_FLOAT_EQ(strike->node()->localScale().x, 2);
    EXPECT_FLOAT_EQ(strike->node()->localScale().y, 2) << "both axes by the width";
    strike->SetLock(true);
    EXPECT_TRUE(strike->lockObj->active());
}

// A tip grows to the right of and below the point its caller names, wherever that point is: one near an edge runs on
// past it, and the caller names a point where its tip fits.
TEST_F(SkillTipTest, TheTipStandsAtItsLocateTarget) {
    EnterGame();
    const Ref<SkillGrid> grid = GridOf(EmberWave, SkillType::ComboSkill, 6);
    // The grid is its own target, so moving it below moves the point where the tip must open.
    grid->SetLocateTarget(grid->node());
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        // The steps let the hub take the new size; half is measured after them, as the positions
        // depend on it.
        backend.size = size;
        Step(2);
        const Vector2 half = NodeAt("MainUI")->size() / 2;
        // The centre, then 40 units in from the lower right and the upper left corner: on a hub of
        // 1280 by 720 these are (600, -320) and (-600, 320).
        for (const Vector2 at : {Vector2{0, 0}, Vector2{half.x - 40, 40 - half.y}, Vector2{40 - half.x, half.y - 40}}) {
            grid->node()->SetAnchoredPosition(at);
            const Ref<HeroSkillGridTip> tip = TipOf(*grid);
            const std::string where = Format("{0}x{1} at {2} {3}", size.x, size.y, at.x, at.y);
            const Vector2 target = DrawnRectOf(*grid->node())->center();
            // The left and top edges of the drawn tip must meet the middle of the grid, within
            // half a unit.
            const Rect drawn = *DrawnRectOf(*tip->descObj);
            EXPECT_NEAR(drawn.x, target.x, 0.5) << where;
            EXPECT_NEAR(drawn.top(), target.y, 0.5) << where;
            // Closes the tip, so the next position is tested with a fresh opening.
            PressBack();
        }
    }
}

TEST_F(SkillTipTest, TheTipShowsCostCoolDownAndKeywords) {
    EnterGame();
    const Ref<SkillGrid> grid = GridOf(EmberWave, SkillType::ComboSkill, 6);
    // One icon stands for 50 energy, rounded down: 120 gives 2, 150 gives 3 and 49 gives none. The
    // cool-down shows from 2 rounds on.
    const struct {
        int cost;
        int cooldown;
        int icons;
        bool coldShown;
    } cases[] = {{120, 3, 2, true}, {150, 1, 3, false}, {0, 1, 0, false}, {49, 2, 0, true}};
    for (const auto& [cost, cooldown, icons, coldShown] : cases) {
        Skill(EmberWave)->m_SkillExpendValue = cost;
        Skill(EmberWave)->m_CDTime = cooldown;
        const Ref<HeroSkillGridTip> tip = TipOf(*grid);
        ASSERT_TRUE(tip);
        EXPECT_EQ(ShownChildren(tip->expendContent), icons) << cost;
        EXPECT_EQ(tip->expendObj->active(), icons > 0) << cost;
        EXPECT_EQ(tip->coldObj->active(), coldShown) << cooldown;
        EXPECT_EQ(tip->coldText->text(), Format("Cool-down: {0} rounds", cooldown));
        // The common parent hides only when both parts do, as with cost 0 and a cool-down of 1.
        EXPECT_EQ(tip->expendColdRootObj->active(), icons > 0 || coldShown);
        EXPECT_EQ(tip->keyObj->childCount(), 1) << "a reused tip drops its old keyword lines";
    }
    // The tip of the last case is still open, so the remaining texts are read from one that has
    // been filled four times.
    const Ref<HeroSkillGridTip> tip = At<HeroSkillGridTip>(HeroSkillGridTipName);
    EXPECT_EQ(tip->name->text(), "Ember Wave");
    EXPECT_EQ(tip->typeText->text(), "Ultimate");
    EXPECT_TRUE(tip->keyObj->active());
    EXPECT_EQ(tip->keyObj->Child(0)->Get<HeroSkillKeyDesItem>()->keyText->text(), "burn");
    EXPECT_TRUE(tip->levelTipObj->active());
    EXPECT_EQ(PictureOf(tip->StarImage), "herostar2") << "star 6 is the first of colour 2";
    // The grid was made as a ComboSkill, which shows this item and not the one checked next.
    EXPECT_TRUE(tip->LianJiItem->node()->active());
    EXPECT_FALSE(tip->YuanHuItem->node()->active());
    EXPECT_TRUE(Contains(tip->desc->text(), "<color=#f6dc96>burn</color>"));
    Screenshot("HeroSkillGridTip");

    Tap(HeroSkillGridTipName);
    Step(2);
    EXPECT_FALSE(IsOpen(HeroSkillGridTipName)) << "any touch closes it";
}

TEST_F(SkillTipTest, EnergyAmountsBecomeIcons) {
    // The number is replaced by one mark per 50, here three for 150, and the word after it stays.
    EXPECT_EQ(HeroSkillGridTip::EnergyIcons("Costs 150能量."), "Costs /v003/v003/v003能量.");
    EXPECT_EQ(HeroSkillGridTip::EnergyIcons("50能量 or 100能量 or 200能量"),
              "/v003能量 or /v003/v003能量 or /v003/v003/v003/v003能量");
    EXPECT_EQ(HeroSkillGridTip::EnergyIcons("no energy"), "no energy");
}

TEST_F(SkillTipTest, AHeroTipOpensBesideItsCard) {
    EnterGame();
    const Ref<UIItemWidget> holder = Holder();
    const Ref<IHeroHeadCard> card =
        heroes()->FindHeroByResID(Brann)->CreateHeadCard(holder->node(), holder->resources());
    const Ref<Node> head = As<HeroHeadImgUI>(card)->node();

    head->SetAnchoredPosition({0, 0});
    heroes()->ShowHeroTips(card);
    Step(3);
    const Ref<HeroGridTip> tip = At<HeroGridTip>(HeroGridTip::UIName);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->itemName->text(), "Brann of the Ford");
    // Kept as a number, because the same tip is placed anew further down.
    const float besideRight = tip->node()->FindBelow("rect")->anchoredPosition().x;
    Screenshot("HeroGridTip");

    // At the right edge it opens leftward.
    head->SetAnchoredPosition({560, 0});
    Step();
    // The tip stays open and is given the same card again; it reads the head's new place, which
    // the step before has applied.
    tip->SetData(card);
    const float besideLeft = tip->node()->FindBelow("rect")->anchoredPosition().x;
    EXPECT_GT(besideRight, 0);
    EXPECT_LT(besideLeft, 560 - 55) << "to the left of the head";
    Tap(HeroGridTip::UIName);
    Step(2);
    EXPECT_FALSE(IsOpen(HeroGridTip::UIName));
}

TEST_F(SkillTipTest, TheRewardCardShowsItsHeroAndSupportsLittleElse) {
    EnterGame();
    Reward reward;
    reward.id = Sable;
    const Ref<Node> made = heroes()->CreateSpecialRewardHeroCard(reward, Holder()->node());
    ASSERT_TRUE(made);
    const Ref<HeroCardSpecail> card = made->Get<HeroCardSpecail>();
    Step(3);
    EXPECT_TRUE(card->HeroCardImg->texture());

    // Two calls give two separate heroes, so a change to one would not show in the other.
    const Ref<hero::IHero> first = card->hero(), second = card->hero();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->resID(), Sable);
    EXPECT_EQ(first->dbHero()->dbStarLevel(), 1);

    std::vector<std::string> raised;
    card->onClick.Add(Holder(), [&](const Ref<IHeroHeadCard>&) { raised.push_back("onClick"); });
    card->OnClickOpenTip();
    // Once this event has a handler, it takes the place of onClick: the second touch adds just
    // "only". If both were raised, the list would have three entries.
    card->OnClickOnlyAction.Add(Holder(), [&] { raised.push_back("only"); });
    card->OnClickOpenTip();
    EXPECT_THAT(raised, ElementsAre("onClick", "only"));
    // Setting the count text is accepted, while asking for the count or the highlight throws.
    card->SetCountText("3");
    EXPECT_THROW(card->Count(), Error);
    EXPECT_THROW(card->HighLight(), Error);
}

} // namespace
} // namespace game::hero_widgets
