/*
 * Runs skills once as the server, which computes and records their outcome, and again as a replay,
 * which has to show the same outcome from the record. The record is the fighter's RoundSkillData
 * and is given to the replaying fighter before the skill is used. In a replay, actions may also
 * wait for a frame of the skill's timeline or for the end of the action, so tests move the
 * animation time or call ActionEnd. Fake fighters collect what would be shown, such as numbers,
 * sounds and bullets, for comparison.
 */
#include "tests/battle/rules/RulesTest.h"

#include "records/battle/skill/SkillActionData.h"
#include "records/codec/Serializer.h"

namespace game::battle {
namespace {

class ReplayTest : public RulesTest {
protected:
    // ASSERT_TRUE needs a function returning void and leaves only this helper, so the calling test
    // goes on after a failure here.
    void Use(const Ref<FakeFighter>& fighter, const Ref<SkillData>& skill) {
        fighter->rules->AddSkill(skill, true, SkillLocate::Normal);
        ASSERT_TRUE(fighter->rules->UseSkill(skill->m_ID, SkillLocate::Normal));
    }

    // Stores the timeline in serialized form under the path of its id, in place of a real file.
    // The clip name carries the id, so a test can tell which timeline was played.
    void Timeline(int id, const std::string& events) {
        const auto timeline =
            Parse<SkillActionData>(Format("{{'m_ID': {0}, 'm_ActionId': 'clip{0}', 'm_Events': [{1}]}}", id, events));
        files->replaced.Set(Format("Table/action/{0}.txt", id), Serializer::ToBuff(timeline));
    }

