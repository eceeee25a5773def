/*
 * Checks the star row and the simple head card, which both pick their sprites from table rows. A
 * star level becomes a place within its colour class, and the row lights that many slots and hides
 * those the class does not use. The simple head takes its quality from the player's hero, or from
 * the table when the player lacks it. Ids without a row must leave the earlier picture standing.
 */
#include "heroes/hero_widgets/api/Windows.h"
#include "heroes/hero_widgets/ui/HeroStarGroup.h"
#include "heroes/hero_widgets/ui/SimpleHeroHeadCard.h"
#include "tests/heroes/hero_widgets/HeroWidgetsTest.h"
#include "ui/effects/UIEffect.h"

namespace game::hero_widgets {
namespace {

class HeroHeadTest : public HeroWidgetsTest {
protected:
    /// Per slot: "-" hidden, "o" dark, or the lit sprite's colour class with "*" when its shimmer shows.
    static std::string Slots(const HeroStarGroup& stars) {
        std::string shown;
        for (int i = 0; i < stars.starImgs.Count(); ++i) {
            const Ref<Image>& slot = stars.starImgs[i];
            // Hidden slots are skipped before their picture is read, so a leftover sprite in them
            // does not affect the result.
            if (!slot->node()->active()) {
                shown += "-";
                continue;
            }
            const std::string picture = PictureOf(slot);
            shown += picture == "herostar0" ? "o" : picture.substr(picture.size() - 1);
            // starEffectObjs runs parallel to starImgs: index i is the shimmer of slot i, so both
            // lists need the same order and length.
            if (stars.starEffectObjs[i]->node()->active())
                shown += "*";
        }
        return shown;
    }
};

TEST_F(HeroHeadTest, AStarRowShowsTheStarsOfItsColourClass) {
    // Colours 1 and 2 have five stars each, colour 3 only star 11. A row shows as many slots as
    // its colour has stars, so star 11 leaves one of the six visible.
    SetTable("rising", "id|colour|consume_1|consume_gold|level_limit\n"
                       "1|1|0|0|20\n2|1|10|0|20\n3|1|10|0|20\n4|1|10|0|20\n5|1|10|0|20\n"
                       "6|2|20|0|30\n7|2|20|0|30\n8|2|20|0|30\n9|2|20|0|30\n10|2|20|0|30\n11|3|40|0|40\n");
    EnterGame();
    const Ref<HeroStarGroup> stars = Make<HeroStarGroup>(HeroStarGroupPath);
    ASSERT_EQ(stars->starImgs.Count(), 6);

    int cur = 0, sum = 0, quality = 0;
    EXPECT_TRUE(IHeroStarGroup::GetStarCount(7, cur, sum, quality));
    // Star 7 is number 7 - 5 = 2 of the 5 stars in colour 2, which gives cur 2, sum 5 and quality
    // 2.
    EXPECT_EQ(std::make_tuple(cur, sum, quality), std::make_tuple(2, 5, 2));

    const struct {
        int star;
        std::string slots;
    } cases[] = {
        {7, "2*2*ooo-"}, {1, "1*oooo-"}, {5, "1*1*1*1*1*-"}, {6, "2*oooo-"}, {10, "2*2*2*2*2*-"}, {11, "3*-----"},
    };
    for (const auto& [star, slots] : cases) {
        // One row is reused for all cases, so going from 10 to 11 also checks that four slots lit
        // before are hidden again.
        stars->SetData(star);
        Step(2);
        EXPECT_EQ(Slots(*stars), slots) << star;
    }

    // On a missing row the three results are overwritten with -1, not left at the values for star
    // 7.
    EXPECT_FALSE(IHeroStarGroup::GetStarCount(12, cur, sum, quality));
    EXPECT_EQ(std::make_tuple(cur, sum, quality), std::make_tuple(-1, -1, -1));
    stars->SetData(12);
    Step(2);
    EXPECT_EQ(Slots(*stars), "3*-----") << "unchanged";
    log.ExpectError("HeroStarGroup GetStarCount rising_ITEM==null, id:12");
}

TEST_F(HeroHeadTest, ASimpleHeadShowsTheOwnedQualityOrElseTheTablesOne) {
    // Raised in the answer so that the owned quality differs from the 3 expected from the table
    // for a hero the player lacks.
    answers->Find(Odo)->dbhero->quality = 5;
    EnterGame();
    const Ref<hero::IHeroLogic> logic = heroes();
    const Ref<UIItemWidget> holder = Holder();

    const auto owned =
        As<SimpleHeroHeadCard>(logic->CreateSimpleHeroHeadCard(Odo, holder->node(), holder->resources()));
    const auto notOwned =
        As<SimpleHeroHeadCard>(logic->CreateSimpleHeroHeadCard(Wren, holder->node(), holder->resources()));
    // This overload takes the hero itself instead of an id and has to arrive at the same owned
    // quality.
    const auto byHero = As<SimpleHeroHeadCard>(
        logic->CreateSimpleHeroHeadCard(logic->FindHeroByResID(Odo), holder->node(), holder->resources()));
    ASSERT_TRUE(owned && notOwned && byHero);
    Step(2);
    EXPECT_EQ(owned->heroQuality(), 5);
    EXPECT_EQ(PictureOf(owned->heroQualityIcon), "item_quality_bg_5");
    EXPECT_EQ(PictureOf(owned->headIcon), "Odo");
    EXPECT_EQ(PictureOf(byHero->heroQualityIcon), "item_quality_bg_5");
    EXPECT_EQ(notOwned->heroQuality(), 3);
    EXPECT_EQ(PictureOf(notOwned->heroQualityIcon), "item_quality_bg_3");
    EXPECT_EQ(PictureOf(notOwned->headIcon), "Wren");

    EXPECT_FALSE(owned->spIcon->active());
    owned->ShowSpIcon(true);
    owned->ShowCloseIcon(true);
    EXPECT_TRUE(owned->spIcon->active() && owned->closeIcon->active());

    notOwned->SetData(2999);
    Step(2);
    EXPECT_EQ(PictureOf(notOwned->headIcon), "Wren") << "a template without a row leaves the head";

    // A null image or an id without a row gives false. True is returned at once, while the picture
    // is checked only after more steps.
    EXPECT_FALSE(logic->LoadHeroHead(Odo, nullptr));
    EXPECT_FALSE(logic->LoadHeroHead(2999, owned->headIcon));
    EXPECT_TRUE(logic->LoadHeroHead(Wren, owned->headIcon));
    Step(2);
    EXPECT_EQ(PictureOf(owned->headIcon), "Wren");
}

} // namespace
} // namespace game::hero_widgets
