#include "battle/rules/BattlePublic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/fighter/NewBuffData.h"
#include "battle/stage/fighters/Role.h"
#include "social/guide/api/GuideManager.h"
#include "tests/battle/replay/ReplayTest.h"

namespace game::replay {
namespace {

/// Isolt in slot 2 and Brann in slot 5 against Wren, with one half-round and its snapshot.
class RoundsTest : public ReplayTest {
protected:
    RoundsTest() {
        record->roles.Add(Fighter(2, 1, Isolt));
        record->roles.Add(Fighter(5, 1, Brann));
        record->roles.Add(Fighter(1, 2, Wren));
        record->fightDatas.Add(0, {});
    }

    Ref<battle::PlaceRoleRoundData> Snapshot(int slot, int camp, int cardId, double hp) {
        const auto entry = New<battle::PlaceRoleRoundData>();
        entry->id = slot;
        entry->camp = camp;
        entry->startCardId = cardId;
        entry->pros = {{ProType::HP_Current, hp}, {ProType::HP_Max, 1000}};
        record->roleDatas.GetOrAdd(0).Add(entry);
        return entry;
    }

    /// Into the first half-round, which has just begun.
    void EnterRound() {
        Enter(record);
        StepUntil([] { return rounds()->roundId() == 1; });
    }

