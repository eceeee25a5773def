/*
 * Stands in for a fighter on both sides of a RoleSkill, as the delegate that holds its values and
 * as the one that shows things. The rules call back into it for properties, states and targets,
 * and most requests to show something become a line of text that a test reads with TakeShown. A
 * loss of health runs from setProValue through setStatus to the rules' DeadEvent. Fighters find
 * one another through a list that they share by reference, so one placed later is seen by those
 * already there.
 */
#pragma once

#include "base/Format.h"
#include "battle/rules/fighter/RoleSkill.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "records/battle/Slots.h"
#include "records/battle/impact/InstantImpacts.h"

namespace game::battle {

/// The least that the rules need of a fighter. What it is told to show is noted in `shown`.
class FakeFighter : public Object, public RoleSkillDelegate, public RoleSkillClientDelegate {
public:
    using Field = List<Ref<FakeFighter>>;

    // The field is kept by reference and has to outlive the fighter. The starting values are
    // stored twice, once to change and once as the base.
    FakeFighter(const Field& field, bool server, int camp, int slot, const PropertySet& start)
        : field(field), camp(camp), slot(slot), pros(start), basePros(start),
          rules(New<RoleSkill>(server, this, this)) {}

    double hp() const { return pros.Get(ProType::HP_Current); }
    double pro(ProType t) const { return pros.Get(t); }
    RoleSkillImpact& engine() const { return rules->roleSkillImpact; }
    int buffCount() const { return rules->GetBuffs().Count(); }
    // Empties the list as it returns it, so the next call gives only what was shown since.
    List<std::string> TakeShown() { return std::exchange(shown, {}); }

    double getBaseProValue(ProType t) override { return basePros.Get(t); }
    double getProValue(ProType t) override { return pros.Get(t); }
    // Takes a change and not a new value. Shields are dealt with before the change is added.
    // Health has no lower limit here: 5000 damage to 1000 leaves -4000 and sets the dead state.
    void setProValue(ProType t, double change) override {
        engine().RemoveShieldBuff(t, change);
        pros.GetOrAdd(t) += change;
        if (t == ProType::HP_Current && hp() <= 0)
            setStatus(FightConst::S_DEAD, true);
    }
    bool getStatus(int key) override { return status.GetKeyStatus(key); }
    void setStatus(int key, bool state) override {
        // Read before the state is written, so that a second deadly hit on a dead fighter does not
        // report its death again.
        const bool dies = key == FightConst::S_DEAD && state && !getStatus(key);
        status.SetKeyStatus(key, state);
        // Comes after the state is set, so the rules already find the fighter dead while they
        // handle the event.
        if (dies)
            rules->DeadEvent();
    }
    BaseStatus& getBaseStatus() override { return status; }

    int getID() override { return slot; }
    int getCamp() override { return camp; }
    // Numbers both camps without overlap: slot 3 is 3 in camp 1 and SlotCount + 3 in camp 2.
    int getStartID() override { return slot + (camp - 1) * SlotCount; }
    RoleType GetRoleType() override { return RoleType::Player; }
    bool GetIsBoss() override { return false; }
    int GetFrom() override { return 0; }
    int GetSex() override { return 0; }
    int GetJob() override { return job; }
    int GetSpecies() override { return 0; }
    int GetCountry() override { return 0; }
    int GetIdentity() override { return 0; }
    int GetAPType() override { return 0; }
    int GetRoleTmpID(int kind) override { return kind == 1 ? 1000 + slot : 0; }
    // Counts the dead as well, since Camp looks at nothing but the side.
    int GetMyRoleNum() override { return Camp(camp).Count(); }
    int GetEnemyRoleNum() override { return Camp(EnemyCampOf(camp)).Count(); }
    int GetSceneRound() override { return rules->nowRound; }

    Ref<RoleSkill> getRoleSkill(int id, int side) override {
        return Camp(side).Find([&](const auto& other) { return other->slot() == id; });
    }
    /// Itself, its allies, or else all enemies.
    void getActionTarget(const Ref<RoleSkill>& s, ActionTargetType t, const Ref<ActionData>&,
                         const Ref<RoleSkill>& ignore, Fighters& into) override {
        if (t == ActionTargetType::Self)
            return void(into.Add(s));
        // Every type other than the two named here ends up with all enemies, so a test of finer
        // targeting needs more than this. An ally's list leaves out the asking fighter itself.
        for (const auto& other : Camp(t == ActionTargetType::MyFirstNotMe ? camp : EnemyCampOf(camp)))
            if (other != s && other != ignore)
                into.Add(other);
    }

