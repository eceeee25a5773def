#include "battle/rules/BattlePublic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/model_ITEM.h"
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

TEST_F(PlaybackTest, TheStopBeforeTheTargetCountsEachModelsOwnRadius) {
    EnterGame();
    TableMgr::singleton()->_Model->GetItemByID(Wren)->modelRadius = 1.5f;
    battle()->InBattleScene(Strikes(battle::PlaceRoleHurtType::Nomal, -10, 0));
    StepUntil([] { return field() && field()->record() && field()->doing(); });
    StepUntil([] { return At(2)->Step() >= 3; });
    arrival = At(2)->motion().position;
    // Key 11 stands at x 2.5: 0.5 apart, then Wren's 1.5 and Isolt's 0.5.
    EXPECT_NEAR(arrival.x, 0.0, 1e-4);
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

/// One side's front fighters strike in turn, slot 1 at slot 1 and slot 2 at slot 8: heroes in camp 1's half-round 0,
/// moss wolves in camp 2's half-round 1. The pause before each attack step is 3 s for the striking camp and 0.5 s for
/// the other.
/// Isolt in slot 2 strikes Wren in slot 8 with one kind of record after another, each at the speeds of its kind.
class ApproachTest : public ReplayTest {
protected:
    void SetUp() override {
        SetColumn("value", "value", {{1004, "4"}, {1005, "5"}, {1007, "8"}, {1008, "2"}, {1010, "16"}});
        const auto record = Record(FightResult::Victory);
        record->roles.Add(Fighter(2, 1, Isolt));
        record->roles.Add(Fighter(8, 2, Wren));
        for (int id = 0; id < 30; ++id)
            record->fightDatas.Add(id, {});
        Enter(record);
        PastOpening();
    }

    /// Units a second over the run of `action` that ends when `arrived` holds.
    float Speed(const Ref<PlaceRoleAIData>& striker, const char* action, const std::function<bool()>& arrived) {
        StepUntil([&] { return striker->motion().action == action; });
        const Vector3 from = striker->motion().position;
        int frames = 0;
        while (!arrived()) {
            StepExactly(1);
            ++frames;
        }
        return (striker->motion().position - from).Length() / (frames / 60.0f);
    }
};

TEST_F(ApproachTest, EachKindOfRecordRunsAtItsOwnSpeedsWhateverTheLastOneRanAt) {
    using Type = battle::PlaceRoleFightType;
    struct Kind {
        Type type;
        float there, back;
    };
    const Ref<PlaceRoleAIData> isolt = At(2);
    for (const Kind& kind : {Kind{Type::Attack, 4, 5},
                             {Type::AttackHelp, 8, 2},
                             {Type::ComboSkill, 16, 16},
                             {Type::Nomal, 4, 5},
                             {Type::BackAttack, 16, 16}}) {
        const auto record = New<battle::PlaceFightRoundData>();
        record->attackId = 2;
        record->attackCamp = 1;
        record->targetId = 8;
        record->targetCamp = 2;
        record->attackType = kind.type;
        record->skillData->skillID = Strike;
        isolt->Start(record);
        EXPECT_NEAR(Speed(isolt, "run", [&] { return isolt->Step() >= 3; }), kind.there, kind.there * 0.15f)
            << static_cast<int>(kind.type);
        EXPECT_NEAR(Speed(isolt, "run_back", [&] { return isolt->Step() == 0; }), kind.back, kind.back * 0.15f)
            << static_cast<int>(kind.type);
    }
}

/// A jump leaves the ground on its way and lands at the stop before the target, where a run would have stopped.
TEST_F(ApproachTest, AJumpArcsOverTheWayARunGoesStraight) {
    const Ref<battle::SkillData> strike = battle::FightSkillData::singleton()->GetSkill(Strike);
    const Ref<battle::SkillMoveWay> run = strike->m_MoveWay;
    const auto jump = New<battle::SkillMoveJump>();
    jump->m_TargetPointWay = battle::TargetPointWay::Jump;
    jump->m_SkillActionId = run->m_SkillActionId;
    jump->m_Speed = 4;
    jump->m_Action1 = "run_ready";
    jump->m_Action2 = "run";
    jump->m_Action3 = "run_end";
    const Ref<PlaceRoleAIData> isolt = At(2);
    const auto highestOnTheWay = [&](const Ref<battle::SkillMoveWay>& way) {
        strike->m_MoveWay = way;
        const auto record = New<battle::PlaceFightRoundData>();
        record->attackId = 2;
        record->attackCamp = 1;
        record->targetId = 8;
        record->targetCamp = 2;
        record->attackType = battle::PlaceRoleFightType::Attack;
        record->skillData->skillID = Strike;
        isolt->Start(record);
        float highest = 0;
        while (isolt->Step() < 3) {
            Step();
            highest = std::max(highest, isolt->motion().position.y);
        }
        const Vector3 arrival = isolt->motion().position;
        StepUntil([&] { return isolt->Step() == 0; });
        return std::pair(highest, arrival);
    };
    const auto [ran, ranTo] = highestOnTheWay(run);
    const auto [jumped, jumpedTo] = highestOnTheWay(jump);
    strike->m_MoveWay = run;
    EXPECT_EQ(ran, 0);
    EXPECT_GT(jumped, 0.5f);
    EXPECT_NEAR((jumpedTo - ranTo).Length(), 0, 1e-4);
    EXPECT_EQ(isolt->motion().position, field()->GetIdToPos(2));
}

/// A rush whose skill gives it no speed would never arrive: it reaches its stop at once, and the record plays on.
TEST_F(ApproachTest, ARushWithoutASpeedArrivesAtOnceAndTheRecordPlaysOn) {
    const Ref<battle::SkillData> strike = battle::FightSkillData::singleton()->GetSkill(Strike);
    const Ref<battle::SkillMoveWay> run = strike->m_MoveWay;
    const auto rush = New<battle::SkillMoveRush>(); // m_Speed 0
    rush->m_TargetPointWay = battle::TargetPointWay::Rush;
    rush->m_SkillActionId = run->m_SkillActionId;
    rush->m_Action1 = "run_ready";
    rush->m_Action2 = "run";
    rush->m_Action3 = "run_end";
    strike->m_MoveWay = rush;
    const Ref<PlaceRoleAIData> isolt = At(2);
    const auto record = New<battle::PlaceFightRoundData>();
    record->attackId = 2;
    record->attackCamp = 1;
    record->targetId = 8;
    record->targetCamp = 2;
    record->attackType = battle::PlaceRoleFightType::Attack;
    record->skillData->skillID = Strike;
    isolt->Start(record);
    int frames = 0;
    for (; isolt->Step() < 3 && frames < 120; ++frames)
        StepExactly(1);
    const Vector3 arrival = isolt->motion().position;
    strike->m_MoveWay = run;
    // Slot 8's lane starts at key 11, at x 2.5; the stop is 1.5 short of it, as for a run.
    EXPECT_NEAR(arrival.x, 1.0, 1e-4);
    EXPECT_LT(frames, 60);
    StepUntil([&] { return isolt->Step() == 0; });
    EXPECT_EQ(isolt->motion().position, field()->GetIdToPos(2));
}

class RunUpTest : public ReplayTest, public testing::WithParamInterface<int> {
protected:
    static int Camp() { return GetParam(); }
    static int Key(int slot, int camp) { return slot + 9 * (camp - 1); }

    static Ref<battle::PlaceFightRoundData> Strike(int slot, int target) {
        const int other = 3 - Camp();
        const auto attack = New<battle::PlaceFightRoundData>();
        attack->attackId = slot;
        attack->attackCamp = Camp();
        attack->targetId = target;
        attack->targetCamp = other;
        attack->attackType = battle::PlaceRoleFightType::Attack;
        attack->skillData->skillID = replay::Strike;
        const auto hit = New<battle::ImpactHurtData>();
        hit->hurtType = battle::PlaceRoleHurtType::Nomal;
        hit->hurtValue = -10;
        hit->targetStartID = Key(target, other);
        attack->skillData->impactHurt.Add(StrikeDamage, {hit});
        const auto targets = New<battle::SkillActionTargets>();
        targets->skillActionDataID = StrikeAction;
        targets->roleIDs.Add(Key(target, other));
        attack->skillData->targets.Add(targets);
        return attack;
    }

    void SetUp() override {
        SetColumn("value", "value", {{1001, Camp() == 1 ? "3" : "0.5"}, {1002, Camp() == 2 ? "3" : "0.5"}});
        const auto record = Record(FightResult::Victory);
        for (const auto& [slot, card] : {std::pair{1, Brann}, {2, Isolt}, {8, Wren}})
            record->roles.Add(Fighter(slot, 1, card));
        const auto wave = New<battle::FightMonsterData>();
        for (const int slot : {1, 2, 8})
            wave->monsters.Add(Fighter(slot, 2, MossWolf));
        record->monsters.Add(wave);
        record->fightDatas.Add(0, {});
        record->fightDatas.Add(1, {});
        record->fightDatas[Camp() - 1] = {Strike(1, 1), Strike(2, 8)};
        Enter(record);
    }
};

TEST_P(RunUpTest, EachAttackStepWaitsItsCampsPauseAndTheSlotTwoStrikerRunsToTheFrontOfItsTargetsLane) {
    const Ref<PlaceRoleAIData> first = At(Key(1, Camp())), second = At(Key(2, Camp()));
    StepUntil([&] { return first->Step() != 0; });
    int frames = 0;
    bool firstHome = false;
    while (second->Step() == 0) {
        StepExactly(1);
        ++frames;
        firstHome = firstHome || first->Step() == 0;
        ASSERT_LT(frames, 600);
    }
    EXPECT_TRUE(firstHome);
    EXPECT_NEAR(frames / 60.0, 3, 0.05);

    StepUntil([&] { return second->Step() >= 3; });
    // The target's lane starts at slot 2 of its camp, 2.5 from the middle; the striker stops 1.5 short of it.
    const float side = Camp() == 1 ? 1 : -1;
    EXPECT_NEAR(second->motion().position.x, side * 1.0f, 1e-4);
    EXPECT_NEAR(second->motion().position.z, 0.5f, 1e-4);
    StepUntil([&] { return second->Step() == 0; });
    EXPECT_EQ(second->motion().position, field()->GetIdToPos(Key(2, Camp())));
    EXPECT_EQ(At(Key(8, 3 - Camp()))->GetProValue(ProType::HP_Current), 990);
}

INSTANTIATE_TEST_SUITE_P(Camps, RunUpTest, testing::Values(1, 2));

/// Brann and Isolt strike Wren, who fights back at each of them at the end of the half-round: one defender with two
/// fight-backs, the second started from the end of the first.
class FightBackTest : public ReplayTest {
protected:
    static Ref<battle::PlaceFightRoundData> Hit(battle::PlaceRoleFightType kind, int slot, int camp, int target,
                                                double hurt = -10) {
        const int other = 3 - camp;
        const int key = target + 9 * (other - 1);
        const auto attack = New<battle::PlaceFightRoundData>();
        attack->attackId = slot;
        attack->attackCamp = camp;
        attack->targetId = target;
        attack->targetCamp = other;
        attack->attackType = kind;
        attack->skillData->skillID = Strike;
        const auto hit = New<battle::ImpactHurtData>();
        hit->hurtType = battle::PlaceRoleHurtType::Nomal;
        hit->hurtValue = hurt;
        hit->targetStartID = key;
        attack->skillData->impactHurt.Add(StrikeDamage, {hit});
        const auto targets = New<battle::SkillActionTargets>();
        targets->skillActionDataID = StrikeAction;
        targets->roleIDs.Add(key);
        attack->skillData->targets.Add(targets);
        return attack;
    }
};

TEST_F(FightBackTest, ADefenderFightsBackAtEachOfItsAttackersInTurnAndTheBattleEnds) {
    using Kind = battle::PlaceRoleFightType;
    const auto record = Record(FightResult::None); // an end that leaves everyone standing
    record->roles.Add(Fighter(1, 1, Brann));
    record->roles.Add(Fighter(2, 1, Isolt));
    record->roles.Add(Fighter(2, 2, Wren));
    record->fightDatas.Add(0, {Hit(Kind::Attack, 1, 1, 2), Hit(Kind::Attack, 2, 1, 2), Hit(Kind::BackAttack, 2, 2, 1),
                               Hit(Kind::BackAttack, 2, 2, 2)});
    Enter(record);
    StepUntil([] { return !field()->aiDoing(); });
    EXPECT_EQ(At(1)->GetProValue(ProType::HP_Current), 990);
    EXPECT_EQ(At(2)->GetProValue(ProType::HP_Current), 990);
    EXPECT_EQ(At(11)->GetProValue(ProType::HP_Current), 980);
}

/// Camp 1's half-rounds 0 and 2 alike: Brann strikes Wren, who fights back at the end. In half-round 2 an extra attack
/// of Brann's comes first, already taken when the end sequence meets it: the pass that drops it is a pass, so the
/// fight-back waits for the next, five idle frames later.
TEST_F(FightBackTest, APassThatOnlyEmptiesTheExtraAttacksStopsThere) {
    using Kind = battle::PlaceRoleFightType;
    const auto record = Record(FightResult::None);
    record->roles.Add(Fighter(1, 1, Brann));
    record->roles.Add(Fighter(1, 2, Wren));
    record->fightDatas.Add(0, {Hit(Kind::Attack, 1, 1, 1), Hit(Kind::BackAttack, 1, 2, 1)});
    record->fightDatas.Add(1, {});
    record->fightDatas.Add(
        2, {Hit(Kind::Attack, 1, 1, 1), Hit(Kind::AgainAttack, 1, 1, 1), Hit(Kind::BackAttack, 1, 2, 1)});
    record->fightDatas.Add(3, {});
    Enter(record);
    field()->record()->fightDatas[2][1]->doing = true;
    const Ref<PlaceRoleAIData> wren = At(10);
    const auto framesToFightBack = [&](int round) {
        StepUntil([&] { return rounds()->roundId() == round + 1; });
        int frames = 0;
        for (; wren->Step() == 0; ++frames)
            StepExactly(1);
        return frames;
    };
    const int plain = framesToFightBack(0);
    EXPECT_EQ(framesToFightBack(2), plain + 5);
    log.TakeWarnings();
}

/// Camp 1's half-rounds 0 and 2 alike: Brann strikes Wren, and the record holds an attack of slot 3, where nobody
/// stands, which the end sequence takes as its last step. In half-round 2 an end-of-half-round attack of Brann's comes
/// first, already taken when the end sequence meets it: the pass that drops it is a pass, so the last step waits for
/// the next, five idle frames later.
TEST_F(FightBackTest, APassThatOnlyEmptiesTheEndAttacksStopsThere) {
    using Kind = battle::PlaceRoleFightType;
    const auto record = Record(FightResult::None);
    record->roles.Add(Fighter(1, 1, Brann));
    record->roles.Add(Fighter(1, 2, Wren));
    record->fightDatas.Add(0, {Hit(Kind::Attack, 1, 1, 1), Hit(Kind::Attack, 3, 1, 1)});
    record->fightDatas.Add(1, {});
    record->fightDatas.Add(
        2, {Hit(Kind::Attack, 1, 1, 1), Hit(Kind::RoundEndAttack, 1, 1, 1), Hit(Kind::Attack, 3, 1, 1)});
    record->fightDatas.Add(3, {});
    Enter(record);
    field()->record()->fightDatas[2][1]->doing = true;
    const auto framesToLastStep = [&](int round) {
        StepUntil([&] { return rounds()->roundId() == round + 1; });
        const Ref<battle::PlaceFightRoundData>& nobodys = field()->record()->fightDatas[round].Last();
        int frames = 0;
        for (; !nobodys->doing; ++frames)
            StepExactly(1);
        return frames;
    };
    const int plain = framesToLastStep(0);
    EXPECT_EQ(framesToLastStep(2), plain + 5);
    log.TakeWarnings();
}

/// The record names a fighter that fell by the place it stood in when it fell; one that the replay has meanwhile
/// moved up into its lane's fallen front place is still the one named.
TEST_F(FightBackTest, AFighterThatMovedUpBeforeItFellFallsAsTheRecordSays) {
    using Kind = battle::PlaceRoleFightType;
    SetColumn("value", "value", {{1001, "4"}}); // time for the first wolf's fall before Isolt strikes
    const auto record = Record(FightResult::None);
    record->roles.Add(Fighter(1, 1, Brann));
    record->roles.Add(Fighter(2, 1, Isolt));
    const auto wave = New<battle::FightMonsterData>();
    wave->monsters.Add(Fighter(1, 2, MossWolf, 10));
    wave->monsters.Add(Fighter(4, 2, MossWolf, 10));
    wave->monsters.Add(Fighter(3, 2, TheOldBoar));
    record->monsters.Add(wave);
    record->fightDatas.Add(0, {Hit(Kind::Attack, 1, 1, 1, -10), Hit(Kind::Attack, 2, 1, 4, -10)});
    record->fightDatas.Add(1, {});
    const auto fallen = New<battle::PlaceRoundData>();
    fallen->removeRoles.Add(battle::BattlePublic::GetRoleOnlyID(1, 2, MossWolf, 1));
    fallen->removeRoles.Add(battle::BattlePublic::GetRoleOnlyID(4, 2, MossWolf, 4));
    record->roundDatas.Add(0, fallen);
    Enter(record);
    const Ref<PlaceRoleAIData> behind = At(13);
    StepUntil([&] { return behind->GetID() == 1; }); // moved up once the first has fallen
    StepUntil([] { return rounds()->roundId() > 1; });
    EXPECT_FALSE(rounds()->Camp(2).ContainsKey(1));
    EXPECT_TRUE(rounds()->Camp(2).ContainsKey(3));
}

} // namespace
} // namespace game::replay