    const Ref<battle::PlaceFightData> record = Record(FightResult::Victory);
};

TEST_F(RoundsTest, AFallThatTheRecordDoesNotConfirmRevivesWithTheSnapshotsHealth) {
    Snapshot(2, 1, Isolt, 40);
    EnterRound();
    At(2)->AddProValue(ProType::HP_Current, -5000);
    EXPECT_EQ(At(2)->GetProValue(ProType::HP_Current), 40);
    EXPECT_FALSE(At(2)->GetStatus(battle::FightConst::S_DEAD));
    EXPECT_EQ(At(2)->motion().action, "stand");
}

TEST_F(RoundsTest, AFighterThatTheRecordRemovesDiesAtTheEndOfTheHalfRound) {
    const auto removed = New<battle::PlaceRoundData>();
    removed->removeRoles.Add(battle::BattlePublic::GetRoleOnlyID(1, 2, Wren, 1));
    record->roundDatas.Add(0, removed);
    EnterRound();
    EXPECT_EQ(At(10)->GetProValue(ProType::HP_Current), 1000);
    StepUntil([] { return At(10)->IsDead(); });
    EXPECT_TRUE(At(10)->GetStatus(battle::FightConst::S_DEAD));
    EXPECT_FALSE(At(2)->IsDead());
}

// A soul holds its fighter at 1 hit point; when it ends the fighter falls, and only a fall that the record confirms
// stands: Wren, whom the record removes, goes down at once, and Isolt gets up with the snapshot's 40.
TEST_F(RoundsTest, WhenASoulEndsItsFighterFallsAndOnlyTheRecordsFallStands) {
    const auto removed = New<battle::PlaceRoundData>();
    removed->removeRoles.Add(battle::BattlePublic::GetRoleOnlyID(1, 2, Wren, 1));
    record->roundDatas.Add(0, removed);
    Snapshot(2, 1, Isolt, 40);
    EnterRound();
    for (const int key : {10, 2}) {
        const Ref<PlaceRoleAIData> fighter = At(key);
        fighter->SetStatus(static_cast<int>(battle::StateType::Soul), true);
        fighter->AddProValue(ProType::HP_Current, -5000);
        ASSERT_EQ(fighter->GetProValue(ProType::HP_Current), 1) << key;
        fighter->SetStatus(static_cast<int>(battle::StateType::Soul), false);
    }
    EXPECT_EQ(At(10)->GetProValue(ProType::HP_Current), 0);
    EXPECT_TRUE(At(10)->GetStatus(battle::FightConst::S_DEAD));
    EXPECT_EQ(At(10)->motion().action, "injury");
    EXPECT_EQ(At(2)->GetProValue(ProType::HP_Current), 40);
    EXPECT_FALSE(At(2)->GetStatus(battle::FightConst::S_DEAD));
    EXPECT_EQ(At(2)->motion().action, "stand");
}

/// Brann falls wounded and stays so. Isolt, shown by a monster's model, which has no clip for a hero's fall, says so
/// and falls as a monster does, and stays down.
TEST_F(ReplayTest, AFallenHeroStaysWoundedAndAModelWithoutTheFallsClipSaysSo) {
    SetColumn("hero", "model", {{Isolt, "2003"}}); // the Cairn Guard's
    const auto record = Record(FightResult::Defeat);
    record->roles.Add(Fighter(1, 1, Brann));
    record->roles.Add(Fighter(2, 1, Isolt));
    record->roles.Add(Fighter(1, 2, Wren));
    for (int id = 0; id <= 3; ++id)
        record->fightDatas.Add(id, {});
    const auto removed = New<battle::PlaceRoundData>();
    removed->removeRoles.Add(battle::BattlePublic::GetRoleOnlyID(1, 1, Brann, 1));
    removed->removeRoles.Add(battle::BattlePublic::GetRoleOnlyID(2, 1, Isolt, 2));
    record->roundDatas.Add(0, removed);
    Enter(record);
    const Ref<stage::Role> brann = At(1)->model, isolt = At(2)->model;
    isolt->PreLoadAnis(); // as a half-round that names it does
    StepUntil([&] { return brann->ActionName() == "injury"; });
    EXPECT_EQ(isolt->ActionName(), "dead");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("error:Character/Models/CairnGuard/Animations/injury"));
    StepUntil([&] { return brann->ActionName() == "injury_stand"; });
    StepSeconds(2);
    EXPECT_EQ(brann->ActionName(), "injury_stand") << "it stays";
    EXPECT_EQ(brann->colorCtrls->Value(), Color::White);
    EXPECT_EQ(isolt->ActionName(), "dead") << "nothing follows a fall";
}

TEST_F(RoundsTest, RemovingAFrontHeroMovesTheOneBehindUpAndParksTheBody) {
    EnterRound();
    const Ref<PlaceRoleAIData> isolt = At(2);
    const Ref<PlaceRoleAIData> brann = At(5);
    ASSERT_TRUE(isolt && brann);
    rounds()->RemoveRoleAIData(isolt);
    EXPECT_EQ(rounds()->Living(2, 1), brann);
    EXPECT_EQ(brann->id, 2);
    EXPECT_EQ(brann->startPos, field()->GetIdToPos(2));
    EXPECT_FALSE(rounds()->Living(5, 1));
    EXPECT_EQ(rounds()->AllAIData(5, 1), isolt);
    EXPECT_TRUE(isolt->isDeadRemove);
    EXPECT_EQ(isolt->startPos, field()->GetIdToPos(5));
}

TEST_F(RoundsTest, TheSnapshotRemovesABuffItOmitsAndAddsNoneItNames) {
    const auto snapshot = Snapshot(1, 2, Wren, 1000);
    snapshot->buffIDs.Add(987654, 3); // a buff that Wren does not have
    EnterRound();
    const Ref<battle::RoleSkill> wren = At(10)->RoleSkill();
    wren->AddBuff(battle::FightSkillData::singleton()->GetBuff(1), wren, true, false);
    ASSERT_EQ(wren->GetBuffs().Count(), 1);
    StepUntil([] { return rounds()->roundId() > 1 || !field()->aiDoing(); });
    EXPECT_EQ(wren->GetBuffs().Count(), 0);
}

TEST_F(RoundsTest, TheFieldRunsOnTheEngineTimeScale) {
    EnterRound();
    FighterMotion& motion = At(10)->motion();
    GameTime::SetScale(2);
    motion.MoveTo(motion.position + Vector3{-1, 0, 0}, 1, "run");
    StepSeconds(0.25);
    EXPECT_NEAR(motion.position.x, 1.5, 0.05); // half of the way in a quarter of a second
    GameTime::SetScale(1);
}

} // namespace
} // namespace game::replay

namespace game::replay {
namespace {

using GuideTest = ReplayTest;

TEST_F(GuideTest, TheTutorialsBattleEffectMarksAFighterUntilTheNodeEnds) {
    Enter(Duel());
    const Ref<guide::GuideManager> guides = guide::GuideManager::singion();
    guides->DoGuideEvent.Raise(guide::GuideEnum::EventType::BattleEffect, List<int>{99, 1});
    EXPECT_FALSE(field()->guideHighlight());
    guides->DoGuideEvent.Raise(guide::GuideEnum::EventType::BattleEffect, List<int>{1, 1});
    EXPECT_TRUE(field()->guideHighlight());
    guides->DoGuideNodeEndStepEvent.Raise(1, 1, 1);
    EXPECT_FALSE(field()->guideHighlight());
}

} // namespace
} // namespace game::replay
