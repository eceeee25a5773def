#pragma once

// The two interfaces through which the rules reach a fighter. Whoever runs a battle implements them.

#include "base/List.h"
#include "base/Ref.h"
#include "battle/rules/definitions/RoleTraits.h"
#include "records/battle/Enums.h"
#include "records/battle/ProType.h"
#include "records/battle/action/Enums.h"

#include <string>

namespace game::battle {

class ActionData;
class BaseStatus;
class BulletActionData;
class ImpactAlpha;
class ImpactAmendProperty;
class ImpactBlur;
class ImpactChangeForm;
class ImpactChangeHero;
class ImpactChangeModel;
class ImpactCopyRole;
class ImpactFeature;
class ImpactPolar;
class ImpactScale;
class ImpactShake;
class ImpactState;
class ImpactSummon;
class PlaceFightRoundSkillData;
class RoleSkill;

using Fighters = List<Ref<RoleSkill>>;

/// A fighter's state and its place on the field.
///
/// The rules count on two calls in return: roleSkillImpact.RemoveShieldBuff when Shield or ShieldHit changes, and
/// DeadEvent when the fighter dies.
class RoleSkillDelegate : public RoleTraits {
public:
    virtual double getBaseProValue(ProType t) = 0;
    virtual double getProValue(ProType t) = 0;
    /// Adds `change` to the property, within whatever bounds the fighter keeps.
    virtual void setProValue(ProType t, double change) = 0;

    virtual bool getStatus(int key) = 0;
    virtual void setStatus(int key, bool state) = 0;
    virtual BaseStatus& getBaseStatus() = 0;

    /// Its slot now.
    virtual int getID() = 0;
    virtual int getCamp() = 0;
    /// Unique in the battle, and never changes.
    virtual int getStartID() = 0;
    virtual RoleType GetRoleType() = 0;
    virtual bool GetIsBoss() = 0;

    /// The fighter in a slot, or null.
    virtual Ref<RoleSkill> getRoleSkill(int id, int camp) = 0;
    /// Adds to `into` (empty) whom an action of `s` hits; in a replay, whom the record says. `data` and `ignore` may
    /// be null.
    virtual void getActionTarget(const Ref<RoleSkill>& s, ActionTargetType t, const Ref<ActionData>& data,
                                 const Ref<RoleSkill>& ignore, Fighters& into) = 0;
    virtual int GetMyRoleNum() = 0;
    virtual int GetEnemyRoleNum() = 0;
    virtual int GetSceneRound() = 0;

    virtual void changeHero(const Ref<ImpactChangeHero>& impact, bool on) = 0;
    virtual void changeModel(const Ref<ImpactChangeModel>& impact, bool on) = 0;
    /// Gives the summoned fighter's slot. The server passes 0 and gets one chosen; a replay passes the recorded one.
    virtual int summonRole(const Ref<ImpactSummon>& impact, int slot) = 0;

    // Only a server has anything to do here.
    virtual void DoAgainAttack() {}
    virtual void amendProperty(const Ref<ImpactAmendProperty>& impact, bool on) {}
    /// Gives the copy, if one was made.
    virtual Ref<RoleSkill> copyRole(const Ref<ImpactCopyRole>& impact, bool on) { return nullptr; }
    virtual int GetAISkillID() { return 0; }
    virtual void UsePassiveOver() {}
    virtual void SetStatsData(Stats stats, double value) {}
};

/// A bullet to launch. When it arrives, its attacker is to be told with DoBullet.
struct BulletClientData {
    Weak<RoleSkill> attacker;
    Ref<BulletActionData> baseData;
    Weak<RoleSkill> target;
};

/// What is seen and heard of a fighter.
class RoleSkillClientDelegate {
public:
    /// The nodeID of an action's first bullet. Each further one gets the start id of the previous target.
    static constexpr int NoNode = -1;

    virtual ~RoleSkillClientDelegate() = default;

    virtual void setAction(const std::string& id, bool loop) = 0;
    /// Stretches the animation to that time.
    virtual void setActionTime(const std::string& id, float seconds) = 0;
    virtual void setLoopActionTime(const std::string& id, float seconds) = 0;
    /// The seconds since the current animation began.
    virtual float getActionTime() = 0;
    virtual std::string getActionName() = 0;
    virtual void syncOrigin() = 0;

    virtual void addBullet(const BulletClientData& bullet, int nodeID) = 0;
    /// Gives a handle, or 0.
    virtual int addEffect(int id, bool forceLoop) = 0;
    virtual void removeEffect(int handle) = 0;
    virtual void playAudio(int id) = 0;

    /// `v` is the signed change, `aNum` what a shield took and `lNum` what reductions took. `attacker` may be null.
    virtual void showProChange(ProType pt, int v, PlaceRoleHurtType t, const Ref<RoleSkill>& attacker, int aNum,
                               int lNum) = 0;
    virtual void showRoleTipImg(const std::string& image, bool mark) = 0;
    virtual void ShowStatus(const Ref<ImpactState>& impact, bool on) = 0;

    virtual void showShake(const Ref<ImpactShake>& impact) = 0;
    virtual void showBlur(const Ref<ImpactBlur>& impact) = 0;
    virtual void showPolar(const Ref<ImpactPolar>& impact) = 0;
    virtual void showFeature(const Ref<ImpactFeature>& impact) = 0;
    virtual void showScale(const Ref<ImpactScale>& impact, bool on) = 0;
    virtual void showAlpha(const Ref<ImpactAlpha>& impact, bool on) = 0;
    virtual void showForm(const Ref<ImpactChangeForm>& impact, bool on) = 0;
    /// Puts a copy of the fighter with start id `copyID` in the place of `fighter`, or ends it.
    virtual void copyRole(const Ref<ImpactCopyRole>& impact, bool on, int copyID, const Ref<RoleSkill>& fighter) = 0;

    /// A passive skill is about to be applied: the moment to call SetRoundSkillData with its record.
    virtual void usePassiveStart(int skillID) = 0;
    /// All the fighter's records of the current half-round.
    virtual List<Ref<PlaceFightRoundSkillData>> GetRoleRoundSkillDatas(const Ref<RoleSkill>& fighter) = 0;
};

} // namespace game::battle
