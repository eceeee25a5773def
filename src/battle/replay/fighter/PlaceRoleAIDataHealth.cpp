// A fighter's properties: changes from the record within their bounds, their numbers, and death, which the record
// has to confirm before it is shown.

#include "battle/replay/BattleScene.h"
#include "battle/replay/api/IHurtDisplay.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/rules/Values.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/stage/fighters/ModelSpeakData.h"
#include "battle/stage/fighters/Role.h"
#include "framework/time/TimeMgr.h"
#include "records/battle/impact/InstantImpacts.h"

namespace game::replay {
namespace {

using battle::PlaceRoleHurtType;
using battle::ProType;
using battle::StateType;

// Also the length of the timer in OnDeathActionEnd, so its guard lifts as the fade ends.
constexpr float FadeSeconds = 1;

int Bit(StateType state) {
    return static_cast<int>(state);
}

} // namespace

// The dodge cap is applied on reading and the stored sum stays whole, so later changes add up
// right. With a cap of 0.5, a stored 0.7 reads 0.5, and taking 0.3 off leaves 0.4, not 0.2.
double PlaceRoleAIData::GetProValue(ProType type) const {
    const double value = pros.Get(type);
    return type == ProType::Dodge ? std::min<double>(value, battle::Place::Value::Get().dodgeMaxScale) : value;
}

double PlaceRoleAIData::GetBaseProValue(ProType t) const {
    return basePros.Get(t);
}

// Adds a change. Each case trims v so that the sum stays within its bounds, and the shared write
// at the end applies it. While the field exists, changes before the start of the fight are
// dropped.
void PlaceRoleAIData::AddProValue(ProType t, double v) {
    const Ref<PlaceFightManager> battlefield = battlefield_();
    if (battlefield && !battlefield->fightStart())
        return;
    const double c = pros.Get(t);
    switch (t) {
    case ProType::Shield:
    case ProType::ShieldHit:
        if (c + v <= 0)
            v = -c;
        // Gets the trimmed change while pros still holds the old amount.
        ShieldChange(t, v);
        break;
    case ProType::HP_Max:
        if (c + v < 0)
            v = -c;
        // Current hit points come down with the maximum: at 900 of 1000, a change of -300 sets
        // both to 700. A maximum of 0 therefore runs the death path of SetProValue.
        if (c + v < pros.Get(ProType::HP_Current))
            SetProValue(ProType::HP_Current, c + v);
        break;
    case ProType::MP_Current:
        // The lock stops gains; losses still go through.
        if (GetStatus(Bit(StateType::LockMP)) && v > 0)
            v = 0;
        if (c + v < 0)
            v = -c;
        break;
    case ProType::MP_Max:
        if (c + v < 0)
            v = -c;
        break;
    case ProType::HP_Current: {
        if (GetStatus(Bit(StateType::LockHP)) && v > 0)
            v = 0;
        const double hpMax = pros.Get(ProType::HP_Max);
        if (c + v < 0)
            v = -c;
        else if (c + v > hpMax)
            v = hpMax - c;
        if (c + v > 0) {
            if (GetStatus(battle::FightConst::S_DEAD))
                status.SetKeyStatus(battle::FightConst::S_DEAD, false);
            break;
        }
        // These triggers run before death is settled, with the old hit points still in place, and
        // may heal or set a saving status. That is why the hit points are read again and the
        // statuses tested afterwards. At 30 with a loss of 50, v is trimmed to -30; a trigger
        // healing 20 makes h 50, and the fighter lives on with 20.
        roleSkill->DoTriggers(battle::TriggerConditionType::DeadFront);
        const double h = pros.Get(ProType::HP_Current);
        if (GetStatus(Bit(StateType::NoDie)) || GetStatus(Bit(StateType::Soul))) {
            // Leaves exactly 1 hit point: with h at 30, v becomes -29.
            if (v + h <= 0)
                v = 1 - h;
            break;
        }
        if (v + h > 0)
            break;
        // Zero goes in before the bit, because the answer to the bit may write recorded hit
        // points. The other order would overwrite them.
        pros.Set(ProType::HP_Current, 0);
        status.SetKeyStatus(battle::FightConst::S_DEAD, true);
        return; // a revival wrote the recorded hit points, which stand
    }
    default:
        break;
    }
    // Reads the property again instead of using c, which the triggers above may have made stale.
    pros.Set(t, v + pros.Get(t));
    // Tests the resulting sum, not the change: -0.8 followed by -0.4 gives -1.2 and shows the tip.
    if (t == ProType::Damage_Less && pros.Get(t) < -1)
        ShowMarkTipImg("s_ys");
}

// Sets an absolute value, without the fight start check of AddProValue. The hit point and MP
// properties are floored at 0; the others keep a negative value.
void PlaceRoleAIData::SetProValue(ProType t, double v) {
    double a = std::max(v, 0.0);
    switch (t) {
    case ProType::HP_Max:
        if (a < pros.Get(ProType::HP_Current))
            SetProValue(ProType::HP_Current, a);
        pros.Set(ProType::HP_Max, a);
        return;
    case ProType::MP_Max:
        if (a < pros.Get(ProType::MP_Current))
            SetProValue(ProType::MP_Current, a);
        pros.Set(ProType::MP_Max, a);
        return;
    case ProType::HP_Current: {
        // The cap is the maximum as it stands now, so a caller that raises both has to set HP_Max
        // first.
        a = std::min(a, pros.Get(ProType::HP_Max));
        // A value above 0 also revives: the dead bit is cleared before the hit points are written.
        if (a != 0) {
            if (GetStatus(battle::FightConst::S_DEAD))
                status.SetKeyStatus(battle::FightConst::S_DEAD, false);
            pros.Set(ProType::HP_Current, a);
            return;
        }
        const double p = pros.Get(ProType::HP_Current);
        roleSkill->DoTriggers(battle::TriggerConditionType::DeadFront);
        if (GetStatus(Bit(StateType::NoDie)) || GetStatus(Bit(StateType::Soul))) {
            pros.Set(ProType::HP_Current, 1);
            return;
        }
        // A heal by the triggers cancels the death and stands in full. If they lift 30 to 50, the
        // fighter keeps 50, whereas AddProValue would still take its loss off.
        if (pros.Get(ProType::HP_Current) > p)
            return;
        pros.Set(ProType::HP_Current, 0);
        status.SetKeyStatus(battle::FightConst::S_DEAD, true);
        return;
    }
    case ProType::MP_Current:
        if (GetStatus(Bit(StateType::LockMP)) && a > pros.Get(ProType::MP_Current))
            return;
        pros.Set(ProType::MP_Current, a);
        return;
    default:
        pros.Set(t, v);
    }
}

// Display only: no property changes here. A positive v is a gain, a negative one a loss. Without a
// number display, the speech and the callback still run.
void PlaceRoleAIData::ShowProChange(ProType pt, int v, PlaceRoleHurtType prht, const Ref<battle::RoleSkill>& attacker,
                                    int aNum, int lNum) {
    const Ref<IHurtDisplay> numbers = IHurtDisplay::singleton();
    const auto show = [&](const std::string& prefix, int value, const std::string& image) {
        if (numbers)
            numbers->ShowHurtNum(model, _objectId, prefix, value, image);
    };
    if (pt == ProType::MP_Current) {
        // MP shows as a number for gains that come from an attacker; losses show nothing.
        if (attacker && !GetStatus(Bit(StateType::LockMP)) && v >= 1)
            show("b1_", v, "");
        return;
    }
    if (pt != ProType::HP_Current)
        return;
    if (v >= 1) {
        if (GetStatus(Bit(StateType::LockHP)))
            return;
        show("g1_", v, "");
    } else {
        // Picks the number's prefix: w for a normal attack, y for another skill or no attacker.
        const bool normal = attacker && attacker->GetSkillIsNomal();
        switch (prht) {
        case PlaceRoleHurtType::Nomal:
            show(normal ? "w2_" : "y2_", -v, "");
            break;
        case PlaceRoleHurtType::Crit:
            show(normal ? "w1_" : "y1_", -v, "");
            break;
        // Nothing was lost, so a 0 goes out with the image that names the outcome.
        case PlaceRoleHurtType::Dodge:
            show("y1_", 0, "sb_y");
            break;
        case PlaceRoleHurtType::Immune:
            show("y1_", 0, "wd_y");
            break;
        case PlaceRoleHurtType::Immune1:
            show("y1_", 0, "my_y");
            break;
        default:
            break;
        }
        // Absorbed and reduced amounts are numbers of their own beside the loss: v = -70, aNum =
        // 20 and lNum = 10 show 70, 20 and 10.
        if (prht == PlaceRoleHurtType::Nomal || prht == PlaceRoleHurtType::Crit) {
            if (aNum >= 1)
                show("y2_", aNum, "xs_y");
            if (lNum >= 1)
                show("y2_", lNum, "js_y");
        }
    }
    const Ref<stage::ModelSpeakData> speech = model ? model->modelSpeakData : nullptr;
    if (v < 0 && attacker && speech && speech->GetBeMoreAttackSpeak()) {
        // Attackers that are gone or have finished their action are dropped first, so the count
        // covers those still at it. One attacker hitting twice counts once; the line needs two
        // different ones.
        beMoreAttackers.RemoveAll([](const Weak<battle::RoleSkill>& other) {
            const Ref<battle::RoleSkill> alive = other.Lock();
            return !alive || alive->GetEventActionIsOver();
        });
        if (!beMoreAttackers.Exists([&](const Weak<battle::RoleSkill>& other) { return other.Lock() == attacker; }))
            beMoreAttackers.Add(attacker);
        if (beMoreAttackers.Count() >= 2)
            speech->BeMoreAttackSpeak();
    }
    // Misses and immune hits get here too, but not MP changes or a heal held back by the lock.
    beHitCallBack.Raise(this);
}

// The shown number is rounded, the loss is not: 12.6 shows 13 and takes off 12.6. A loss down to 0
// runs the death path.
void PlaceRoleAIData::BeHurt(const std::string& url, float hValue) {
    if (const Ref<IHurtDisplay> numbers = IHurtDisplay::singleton())
        numbers->ShowHurtNum(model, _objectId, url, static_cast<int>(std::lround(hValue)), "");
    SetProValue(ProType::HP_Current, GetProValue(ProType::HP_Current) - hValue);
}

// Settles a dead bit just set. The fall starts if the fighter is a copy or the record removes it,
// and no attack on it is still reported; otherwise the bit is taken back. Without a sequencer,
// just a copy can die.
void PlaceRoleAIData::OnDeadBit() {
    const Ref<PlaceAIManager> rounds = sequencer();
    const bool copy = roleSkill->roleSkillImpact.M_ImpactCopyRole() != nullptr;
    const bool removed = copy || (rounds && rounds->CheckServerRoleRemove(GetID(), _startCardId, _camp, onlyID));
    if (!removed || (rounds && rounds->GetRoleIsBeAttack(*this))) {
        status.SetKeyStatus(battle::FightConst::S_DEAD, false);
        const double recorded = rounds ? rounds->GetServerRoleMinHp(*this) : -1;
        if (recorded > 0) {
            // Written straight to pros, past the cap and triggers of SetProValue. A recorded value
            // of 0 or less leaves hit points and motion alone.
            pros.Set(ProType::HP_Current, recorded);
            _motion.SetAction("stand", true);
        }
        return;
    }
    StartDying();
    roleSkill->DeadEvent();
    // A petrified fighter falls as flesh: its clips go on and the stone comes off.
    if (GetStatus(Bit(StateType::Stone)) && model) {
        model->SetAniPlay(true);
        model->ShowShiHuaMaterials(false);
    }
}

// A fall already under way is not restarted. Hit points can still be above 0 here, as when a
// summon's life runs out, and are zeroed directly so that the death triggers do not run again.
void PlaceRoleAIData::StartDying() {
    if (pros.Get(ProType::HP_Current) > 0)
        pros.Set(ProType::HP_Current, 0);
    if (isSummon) {
        if (_motion.action != "dead") {
            CheckRemove = true;
            _motion.SetAction("dead", false);
        }
    } else if (_motion.action != "dead" && _motion.action != "injury" && _motion.action != "injury_stand") {
        CheckRemove = true;
        _motion.SetAction("injury", false);
    }
}

// The first call sets the bit, which the record may refuse. With the bit set, a call starts a
// missing fall, or ends one that is not marked for removal; a marked one is left to its own end.
void PlaceRoleAIData::SetDead() {
    if (!GetStatus(battle::FightConst::S_DEAD)) {
        status.SetKeyStatus(battle::FightConst::S_DEAD, true);
        return;
    }
    const bool falling = _motion.action == "dead" || _motion.action == "injury" || _motion.action == "injury_stand";
    if (!falling) {
        StartDying();
        return;
    }
    if (!CheckRemove) {
        CheckRemove = true;
        OnDeathActionEnd();
    }
}

void PlaceRoleAIData::OnDeathActionEnd() {
    if (clearEvent)
        return;
    const Ref<PlaceAIManager> rounds = sequencer();
    // Such a fighter stays lying on the field and is handed to the sequencer for removal.
    if (!isSummon && BattleSceneShown()) {
        _motion.SetAction("injury_stand", true);
        if (rounds)
            rounds->ReadyRemoveRoleAIData(this);
        return;
    }
    // Any other fighter fades out, and the end of its fade takes its model off the field while the field lasts. The
    // timer only keeps a second fall's end from starting another fade meanwhile.
    const auto remove = [field = field](int id) {
        if (const Ref<PlaceFightManager> battlefield = field.Lock())
            battlefield->ReadyRemove(id);
    };
    if (model)
        model->AlphaFade(FadeSeconds, true, [remove, id = model->id] { remove(id); });
    else
        remove(_objectId); // nothing to fade
    clearEvent = TimeMgr::singleton()->AddOnceEvent(FadeSeconds, Bind(this, [this] { clearEvent = nullptr; }));
}

// True while the fighter may stay. A negative life has no limit, and none ends in its own camp's
// turn. With life 3 it stays through round 2 and ends from round 3 on.
bool PlaceRoleAIData::CheckLife() {
    const Ref<PlaceAIManager> rounds = sequencer();
    if ((rounds && rounds->nowCampId() == _camp) || life < 0 || (rounds && rounds->nowRound() < life))
        return true;
    status.SetKeyStatus(battle::FightConst::S_DEAD, true);
    // Makes the expiry happen once; later calls return true.
    life = -1;
    return false;
}

void PlaceRoleAIData::SetSummon(const Ref<battle::ImpactSummon>& impact) {
    // A reference into the role data, so the scaling is written there as well and a second call
    // would scale again. An HP_Max of 1000 at a scale of 30 becomes 300, and the summon enters
    // with all 300.
    Dict<ProType, double>& entry = _roleData->pros;
    const double hpMax = entry.Get(ProType::HP_Max) * impact->m_HpScale / 100;
    entry.Set(ProType::HP_Current, hpMax);
    entry.Set(ProType::HP_Max, hpMax);
    entry.Set(ProType::Attack, entry.Get(ProType::Attack) * impact->m_AttackScale / 100);
    for (const ProType t : {ProType::HP_Current, ProType::HP_Max, ProType::Attack}) {
        basePros.Set(t, entry.Get(t));
        pros.Set(t, entry.Get(t));
    }
    life = impact->m_Round;
    if (impact->m_EffectID > 0)
        AddEffect(impact->m_EffectID, false);
    if (impact->m_BuffID > 0)
        if (const Ref<battle::BuffActionData> buff = battle::FightSkillData::singleton()->GetBuff(impact->m_BuffID))
            roleSkill->AddBuff(buff, roleSkill, true, false);
    PlaceFightManager::ShowMonster(*this);
    _motion.SetOneceLoopAction("born_up", "stand");
}

} // namespace game::replay
