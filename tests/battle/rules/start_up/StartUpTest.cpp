/*
 * Starts the whole client instead of loading tables by hand, then checks that a monster's power,
 * the control buff groups and a skill's text came out of the start.
 */
#include "battle/rules/BattlePublic.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "tests/shell/support/GameTest.h"

namespace game::battle {
namespace {

using BattleStartUpTest = GameTest;

TEST_F(BattleStartUpTest, TheStartedGameHasItsValuesTablesAndSkills) {
    StartClient();
    EXPECT_EQ(PlaceFightEnum::GetCombatPower(BattlePublic::GetMonsterPro(2001, 1, -1)), 251);
    EXPECT_TRUE(BattlePublic::singleton()->badControlBuffGroups.Contains(3));
    EXPECT_EQ(BattlePublic::GetSkillMsgData(1)->I_tip(), "Hits one enemy for 100% of attack.");
}

} // namespace
} // namespace game::battle
