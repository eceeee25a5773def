/*
 * Builds a fighter's skills from its hero or monster row and answers the battle rules when they
 * change its attributes, look up other fighters or ask for targets. The simulation picks a skill
 * through ChooseSkill or Usable and sets mainTarget before it runs the skill; target choice then
 * reads mainTarget and the shared Field. HP changes pass through setProValue, which marks a
 * fighter at zero HP dead through setStatus. A fallen fighter stays in its camp until the
 * simulation removes it, so lookups differ in whether they skip the dead.
 */
#include "standin/battle/ServerFighter.h"

#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/fighter/TargetChoice.h"
#include "framework/BaseRandom.h"

#include <algorithm>

namespace game::standin {

using namespace battle;

// Null for an empty place and for a fallen fighter that has not been taken off yet. Any camp
// number but 1 reads camp 2.
Ref<ServerFighter> Field::At(int slot, int camp) const {
    const Ref<ServerFighter>* found = (camp == 1 ? one : two).Find(slot);
    return found && !(*found)->dead() ? *found : nullptr;
}

// Returns a list of its own, the fallen included, so that a caller may remove, move or summon
// fighters in the camp while it loops.
List<Ref<ServerFighter>> Field::All(int camp) {
    List<Ref<ServerFighter>> fighters;
    for (const auto& [slot, fighter] : Camp(camp))
        fighters.Add(fighter);
    return fighters;
}

bool Field::Living(int camp) {
    return Camp(camp).Values().Exists([](const Ref<ServerFighter>& fighter) { return !fighter->dead(); });
}

// Compares by address and searches keep, which still holds fighters that have left the field. The
// result may therefore be dead, and callers check that.
Ref<ServerFighter> Field::Of(const RoleSkill& rules) const {
    for (const Ref<ServerFighter>& fighter : keep)
        if (fighter->rules.get() == &rules)
            return fighter;
    return nullptr;
}

ServerFighter::ServerFighter(Field& field, int camp, int slot, Ref<PlaceRoleData> entry, Ref<hero_ITEM> hero,
                             Ref<monster_ITEM> monster, int round)
    : field(field), camp(camp), slot(slot), onlySlot(slot), entry(std::move(entry)), hero(std::move(hero)),
      monster(std::move(monster)), pros(this->entry->pros), basePros(this->entry->basePros),
      rules(New<RoleSkill>(true, this)) {
    const Ref<FightSkillData> store = FightSkillData::singleton();
    // The level is looked up for whatever id is added, not just for passives. With passiveSkills
    // holding 501 at level 3, skill 501 comes from GetSkillLevelData(501, 3); at level 1 it comes
    // from GetSkill(501). Ids of 0 or less and skills without a definition are passed over.
    const auto add = [&](int id, SkillLocate locate, bool isAuto) {
        if (id <= 0)
            return;
        const int level = this->entry->passiveSkills.Get(id);
        if (const Ref<SkillData> skill = level > 1 ? store->GetSkillLevelData(id, level) : store->GetSkill(id))
            rules->AddSkill(skill, isAuto, locate);
    };
    // In the order in which the client's controller adds them, so that both find the same skills.
    if (this->hero) {
        const hero_ITEM& row = *this->hero;
        add(row.norskill, SkillLocate::Normal, true);
        add(row.speskill, SkillLocate::ULT, true);
        add(row.askill, SkillLocate::Help, false);
        add(row.comboskill, SkillLocate::Combo, false);
        // The normal skill is added again under Back and HelpNormal, because Usable looks for
        // fight-backs and lane help under those places.
        add(row.norskill, SkillLocate::Back, false);
        add(row.norskill, SkillLocate::HelpNormal, false);
        for (const auto& [id, level] : this->entry->passiveSkills)
            add(id, SkillLocate::Passive, false);
    } else {
        const monster_ITEM& row = *this->monster;
        add(row.norskill, SkillLocate::Normal, true);
        add(row.speskill, SkillLocate::ULT, true);
        add(row.ps1, SkillLocate::Passive, false);
        add(row.ps2, SkillLocate::Passive, false);
        add(row.askill, SkillLocate::Help, false);
        add(row.norskill, SkillLocate::Back, false);
        add(row.norskill, SkillLocate::HelpNormal, false);
        // Only monsters get an AI; ChooseSkill takes a null ai to mean that the rules choose.
        ai = New<PlaceMonsterAI>(row.ai_id, row.norskill, round);
        // The skills that the AI may choose, as the replay adds them; one without a definition is not usable.
        if (row.ai_id >= 1)
            for (const int id : ai->skillIDs())
                add(id, SkillLocate::ULT, false);
        // The lookup comes first, so that readiness is asked only for skills this fighter has. The
        // callback holds a plain this, so the AI must not be run after the fighter is gone.
        ai->GetSkillIsUse = [this](int id) { return rules->GetSkill(id) && rules->GetSkillIsUse(id); };
    }
}

// For an undying fighter the death bit is taken out of the key, while other bits in the same key
// are still set.
void ServerFighter::setStatus(int key, bool state) {
    if (undying && state && (key & FightConst::S_DEAD) != 0)
        key &= ~FightConst::S_DEAD;
    // Must be worked out before the status changes, since afterwards getStatus would already
    // report the death. Setting S_DEAD on a fighter that is already dead raises no second
    // DeadEvent.
    const bool dies = key == FightConst::S_DEAD && state && !getStatus(key);
    status.SetKeyStatus(key, state);
    if (dies)
        rules->DeadEvent();
}

// Returns null when there is nothing to use, and then leaves locate as the caller set it.
// Otherwise locate goes with the skill into UseSkill.
Ref<NewSkillData> ServerFighter::ChooseSkill(int round, SkillLocate& locate) {
    if (!ai) {
        const Ref<NewSkillData> skill = rules->GetUseSkill();
        if (skill)
            locate = skill->skillLocate == SkillLocate::ULT ? SkillLocate::ULT : SkillLocate::Normal;
        return skill;
    }
    const Ref<DoAIData> choice = ai->DoAI({round});
    if (!choice)
        return nullptr;
    // The AI's choice counts as the ultimate only if it is the row's speskill and was added under
    // ULT. With speskill 30, a choice of 41 is looked up by id alone and reported as Normal.
    const bool ultimate = choice->skillID == monster->speskill && rules->GetSkill(choice->skillID, SkillLocate::ULT);
    locate = ultimate ? SkillLocate::ULT : SkillLocate::Normal;
    return ultimate ? rules->GetSkill(choice->skillID, SkillLocate::ULT) : rules->GetSkill(choice->skillID);
}

// A positive id asks for that very skill in the given place; otherwise the place's own skill is
// taken. Null when it is missing, disabled or not usable now.
Ref<NewSkillData> ServerFighter::Usable(SkillLocate locate, int id) {
    const Ref<NewSkillData> skill = id > 0 ? rules->GetSkill(id, locate) : rules->GetSkillLocate(locate);
    return skill && skill->isEnable && rules->GetSkillIsUse(skill->baseData->m_ID) ? skill : nullptr;
}

// The change is an amount to add, negative for a loss. Shield buffs are dealt with before it
// reaches the value.
void ServerFighter::setProValue(ProType t, double change) {
    rules->roleSkillImpact.RemoveShieldBuff(t, change);
    double& value = pros.GetOrAdd(t);
    value += change;
    if (t == ProType::HP_Current) {
        // With 30 of 100 HP, a change of -50 gives -20, held at 0, and the fighter dies; an
        // undying one is held at 1. The inner min keeps the lower bound from passing HP_Max, as
        // std::clamp needs.
        value = std::clamp(value, undying ? std::min(1.0, pros.Get(ProType::HP_Max)) : 0.0, pros.Get(ProType::HP_Max));
        if (value <= 0)
            setStatus(FightConst::S_DEAD, true);
    } else if (t == ProType::MP_Current) {
        value = std::clamp(value, 0.0, std::max(pros.Get(ProType::MP_Max), 0.0));
    } else if (value < 0) {
        value = 0;
    }
}

// Reads the camp directly, so a fallen fighter still in its place is found too, unlike with
// Field::At.
Ref<RoleSkill> ServerFighter::getRoleSkill(int id, int side) {
    const Ref<ServerFighter>* fighter = field.Camp(side).Find(id);
    return fighter ? (*fighter)->rules : nullptr;
}

// The fallen count until they are removed at the half-round's end; the same holds for the enemy's
// number below.
int ServerFighter::GetMyRoleNum() {
    return field.Camp(camp).Count();
}

int ServerFighter::GetEnemyRoleNum() {
    return field.Camp(Other(camp)).Count();
}

// Placing a fighter needs the fight's setup, so the host does it. Returns the new fighter's slot,
// or 0 when nobody came in.
int ServerFighter::summonRole(const Ref<ImpactSummon>& impact, int) {
    return impact && field.host ? field.host->Summon(*this, *impact) : 0;
}

namespace {

// A fighter without maximum HP counts as unhurt, which also avoids dividing by zero.
double HpShare(const ServerFighter& fighter) {
    const double max = fighter.pros.Get(ProType::HP_Max);
    return max > 0 ? fighter.pros.Get(ProType::HP_Current) / max : 1;
}

/// The living fighter with the smallest share of its HP left; the first of equals.
Ref<ServerFighter> MostWounded(const List<Ref<ServerFighter>>& fighters) {
    // Shares are compared, not points: 50 of 200 (0.25) goes before 30 of 60 (0.5). Stays null for
    // an empty list.
    Ref<ServerFighter> chosen;
    for (const auto& fighter : fighters)
        if (!chosen || HpShare(*fighter) < HpShare(*chosen))
            chosen = fighter;
    return chosen;
}

/// One of them, drawn from the fight's seed; null for none.
Ref<ServerFighter> AnyOf(const List<Ref<ServerFighter>>& fighters) {
    // An empty list draws no number. Adding or dropping a draw shifts the later ones and so
    // changes the fight that a seed gives.
    return fighters.IsEmpty() ? nullptr : fighters[BaseRandom::Next(fighters.Count())];
}

} // namespace

// Keeps the order in which the slots are given, on which picks of the first few rely.
List<Ref<ServerFighter>> ServerFighter::Living(int side, std::initializer_list<int> slots) const {
    List<Ref<ServerFighter>> found;
    for (const int at : slots)
        if (const Ref<ServerFighter> fighter = field.At(at, side))
            found.Add(fighter);
    return found;
}

List<Ref<ServerFighter>> ServerFighter::Living(int side) const {
    return Living(side, {1, 2, 3, 4, 5, 6, 7, 8, 9});
}

/// The kinds that the shared table names no one for, chosen as their names say. "First" is the front of a lane, a
/// lane ("horizontal") is a front place with the two behind it, and the places behind are the reserve; the enemy's
/// "current" fighter is the attack's main target. What is drawn at random follows from the fight's seed.
bool ServerFighter::ChooseOwn(ActionTargetType t, Fighters& found) {
    const int enemy = Other(camp);
    const int lane = LaneOf(slot);
    // Includes this fighter itself while it lives; others takes it out where a kind excludes it.
    const auto allies = Living(camp);
    const auto others = [&](List<Ref<ServerFighter>> fighters) {
        fighters.RemoveAll([&](const Ref<ServerFighter>& fighter) { return fighter.get() == this; });
        return fighters;
    };
    const auto first = [](const List<Ref<ServerFighter>>& fighters, int count) {
        List<Ref<ServerFighter>> kept;
        for (int i = 0; i < std::min(count, fighters.Count()); ++i)
            kept.Add(fighters[i]);
        return kept;
    };
    // The main target first, then the other living enemies in place order.
    const auto enemies = [&] {
        // With enemies living in 1, 2 and 5 and main target 5, the order is 5, 1, 2, so EnemyTwo
        // gives 5 and 1. A fallen target leaves plain place order.
        List<Ref<ServerFighter>> fighters = Living(enemy);
        if (const Ref<ServerFighter> target = field.At(mainTarget, enemy)) {
            fighters.Remove(target);
            fighters.Insert(0, target);
        }
        return fighters;
    };
    List<Ref<ServerFighter>> chosen;
    switch (t) {
    case ActionTargetType::Damage:
        // Without an attacker given, the one that hit this fighter last.
        if (const Ref<RoleSkill> hitter = rules->lastAttacker.Lock())
            if (const Ref<ServerFighter> attacker = field.Of(*hitter); attacker && !attacker->dead())
                chosen.Add(attacker);
        break;
    case ActionTargetType::EnemyAllFirstRandom1:
        chosen.Add(AnyOf(Living(enemy)));
        break;
    case ActionTargetType::MyAllFirstRandom1:
        chosen.Add(AnyOf(allies));
        break;
    case ActionTargetType::MyFirstLowHpScale:
        chosen.Add(MostWounded(allies));
        break;
    case ActionTargetType::EnemyFirstLowHpScale:
        chosen.Add(MostWounded(Living(enemy)));
        break;
    case ActionTargetType::MyFirstRandomHp: {
        // Draws among the wounded, or among all living allies when nobody is hurt.
        List<Ref<ServerFighter>> wounded = allies;
        wounded.RemoveAll([](const Ref<ServerFighter>& fighter) { return HpShare(*fighter) >= 1; });
        chosen.Add(AnyOf(wounded.IsEmpty() ? allies : wounded));
        break;
    }
    case ActionTargetType::NowHorizontal:
        // For slot 5 the lane is 2, which gives places 2, 5 and 8.
        chosen = Living(camp, {lane, lane + Lanes, lane + 2 * Lanes});
        break;
    case ActionTargetType::NowHorizontalNotMe:
        chosen = others(Living(camp, {lane, lane + Lanes, lane + 2 * Lanes}));
        break;
    case ActionTargetType::NowHorizontalNotMeRandom:
        chosen.Add(AnyOf(others(Living(camp, {lane, lane + Lanes, lane + 2 * Lanes}))));
        break;
    case ActionTargetType::MyFirstNotMe:
        chosen = first(others(Living(camp, {lane, lane + Lanes, lane + 2 * Lanes})), 1);
        break;
    case ActionTargetType::MyOne:
    case ActionTargetType::MyTwo:
    case ActionTargetType::MyThree:
        // The count comes from the distance to MyOne, so these three enumerators must stay
        // consecutive: MyThree gives 3.
        chosen = first(allies, static_cast<int>(t) - static_cast<int>(ActionTargetType::MyOne) + 1);
        break;
    case ActionTargetType::EnemyOne:
    case ActionTargetType::EnemyTwo:
    case ActionTargetType::EnemyThree:
        chosen = first(enemies(), static_cast<int>(t) - static_cast<int>(ActionTargetType::EnemyOne) + 1);
        break;
    case ActionTargetType::GoOnTarget:
        chosen.Add(field.At(mainTarget, enemy));
        break;
    case ActionTargetType::MyReserve:
        chosen = Living(camp, {lane + Lanes, lane + 2 * Lanes});
        break;
    case ActionTargetType::MyReserveOne:
        chosen = first(Living(camp, {lane + Lanes, lane + 2 * Lanes}), 1);
        break;
    case ActionTargetType::MyAllReserve:
        chosen = Living(camp, {4, 5, 6, 7, 8, 9});
        break;
    case ActionTargetType::MyAllReserveRandomOne:
        chosen.Add(AnyOf(Living(camp, {4, 5, 6, 7, 8, 9})));
        break;
    default:
        // False hands the kind to the shared table. A kind handled here returns true even if it
        // found nobody, so the table is not asked then.
        return false;
    }
    // Random draws, MostWounded and Field::At can each have put a null into the list.
    for (const Ref<ServerFighter>& fighter : chosen)
        if (fighter)
            found.Add(fighter->rules);
    return true;
}

/// The shared choice table, with the attack's main target as the current one, for the kinds that it names; an ally's
/// heal goes to the most wounded, and the other kinds are chosen here. The choice is written into the record, which is
/// where the replay takes it from.
void ServerFighter::getActionTarget(const Ref<RoleSkill>& s, ActionTargetType t, const Ref<ActionData>& data,
                                    const Ref<RoleSkill>&, Fighters& found) {
    const auto add = [&](int at, int side) {
        if (const Ref<ServerFighter> fighter = field.At(at, side))
            found.Add(fighter->rules);
    };
    if (t == ActionTargetType::Self) {
        found.Add(s);
    } else if (t == ActionTargetType::MyAllFirstRandom) {
        List<Ref<ServerFighter>> allies = field.All(camp);
        allies.RemoveAll([](const Ref<ServerFighter>& fighter) { return fighter->dead(); });
        if (const Ref<ServerFighter> ally = MostWounded(allies))
            found.Add(ally->rules);
    } else if (!ChooseOwn(t, found)) {
        ChooseTargetPlaces(t, {slot, camp, mainTarget, Other(camp)}, add);
    }
    // Passive actions still get their targets in found, but none are written into the record.
    if (data && data->m_Type == ActionType::Passive)
        return;
    const auto targets = New<SkillActionTargets>();
    targets->skillActionDataID = data ? data->GUID.str() : std::string();
    for (const Ref<RoleSkill>& target : found)
        targets->roleIDs.Add(target->startID());
    // Goes to the skill data of s, which must have some by now; Simulation::Use later stores the
    // attacker's in the attack's entry.
    s->RoundSkillData()->targets.Add(targets);
}

} // namespace game::standin