    void changeHero(const Ref<ImpactChangeHero>&, bool on) override { Note("hero {0}", on); }
    void changeModel(const Ref<ImpactChangeModel>&, bool on) override { Note("model {0}", on); }
    // The slot is the same for each summon, whatever the id.
    int summonRole(const Ref<ImpactSummon>&, int id) override { return Note("summon {0}", id), SummonSlot; }
    // Gives the enemy that was placed first, so the field needs one. It notes nothing, unlike the
    // overload below.
    Ref<RoleSkill> copyRole(const Ref<ImpactCopyRole>&, bool on) override { return Camp(EnemyCampOf(camp)).First(); }
    // Adds to the earlier value despite its name, so a test reads the sum over the fight.
    void SetStatsData(Stats which, double value) override { stats.GetOrAdd(which) += value; }

    // Kept for getActionName and not noted, so a change of animation does not appear in `shown`.
    void setAction(const std::string& id, bool loop) override { animation = id; }
    void setActionTime(const std::string& id, float t) override { Note("{0} stretched to {1}", id, t); }
    void setLoopActionTime(const std::string& id, float t) override { Note("{0} looped for {1}", id, t); }
    float getActionTime() override { return animationTime; }
    std::string getActionName() override { return animation; }
    void syncOrigin() override { Note("origin"); }
    void addBullet(const BulletClientData& bullet, int node) override {
        // The target is named by its start ID, which tells the camps apart where the slot would
        // not.
        Note("bullet from {0} to {1}", node, bullet.target->startID());
    }
    // The id doubles as the handle, so "effect 5" and "end effect 5" belong together.
    int addEffect(int id, bool forceLoop) override { return Note("effect {0}", id), id; }
    void removeEffect(int handle) override { Note("end effect {0}", handle); }
    void playAudio(int id) override { Note("sound {0}", id); }
    void showProChange(ProType pt, int v, PlaceRoleHurtType t, const Ref<RoleSkill>&, int aNum, int lNum) override {
        // Property, change, kind of hurt and the two counts, as in "HP_Current -15 Crit 0 0".
        // Tests compare these lines whole, so a new order would break them.
        Note("{0} {1} {2} {3} {4}", pt, v, t, aNum, lNum);
    }
    void showRoleTipImg(const std::string& image, bool) override { Note("tip {0}", image); }
    void ShowStatus(const Ref<ImpactState>&, bool on) override { Note("status {0}", on); }
    void showShake(const Ref<ImpactShake>&) override { Note("shake"); }
    void showBlur(const Ref<ImpactBlur>&) override { Note("blur"); }
    void showPolar(const Ref<ImpactPolar>&) override { Note("polar"); }
    void showFeature(const Ref<ImpactFeature>&) override { Note("feature"); }
    void showScale(const Ref<ImpactScale>&, bool on) override { Note("scale {0}", on); }
    void showAlpha(const Ref<ImpactAlpha>&, bool on) override { Note("alpha {0}", on); }
    void showForm(const Ref<ImpactChangeForm>&, bool on) override { Note("form {0}", on); }
    void copyRole(const Ref<ImpactCopyRole>&, bool on, int id, const Ref<RoleSkill>&) override { Note("copy {0}", id); }
    void usePassiveStart(int skillID) override { Note("passive {0}", skillID); }
    // Whatever the test has put there, for any fighter asked about.
    List<Ref<PlaceFightRoundSkillData>> GetRoleRoundSkillDatas(const Ref<RoleSkill>&) override { return otherRecords; }

    static constexpr int SummonSlot = 7;

    const Field& field;
    const int camp;
    const int slot;
    PropertySet pros;
    PropertySet basePros;
    BaseStatus status;
    int job = 0;
    std::string animation = "stand";
    float animationTime = 0;
    List<Ref<PlaceFightRoundSkillData>> otherRecords;
    Dict<Stats, double> stats;
    List<std::string> shown;
    // Declared last and so built last: the values above exist by the time the rules are given this
    // fighter.
    const Ref<RoleSkill> rules;

private:
    void Note(std::string_view format, const auto&... args) { shown.Add(Format(format, args...)); }

    // Builds a new list on each call, in the order of placing, so callers may go through it while
    // the field changes.
    Fighters Camp(int side) const {
        Fighters found;
        for (const auto& fighter : field)
            if (fighter->camp == side)
                found.Add(fighter->rules);
        return found;
    }
};

} // namespace game::battle
