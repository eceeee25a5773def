/*
 * Checks the property row by flattening its texts and the visibility of its markers into five
 * strings, so one comparison covers the whole row. The same row is filled repeatedly, which also
 * shows that nothing stale survives from the fill before. A second test checks the growth labels
 * by themselves.
 */
#include "heroes/hero_widgets/ui/ShuXingUpItem.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "tests/heroes/hero_widgets/HeroWidgetsTest.h"

namespace game::hero_widgets {
namespace {

using ShuXingUpItemTest = HeroWidgetsTest;
using battle::ProType;

/// Label, current, next, change, and which of up, down, arrow, next and top show.
std::vector<std::string> Row(const ShuXingUpItem& row) {
    // A null node counts as hidden, so a marker absent from the template reads "0" rather than
    // crashing.
    const auto shown = [](const Ref<Node>& node) { return node && node->active() ? "1" : "0"; };
    return {row.text->text(), row.currentValue->text(), row.nextValue->text(), row.UpNumVal->text(),
            std::string(shown(row.UpNumObj)) + shown(row.downNumObj) + shown(row.arrowObj) + shown(row.nextObj) +
                shown(row.maxObj)};
}

TEST_F(ShuXingUpItemTest, WeaponRowsShowTheChangeOnlyWhereItMakesSense) {
    EnterGame();
    const Ref<ShuXingUpItem> row = Make<ShuXingUpItem>("UI/Hero/ShuXingUpItem");
    row->SpecialInit(884, 10, 15, false);
    EXPECT_THAT(Row(*row), ElementsAre("HP growth", "10", "15", "+5", "10110"));
    // Property 0 leaves the label alone, equal values give no change text, and the last argument
    // turns on the top marker.
    row->SpecialInit(0, 10, 10, true);
    EXPECT_THAT(Row(*row), ElementsAre("HP growth", "10", "10", "", "00101")) << "the label stays";

    row->SpecialInitShowDown(883, 10, 7, false);
    EXPECT_THAT(Row(*row), ElementsAre("Attack growth", "10", "7", "-3", "01110"));
    // A next value of -1 means there is none: arrow, change and both direction markers go,
    // although 10 to -1 would otherwise be a fall of 11.
    row->SpecialInitShowDown(883, 10, -1, false);
    EXPECT_THAT(Row(*row), ElementsAre("Attack growth", "10", "", "", "00010")) << "only the current value";
    row->SpecialInitShowDown(883, 10, 12, false);
    EXPECT_THAT(Row(*row), ElementsAre("Attack growth", "10", "12", "+2", "10110"));
}

TEST_F(ShuXingUpItemTest, GrowthLabelsNameThePercentsByTheirBase) {
    EnterGame();
    const std::string attackBonus =
        battle::PlaceFightEnum::GetProMsg(ProType::Attack, battle::PlaceFightEnum::NoValue, "加成");
    EXPECT_EQ(GetHeroGrowValueTextID(ProType::Attack_Assist), "Attack assist growth");
    EXPECT_EQ(GetHeroGrowValueTextID(ProType::Card_Base_Attack), attackBonus);
    EXPECT_EQ(GetHeroGrowValueTextID(ProType::All_Base_Attack), attackBonus);
    EXPECT_EQ(GetHeroGrowValueTextID(ProType::Card_HP_Assist),
              battle::PlaceFightEnum::GetProMsg(ProType::HP_Assist, battle::PlaceFightEnum::NoValue, "加成"));
    // A property without a growth label gives an empty text.
    EXPECT_EQ(GetHeroGrowValueTextID(ProType::Physics_Defense), "");
}

} // namespace
} // namespace game::hero_widgets
