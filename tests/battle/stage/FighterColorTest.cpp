/*
 * Checks the action rules and names that fighters use, and the way several colour requests are
 * combined into one colour. The action lists must be filled by InitData() before they are asked;
 * the colour set gathers changes and works them out, and reports them, only in Update().
 */
#include "battle/stage/fighters/ColorCtrlSet.h"
#include "battle/stage/fighters/FightConst.h"
#include "tests/support/Expect.h"

namespace game::stage {
namespace {

TEST(FightConstTest, OnlySomeActionsMayFollowAnInjuryAndNoneADeath) {
    namespace fc = battle::FightConst;
    fc::InitData();
    EXPECT_EQ(fc::LoadAniList().Count(), 23);
    EXPECT_EQ(fc::LoadAniList()[19], "assault");
    EXPECT_TRUE(fc::actionMayDoAction().Get("dead").IsEmpty());
    EXPECT_TRUE(fc::actionMayDoAction().Get("injury").Contains("walk"));
    EXPECT_FALSE(fc::actionMayDoAction().Get("injury_stand").Contains("injury"));
    EXPECT_FALSE(fc::actionMayDoAction().ContainsKey("stand"));

    // The second number is filled up to three digits before it is joined to the first, so 7 and 5
    // give 7005, while 1001 is already longer and stays whole. GetAction2() fills up to five
    // digits instead.
    EXPECT_EQ(CharacterConst::GetAction(12, 101), "anm_12101");
    EXPECT_EQ(CharacterConst::GetAction(3, 1001), "anm_31001");
    EXPECT_EQ(CharacterConst::GetAction(7, 5), "anm_7005");
    EXPECT_EQ(CharacterConst::GetAction2(7, 5), "700005");
    EXPECT_FALSE(CharacterConst::GetActionIsHFly(7));
    EXPECT_FALSE(CharacterConst::GetActionIsMartialAction(1000));
    CharacterConst::InitData();
    EXPECT_TRUE(CharacterConst::GetActionIsBaseAction(10));
    EXPECT_FALSE(CharacterConst::GetActionIsBaseAction(8));
}

TEST(ColorCtrlSetTest, RequestsMultiplyFromWhiteAndReportOncePerUpdate) {
    const Ref<ColorCtrlSet> set = New<ColorCtrlSet>(Color::White);
    List<Color> seen;
    set->OnValueChange.Add(set.get(), [&](Color, Color color) { seen.Add(color); });
    const Ref<ValueCrtl<Color>> alpha = set->CreateCtrl({1, 1, 1, 0.5f});
    const Ref<ValueCrtl<Color>> red = set->CreateCtrl({1, 0, 0, 1});
    // Two requests are pending but one report follows: white times (1, 1, 1, 0.5) times (1, 0, 0,
    // 1) is (1, 0, 0, 0.5).
    set->Update();
    EXPECT_EQ(set->Value(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(seen.Count(), 1);

    alpha->SetValue(Color::White);
    set->Update();
    EXPECT_EQ(set->Value(), Color(1, 0, 0, 1));

    red->SetValue({1, 0, 0, 1}); // the same value flags nothing
    EXPECT_FALSE(set->changed());
    set->UpdateValue(red.get());
    set->Update(); // an unchanged result is not reported
    EXPECT_EQ(seen.Count(), 2);

    set->RemoveCtrl(red);
    set->Update();
    EXPECT_EQ(set->Value(), Color::White);
    EXPECT_EQ(seen.Count(), 3);
}

} // namespace
} // namespace game::stage