    /// All that a replay has to get right.
    List<std::string> State() const {
        List<std::string> state;
        for (const auto& fighter : field) {
            std::string& line = state.Add(Format("HP {0}, MP {1}, shield {2} and {3}, status {4}", fighter->hp(),
                                                 fighter->pro(MP_Current), fighter->pro(Shield),
                                                 fighter->pro(ShieldHit), fighter->status.baseValue));
            for (const auto& buff : fighter->rules->GetBuffs())
                line += Format(", buff {0}", buff->GetOnlyID());
        }
        return state;
    }
};

TEST_F(ReplayTest, ARecordBringsFreshFightersToTheSameState) {
    // This condition lets the stun through about half the time, so the record must also keep
    // whether a condition passed.
    const std::string halfTheTime = "'m_TargetConditions': [" + Condition(2, {50}) + "]";
    const auto skill =
        Skill(50, Action(Impact("Damage", "'m_MinDamage': 20, 'm_MaxDamage': 90, 'm_MinDamageScale': 20") + "," +
                         Damage(60) + "," + Impact("ChangeMP", "'m_change_mp_value': -10")) +
                      "," + BuffAction(Impact("State", "'m_State': 'Stun'"), halfTheTime) + "," +
                      BuffAction(Impact("Shield", "'m_AttackScale': 40"), "'m_TargetData': {'m_TargetType': 'Self'}"));
    const auto drain = Buff(Impact("AbsorbHMP", "'m_hp': true, 'm_absorbScale': 25") + "," + Impact("AbsorbHMP"));
    const auto thorns = Buff(Impact("BackHurt", "'m_hurtScale': 30, 'm_DamageType': 'None'"));
    const auto ward = Buff(Impact("Shield", "'m_Life': 30"));
    // Builds the same fighters and buffs for both runs. The chances of one half and the damage
    // range make a replay that rolled for itself likely to differ.
    const auto setUp = [&] {
        const auto attacker = Place(1, 1, {{HP_Current, 500}, {Crit, 0.5}});
        Cast(drain, attacker, attacker);
        const auto thorny = Place(2, 1, {{Dodge, 0.5}, {MP_Current, 50}});
        Cast(thorns, thorny, thorny);
        const auto shielded = Place(2, 2, {{ShieldHit, 1}});
        Cast(ward, shielded, shielded);
        Place(2, 3, {{HP_Current, 50}, {Damage_Less, 0.25}});
        return attacker;
    };

    // Each pass draws other dodges, critical hits and conditions.
    for (int pass = 0; pass < 20; ++pass) {
        field.Clear();
        // The previous pass ended as a replay, so the computing side has to be switched on again.
        server = true;
        const auto computed = setUp();
        Use(computed, skill);
        // Taken before the replay sets up its own fighters on the same field.
        const List<std::string> expected = State();
        // Replaying uses up the recorded results, so it works on a copy of its own.
        const auto record = Serializer::DeepCopy(computed->rules->RoundSkillData());

        StartReplay();
        const auto replayed = setUp();
        // Without any critical chance of its own, the replaying fighter can match a critical hit
        // only by taking it from the record.
        replayed->pros.Set(Crit, 0);
        replayed->rules->SetRoundSkillData(record);
        Use(replayed, skill);
        EXPECT_EQ(State(), expected);
        // What was recorded must be used up completely; a result left over means that the replay
        // made fewer hits than the server.
        for (const auto& [impact, results] : record->impactHurt)
            EXPECT_THAT(results, ElementsAre()) << "of impact " << impact;
    }
}

TEST_F(ReplayTest, TheRecordedHitWinsOverTheLocalFormula) {
    const auto skill = Skill(50, Action(Damage(100)));
    const auto target = Place(2, 1, {{Shield, 30}});
    const auto attacker = Place(1, 1);
    Use(attacker, skill);
    const auto record = Serializer::DeepCopy(attacker->rules->RoundSkillData());
    const auto result = record->impactHurt.Values().First().First();
    // The shield takes 30 of the 100. The record holds the signed HP change that remains, with the
    // absorbed part beside it.
    EXPECT_EQ(result->hurtValue, -70);
    EXPECT_EQ(result->absorbValue, 30);
    EXPECT_EQ(target->pro(Shield), 0);

    StartReplay();
    // Damage_Less 0.5 would halve the hit if it were computed here, but HP still falls by the
    // recorded 70.
    const auto shown = Place(2, 1, {{Shield, 30}, {Damage_Less, 0.5}});
    const auto replayer = Place(1, 1);
    // The record is passed in through the fighter's list of other records this time, and the skill
    // has to find it there.
    replayer->otherRecords = {record};
    Use(replayer, skill);
    EXPECT_EQ(shown->hp(), 930);
    EXPECT_EQ(shown->pro(Shield), 0);
    EXPECT_THAT(shown->TakeShown(), ElementsAre("HP_Current -70 Nomal 30 0"));
    EXPECT_THAT(shown->animation, testing::StartsWith("hurt"));
}

TEST_F(ReplayTest, TheTimelineSummonAndCopyComeFromTheRecord) {
    // The timeline has no events; it is there so that the chosen action 9 has a clip to play.
    Timeline(9, "");
    // Of the two action changes only the second has a rate, so it is the one taken, together with
    // its status 4.
    const auto skill = Skill(
        50, Action(Impact("ChangeAction",
                          "'m_changeActions': [{'m_actionID': 8}, {'m_actionID': 9, 'm_statusID': 4, 'm_rate': 1}]") +
                       "," + Impact("Summon") + "," + Impact("CopyRole"),
                   "'m_EventMsg': 'NONE', 'm_TargetData': {'m_TargetType': 'Self'}"));
    Place(2, 3);
    const auto computed = Place(1, 1);
    Use(computed, skill);

    StartReplay();
    const auto replayed = Place(1, 1);
    replayed->rules->SetRoundSkillData(computed->rules->RoundSkillData());
    Use(replayed, skill);
    EXPECT_EQ(replayed->animation, "clip9");
    EXPECT_EQ(replayed->engine().onlyStatusID, 4);
    EXPECT_THAT(replayed->TakeShown(), ElementsAre("summon 7", "copy 12"));
}

TEST_F(ReplayTest, ActionsWaitForTheirFrameOrForTheEnd) {
    // Timelines run at 30 frames per second: the sound in frame 3 is due at 0.1 seconds and the
    // event in frame 15 at 0.5.
    Timeline(9,
             "{'class': 'AudioActionData', 'm_Frame': 3, 'm_AudioId': 6}, {'class': 'EventActionData', 'm_Frame': 15}");
    StartReplay();
    const auto attacker = Place(1, 1);
    const auto target = Place(2, 1);
    // The three actions cover three moments: NONE runs at once, the one without a message waits
    // for the timeline's event, and Fire_1, which this timeline never sends, waits for the end.
    Use(attacker, Skill(50,
                        Action(Damage(1), "'m_EventMsg': 'NONE'") + "," + Action(Damage(10)) + "," +
                            Action(Damage(100), "'m_EventMsg': 'Fire_1'"),
                        "'m_MoveWay': {'m_SkillActionId': 9}"));
    // Progress is read from the animation time, so a step of 0 seconds is enough to run what has
    // become due.
    const auto hpAt = [&](float seconds) {
        attacker->animationTime = seconds;
        attacker->rules->Excute(0);
        return target->hp();
    };
    EXPECT_TRUE(attacker->rules->GetIsMeleeAttack());
    EXPECT_EQ(hpAt(0.49f), 999);
    EXPECT_EQ(hpAt(0.5f), 989);
    // Much later nothing more happens: the event and the sound count once, however often the time
    // is polled.
    EXPECT_EQ(hpAt(5), 989);
    EXPECT_THAT(attacker->TakeShown(), ElementsAre("sound 6"));
    EXPECT_FALSE(attacker->rules->GetEventActionIsOver());

    // Runs what is still waiting, here the 100, and only then are the actions reported as over.
    attacker->rules->ActionEnd();
    EXPECT_EQ(target->hp(), 889);
    EXPECT_TRUE(attacker->rules->GetEventActionIsOver());
}

// What waits for the end runs even when one of its actions gives the fighter a skill that waits on more events.
TEST_F(ReplayTest, ASkillGainedAtTheEndLeavesTheRestOfWhatWaitsToRun) {
    Timeline(9, "");
    // Called only for its effect: skill 51 has to be known before ChangeSkill refers to it. It
    // waits on three events where skill 50 waits on one, so taking it on needs more room for
    // waiting actions.
    Skill(51,
          Action(Damage(1), "'m_EventMsg': 'Fire_1'") + "," + Action(Damage(1), "'m_EventMsg': 'Fire_2'") + "," +
              Action(Damage(1), "'m_EventMsg': 'Fire_3'"),
          "'m_MoveWay': {'m_SkillActionId': 9}");
    StartReplay();
    const auto attacker = Place(1, 1);
    const auto target = Place(2, 1);
    const std::string change = Impact("ChangeSkill", "'m_SkillId': 50, 'm_ChangeSkillId': 51");
    // The skill change stands first in the list, so the hits of 10 and 100 are still waiting when
    // it runs. Both must land: 1000 - 110 = 890.
    Use(attacker,
        Skill(50,
              BuffAction(change, "'m_EventMsg': 'Fire_1', 'm_TargetData': {'m_TargetType': 'Self'}") + "," +
                  Action(Damage(10), "'m_EventMsg': 'Fire_1'") + "," + Action(Damage(100), "'m_EventMsg': 'Fire_1'"),
              "'m_MoveWay': {'m_SkillActionId': 9}"));
    attacker->rules->ActionEnd();
    EXPECT_TRUE(attacker->rules->GetSkill(51));
    EXPECT_EQ(target->hp(), 890);
    EXPECT_TRUE(attacker->rules->GetEventActionIsOver());
    // The skill gained waits and runs as any other.
    ASSERT_TRUE(attacker->rules->UseSkill(51, SkillLocate::Normal));
    EXPECT_EQ(target->hp(), 890);
    attacker->rules->ActionEnd();
    // Its three hits of 1 land together at the end, one for each event.
    EXPECT_EQ(target->hp(), 887);
}

TEST_F(ReplayTest, WithoutAMoveWayAllRunsAtOnceAndAMissingTimelineIsLogged) {
    StartReplay();
    const auto attacker = Place(1, 1);
    const auto target = Place(2, 1);
    Use(attacker, Skill(50, Action(Damage(10))));
    EXPECT_EQ(target->hp(), 990);
    EXPECT_FALSE(attacker->rules->GetIsMeleeAttack());
    // Without a move way there is no timeline to load, so the lookup gives nothing and logs no
    // error.
    EXPECT_FALSE(attacker->rules->GetSkill(50)->GetSkillActionData());

    Use(attacker, Skill(51, Action(Damage(10)), "'m_MoveWay': {'m_SkillActionId': 77}"));
    log.ExpectError("Skill Action ID 77 not find!");
    // The skill was still accepted without its timeline, and its hit has landed once the action
    // ends.
    attacker->rules->ActionEnd();
    EXPECT_EQ(target->hp(), 980);
}

TEST_F(ReplayTest, BulletsChainAndABeamRepeatsOnlyOnTheServer) {
    // The condition keeps the fighter in slot 5 out. The other two take the hit of 10 three times
    // on the server, which leaves 970.
    const auto skill = Skill(50, "{'class': 'BulletActionData', 'm_IsConnect': true, 'm_DoNum': 3, 'm_ActionList': [" +
                                     Action(Damage(10)) + "], 'm_TargetConditions': [" + Condition(9, {1}) + "]}");
    const auto setUp = [&] {
        for (const int slot : {1, 5, 3})
            Place(2, slot);
        return Place(1, 1);
    };
    const auto computed = setUp();
    Use(computed, skill);
    EXPECT_THAT((List{field[0]->hp(), field[1]->hp(), field[2]->hp()}), ElementsAre(970, 1000, 970));

    StartReplay();
    const auto replayed = setUp();
    replayed->rules->SetRoundSkillData(computed->rules->RoundSkillData());
    Use(replayed, skill);
    // The chain starts without a source, shown as -1, and goes on from the first target to the
    // second. In these numbers 10 and 12 are slots 1 and 3 of camp 2.
    EXPECT_THAT(replayed->TakeShown(), ElementsAre("bullet from -1 to 10", "bullet from 10 to 12"));
    // A shown bullet does no damage until it is delivered by this call. It then hits once, not
    // m_DoNum times, so HP is 990.
    replayed->rules->DoBullet(As<BulletActionData>(skill->m_ActionList[0]), field[0]->rules);
    EXPECT_EQ(field[0]->hp(), 990);
}

// An action hits the targets it chose itself, whether it runs inside another's run on its targets or after it.
TEST_F(ReplayTest, EachActionHitsItsOwnTargetsNestedOrInTurn) {
    const std::string onSelf = "'m_TargetData': {'m_TargetType': 'Self'}";
    const std::string back =
        "{'class': 'BulletActionData', " + onSelf + ", 'm_ActionList': [" + Action(Damage(10)) + "]}";
    // The attacker loses 10 for each of two foes and then 5 to its own action, so 25. The foes
    // lose only the 1 between them; if the nested bullet's targets were kept, that hit would fall
    // on the attacker.
    const auto skill = Skill(50, "{'class': 'BulletActionData', 'm_ActionList': [" + back + "]}," + Action(Damage(1)) +
                                     "," + Action(Damage(5), onSelf));
    Place(2, 1);
    Place(2, 2);
    const auto attacker = Place(1, 1);
    Use(attacker, skill);
    // Each foe that the first bullet reaches sends one back to the attacker.
    EXPECT_THAT((List{field[0]->hp(), field[1]->hp(), attacker->hp()}), ElementsAre(999, 999, 975));
}

TEST_F(ReplayTest, ShownNumbersRoundHalvesToEvenAndSaturate) {
    StartReplay();
    const auto fighter = Place(1, 1, {{HP_Max, 0}});
    // Halves go to the even neighbour, so -2.5 is shown as -2 and -3.5 as -4. The huge loss stops
    // at -2147483647, one above the smallest int.
    for (const double change : {-2.5, -3.5, 2.5, -1e300})
        fighter->rules->ChangeProValue(HP_Current, change, fighter->rules, nullptr);
    EXPECT_THAT(fighter->TakeShown(), ElementsAre("HP_Current -2 Nomal 0 0", "HP_Current -4 Nomal 0 0",
                                                  "HP_Current 2 Nomal 0 0", "HP_Current -2147483647 Nomal 0 0"));
}

TEST_F(ReplayTest, Keys) {
    // The digits are id, camp, onlyID and a startID of five digits: 3, 2, 3 and 10045.
    // CheckRoleOnlyID takes such a number apart again.
    EXPECT_EQ(BattlePublic::GetRoleOnlyID(3, 2, 10045, 3), 32310045);
    EXPECT_EQ(BattlePublic::CheckRoleOnlyID(52310045), (RoleOnlyID{.id = 5, .camp = 2, .startID = 10045, .onlyID = 3}));

    const auto second = Place(1, 2);
    const auto eleventh = Place(2, 2);
    const auto conditions = Parse<ActionData>("{'m_Conditions': [" + Condition(9, {1}) + "]}")->m_Conditions;
    // Set before the checks, as their keys are made during the calls.
    second->rules->nowRound = 3;
    second->rules->CheckConditionID(7, conditions, second->rules, eleventh->rules);
    second->rules->CheckRadomID(7, eleventh->rules, 30, 0, 100);
    auto& outcomes = second->rules->RoundSkillData()->conditionDos;
    // Outcomes are looked up by these keys in a replay, so the numbers have to stay the same
    // wherever a record is written or read.
    EXPECT_THAT(outcomes.Keys(), ElementsAre(529927, 530065));

    outcomes[529927] = false; // the first outcome stands
    EXPECT_FALSE(second->rules->CheckConditionID(7, conditions, second->rules, eleventh->rules));

    const auto fifth = Place(1, 5);
    // The round starts before the cast, because the buff gets its only ID when it is added. That
    // ID does not fit in 32 bits.
    fifth->rules->RoundStart(5);
    Cast(Parse<BuffActionData>("{'m_ID': 7, 'm_CastTime': 2}"), eleventh, fifth);
    EXPECT_EQ(fifth->rules->GetBuffs()[0]->GetOnlyID(), 203794485576990727);

    StartReplay(); // an absent outcome passes
    EXPECT_TRUE(Place(1, 1)->rules->CheckRadomID(7, nullptr, 0, 0, 100));
}

} // namespace
} // namespace game::battle
