#include "tests/battle/replay/ReplayTest.h"

namespace game::replay {
namespace {

constexpr int Strike = 1;
constexpr int StrikeDamage = 2; // its impact
constexpr const char* StrikeAction = "00000001-0000-0000-0001-000000000001";
constexpr int TargetKey = 17; // camp 2, slot 8

/// Isolt in slot 2 strikes Wren in slot 8 of the other camp, who is hit as the record says.
class PlaybackTest : public ReplayTest {
protected:
    Ref<battle::PlaceFightData> Strikes(battle::PlaceRoleHurtType type, double hurt, double absorbed) {
        const auto record = Record(FightResult::Victory);
        record->roles.Add(Fighter(2, 1, Isolt));
        record->roles.Add(Fighter(8, 2, Wren));
        const auto attack = New<battle::PlaceFightRoundData>();
        attack->attackId = 2;
        attack->attackCamp = 1;
        attack->targetId = 8;
        attack->targetCamp = 2;
        attack->attackType = battle::PlaceRoleFightType::Attack;
        attack->skillData->skillID = Strike;
        const auto hit = New<battle::ImpactHurtData>();
        hit->hurtType = type;
        hit->hurtValue = hurt;
        hit->targetStartID = TargetKey;
        hit->absorbValue = absorbed;
        attack->skillData->impactHurt.Add(StrikeDamage, {hit});
        const auto targets = New<battle::SkillActionTargets>();
        targets->skillActionDataID = StrikeAction;
        targets->roleIDs.Add(TargetKey);
        attack->skillData->targets.Add(targets);
        record->fightDatas.Add(0, {attack});
        return record;
    }

    void PlayTheStrike(const Ref<battle::PlaceFightData>& record) {
        numbers->Install();
        Enter(record);
        StepUntil([] { return At(2)->Step() >= 3; });
        arrival = At(2)->motion().position;
        StepUntil([] { return At(2)->Step() == 0; });
    }

    Vector3 arrival;
};

TEST_F(PlaybackTest, AFrontHeroRunsToTheFrontOfTheTargetsLaneAndShowsTheRecordedCritAndShield) {
    PlayTheStrike(Strikes(battle::PlaceRoleHurtType::Crit, -300, 120));
    // Slot 8's lane starts at slot 2 of its camp, key 11 at (2.5, 0, 0.5); both fighters are 0.5 wide, 0.5 apart.
    EXPECT_NEAR(arrival.x, 1.0, 1e-4);
    EXPECT_NEAR(arrival.z, 0.5, 1e-4);
    EXPECT_THAT(numbers->shown, ElementsAre("17 w1_ 300", "17 y2_ 120 xs_y"));
    EXPECT_EQ(At(TargetKey)->GetProValue(ProType::HP_Current), 700);
    EXPECT_EQ(At(2)->motion().position, field()->GetIdToPos(2));
}

TEST_F(PlaybackTest, ADodgeShowsOnlyItsImage) {
    PlayTheStrike(Strikes(battle::PlaceRoleHurtType::Dodge, 0, 0));
    EXPECT_THAT(numbers->shown, ElementsAre("17 y1_ 0 sb_y"));
    EXPECT_EQ(At(TargetKey)->GetProValue(ProType::HP_Current), 1000);
}

TEST_F(PlaybackTest, AMarkedTipSwallowsTheNextStatusTipOfItsFrame) {
    PlayTheStrike(Strikes(battle::PlaceRoleHurtType::Nomal, -10, 0));
    numbers->shown.clear();
    const Ref<PlaceRoleAIData> hero = At(2);
    hero->ShowRoleTipImg("null", false);
    hero->ShowRoleTipImg("s_fj", true);
    hero->AddProValue(ProType::Damage_Less, -2); // its tip is swallowed in this frame
    EXPECT_THAT(numbers->shown, ElementsAre("2 tip s_fj"));
    hero->Excute(0); // the end of the frame
    hero->AddProValue(ProType::Damage_Less, -1);
    EXPECT_THAT(numbers->shown, ElementsAre("2 tip s_fj", "2 tip s_ys"));
}

} // namespace
} // namespace game::replay
