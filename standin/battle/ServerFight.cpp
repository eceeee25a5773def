#include "standin/battle/ServerFight.h"

#include "base/Format.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/Values.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/random/RateManager.h"
#include "framework/BaseRandom.h"
#include "records/battle/action/BuffActionData.h"
#include "records/battle/impact/InstantImpacts.h"
#include "standin/battle/ServerFighter.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"

namespace game::standin {
namespace {

using namespace battle;
using Type = PlaceRoleFightType;
using Records = List<Ref<PlaceFightRoundData>>;

/// Computes one fight.
class Simulation final : public SummonHost {
public:
    explicit Simulation(const FightSetup& setup) : setup(setup) { field.host = this; }

    Ref<PlaceFightData> Run();
    int Summon(ServerFighter& summoner, const ImpactSummon& impact) override;

private:
    Ref<ServerFighter> Place(const FighterSetup& at, int camp, bool monster);
    Ref<ServerFighter> Enter(int camp, const Ref<PlaceRoleData>& entry, Ref<hero_ITEM> hero, Ref<monster_ITEM> monster);
    bool PlaceWave();
    int MaxHalfRounds() const;
    /// The enemy that an attack from this slot aims at: the front of its own lane, else of the nearest lane, else
    /// whoever is left.
    int MainTarget(const ServerFighter& attacker);
    void HalfRound(int id, int camp, const List<ScriptedAttack>* script);
    void RegularAttacks(int camp, Records& records);
    void ScriptedAttacks(int id, int camp, const List<ScriptedAttack>& script, Records& records);
    void Attack(ServerFighter& attacker, Type kind, Records& records);
    /// Uses the skill on that target and records the attack; false when the rules refuse it.
    bool Use(ServerFighter& attacker, Type kind, int skill, SkillLocate locate, int target, int connect,
             Records& records);
    void Combos(const ServerFighter& front, Records& records);
    void AgainAttacks(int camp, Records& records);
    void FightBacks(int attackingCamp, Records& records);
    void Expire(int attackingCamp);
    void Remove(int camp, Ref<PlaceRoundData>& removed);
    void Snapshot(int id);
    void Statistics();

    const FightSetup& setup;
    Ref<PlaceFightData> record = New<PlaceFightData>();
    Field field;
    int wave = 0;
    enum class WaveStart { None, Normal, Boss };
    WaveStart waveStart = WaveStart::Normal; // due at the next half-round's start
    int nowRound = 1;
    int halfRound = 0;
    Dict<int, int> losses; // by camp, for the whole fight
};

Ref<ServerFighter> Simulation::Place(const FighterSetup& at, int camp, bool isMonster) {
    if (at.slot < 1 || at.slot > Slots)
        throw Error(Format("slot {0} is outside the field", at.slot));
    if (field.Camp(camp).ContainsKey(at.slot))
        throw Error(Format("slot {0} of camp {1} is taken twice", at.slot, camp));
    const auto entry = New<PlaceRoleData>();
    entry->id = at.slot;
    entry->camp = camp;
    entry->cardId = at.card;
    entry->rarity = at.rarity;
    entry->passiveSkills = at.passiveSkills;
    Ref<hero_ITEM> hero;
    Ref<monster_ITEM> monster;
    if (isMonster) {
        monster = MonsterTable::singleton()->GetItemByID(at.card);
        if (!monster)
            throw Error(Format("no monster {0}", at.card));
        entry->roleType = RoleType::Monster;
        entry->pros = BattlePublic::GetMonsterPro(at.card, setup.stageID, setup.raidStageLv);
        for (const auto& [type, value] : at.pros)
            entry->pros.Set(type, value);
    } else {
        hero = HeroTable::singleton()->GetItemByID(at.card);
        if (!hero)
            throw Error(Format("no hero {0}", at.card));
        entry->roleType = RoleType::Player;
        entry->pros = at.pros;
    }
    if (!entry->pros.ContainsKey(ProType::HP_Current))
        entry->pros.Set(ProType::HP_Current, entry->pros.Get(ProType::HP_Max));
    entry->basePros = entry->pros;
    return Enter(camp, entry, hero, monster);
}

Ref<ServerFighter> Simulation::Enter(int camp, const Ref<PlaceRoleData>& entry, Ref<hero_ITEM> hero,
                                     Ref<monster_ITEM> monster) {
    const auto fighter =
        New<ServerFighter>(field, camp, entry->id, entry, std::move(hero), std::move(monster), nowRound);
    fighter->undying = setup.noDie && camp == 1;
    field.Camp(camp).Set(entry->id, fighter);
    field.keep.Add(fighter);
    return fighter;
}

/// As the replay sets a summon up: a copy of the summoner's entry in the first free place of its camp, as the monster
/// or the hero that the impact names, with its share of the HP and attack, living for the impact's rounds.
int Simulation::Summon(ServerFighter& summoner, const ImpactSummon& impact) {
    const int camp = summoner.camp;
    int slot = 1;
    while (slot <= Slots && field.Camp(camp).ContainsKey(slot))
        ++slot;
    if (slot > Slots)
        return 0;
    const Ref<PlaceRoleData> entry = summoner.entry->Clone();
    entry->id = slot;
    entry->camp = camp;
    Ref<hero_ITEM> hero;
    Ref<monster_ITEM> monster;
    if (impact.m_SType != 0) {
        monster = MonsterTable::singleton()->GetItemByID(impact.m_NpcID);
        if (!monster)
            return 0;
        entry->cardId = impact.m_NpcID;
        entry->roleType = RoleType::Monster;
        if (impact.m_SType == 1)
            entry->pros = BattlePublic::GetMonsterPro(impact.m_NpcID, setup.stageID, setup.raidStageLv);
    } else {
        hero = HeroTable::singleton()->GetItemByID(impact.m_NpcID);
        if (!hero)
            return 0;
        entry->roleType = RoleType::Player;
    }
    const double hpMax = entry->pros.Get(ProType::HP_Max) * impact.m_HpScale / 100;
    entry->pros.Set(ProType::HP_Current, hpMax);
    entry->pros.Set(ProType::HP_Max, hpMax);
    entry->pros.Set(ProType::Attack, entry->pros.Get(ProType::Attack) * impact.m_AttackScale / 100);
    for (const ProType t : {ProType::HP_Current, ProType::HP_Max, ProType::Attack})
        entry->basePros.Set(t, entry->pros.Get(t));
    const Ref<ServerFighter> made = Enter(camp, entry, hero, monster);
    made->summoned = true;
    made->life = impact.m_Round;
    made->cameIn = halfRound;
    made->rules->nowRound = nowRound;
    made->rules->copySummon = true;
    if (impact.m_BuffID > 0)
        if (const Ref<BuffActionData> buff = FightSkillData::singleton()->GetBuff(impact.m_BuffID))
            made->rules->AddBuff(buff, made->rules, true, false);
    made->rules->SkillInitOver();
    return slot;
}

bool Simulation::PlaceWave() {
    if (wave >= setup.waves.Count())
        return false;
    const WaveSetup& next = setup.waves[wave++];
    const auto data = New<FightMonsterData>();
    data->startType = next.startType;
    field.two.Clear();
    for (const FighterSetup& monster : next.monsters) {
        const Ref<ServerFighter> fighter = Place(monster, 2, true);
        data->monsters.Add(fighter->entry);
        fighter->rules->SkillInitOver();
    }
    record->monsters.Add(data);
    bool boss = false;
    for (const auto& fighter : field.All(2))
        boss = boss || fighter->GetIsBoss();
    for (const int camp : {1, 2})
        for (const auto& fighter : field.All(camp))
            fighter->rules->waveBoss = boss;
    // The wave starts with the next half-round, as the replay starts it.
    waveStart = boss ? WaveStart::Boss : WaveStart::Normal;
    return true;
}

int Simulation::MaxHalfRounds() const {
    int rounds = setup.maxRounds;
    if (rounds <= 0)
        if (const Ref<TableMgr> tables = TableMgr::singleton(); tables && tables->_Stage)
            if (const Ref<stage_ITEM> stage = tables->_Stage->GetItemByID(setup.stageID))
                rounds = stage->maxRound;
    return 2 * (rounds > 0 ? rounds : DefaultRounds);
}

int Simulation::MainTarget(const ServerFighter& attacker) {
    const int enemy = Other(attacker.camp);
    const int own = LaneOf(attacker.slot);
    for (int distance = 0; distance < Lanes; ++distance)
        for (const int lane : {own - distance, own + distance})
            if (lane >= 1 && lane <= Lanes)
                for (const int slot : {lane, lane + Lanes, lane + 2 * Lanes})
                    if (field.At(slot, enemy))
                        return slot;
    return 0;
}

bool Simulation::Use(ServerFighter& attacker, Type kind, int skill, SkillLocate locate, int target, int connect,
                     Records& records) {
    attacker.mainTarget = target;
    attacker.rules->SetRoundSkillData(nullptr);
    if (!attacker.rules->UseSkill(skill, locate))
        return false;
    attacker.rules->ActionEnd();
    const auto entry = New<PlaceFightRoundData>();
    entry->id = records.Count();
    entry->attackId = attacker.slot;
    entry->attackCamp = attacker.camp;
    entry->targetId = target;
    entry->targetCamp = Other(attacker.camp);
    entry->attackType = kind;
    entry->connectID = connect;
    entry->skillData = attacker.rules->RoundSkillData();
    records.Add(entry);
    return true;
}

void Simulation::Attack(ServerFighter& attacker, Type kind, Records& records) {
    if (attacker.cameIn == halfRound)
        return; // summoned during this half-round: it acts from the next one
    SkillLocate locate = SkillLocate::HelpNormal;
    const Ref<NewSkillData> skill =
        kind == Type::AttackHelp ? attacker.Usable(SkillLocate::HelpNormal) : attacker.ChooseSkill(nowRound, locate);
    const int target = MainTarget(attacker);
    if (!skill || target == 0)
        return;
    if (Use(attacker, kind, skill->baseData->m_ID, locate, target, 0, records) && kind == Type::Attack &&
        attacker.slot <= Lanes)
        Combos(attacker, records);
}

/// The other front fighters whose combo skill is ready join the attack, on its target while it stands, in the order
/// in which the replay starts them: slots 1 to 3. A fighter joins once a half-round.
void Simulation::Combos(const ServerFighter& front, Records& records) {
    for (int slot = 1; slot <= Lanes; ++slot) {
        const Ref<ServerFighter> ally = field.At(slot, front.camp);
        if (!ally || slot == front.slot || ally->comboHalfRound == halfRound || ally->cameIn == halfRound)
            continue;
        const Ref<NewSkillData> combo = ally->Usable(SkillLocate::Combo);
        const int target = field.At(front.mainTarget, Other(front.camp)) ? front.mainTarget : MainTarget(*ally);
        if (!combo || target == 0)
            continue;
        if (Use(*ally, Type::ComboSkill, combo->baseData->m_ID, SkillLocate::Combo, target, front.slot, records)) {
            ally->comboHalfRound = halfRound;
            ally->stats.GetOrAdd(Stats::Combo) += 1;
        }
    }
}

/// A fighter that the rules let attack again does so after the half-round's attacks, with the skill its rules choose,
/// one extra attack at a time and at most as many in a half-round as the rules' limit, as the replay plays them.
void Simulation::AgainAttacks(int camp, Records& records) {
    const int most = Place::Value::Get().againMaxNum;
    for (bool acted = true; acted;) {
        acted = false;
        for (const auto& fighter : field.All(camp)) {
            if (fighter->againHalfRound != halfRound) {
                fighter->againHalfRound = halfRound;
                fighter->againTimes = 0;
            }
            if (fighter->againPending <= 0)
                continue;
            --fighter->againPending;
            if (fighter->dead() || fighter->againTimes >= most)
                continue;
            fighter->rules->DoTriggers(TriggerConditionType::AgainAttck, fighter->rules);
            SkillLocate locate = SkillLocate::Normal;
            const Ref<NewSkillData> skill = fighter->ChooseSkill(nowRound, locate);
            const int target = MainTarget(*fighter);
            if (!skill || target == 0 ||
                !Use(*fighter, Type::AgainAttack, skill->baseData->m_ID, locate, target, 0, records))
                continue;
            ++fighter->againTimes;
            fighter->stats.GetOrAdd(Stats::AgainMove) += 1;
            acted = true;
        }
    }
    // What is left over, and what the other camp was granted, lapses with the half-round.
    for (const int side : {1, 2})
        for (const auto& fighter : field.All(side))
            fighter->againPending = 0;
}

/// Each defender that the rules set to fight back strikes the attackers it noted, with its fight-back skill (its
/// normal one unless a fight-back impact names another), after the half-round's attacks, as the replay plays them.
void Simulation::FightBacks(int attackingCamp, Records& records) {
    for (const auto& defender : field.All(Other(attackingCamp))) {
        RoleSkillImpact& engine = defender->rules->roleSkillImpact;
        const List<Weak<RoleSkill>> noted = engine.fightBackTargets;
        engine.fightBackTargets.Clear();
        const Ref<NewSkillData> skill =
            defender->dead() ? nullptr : defender->Usable(SkillLocate::Back, engine.fightBackSkillID);
        if (!skill)
            continue;
        for (const Weak<RoleSkill>& weak : noted) {
            const Ref<RoleSkill> rules = weak.Lock();
            const Ref<ServerFighter> attacker = rules ? field.Of(*rules) : nullptr;
            if (!attacker || attacker->dead() || attacker->camp != attackingCamp || defender->dead())
                continue;
            if (Use(*defender, Type::BackAttack, skill->baseData->m_ID, SkillLocate::Back, attacker->slot, 0, records))
                defender->stats.GetOrAdd(Stats::BackAttack) += 1;
        }
    }
    // A fight-back does not start another one.
    for (const auto& fighter : field.All(attackingCamp))
        fighter->rules->roleSkillImpact.fightBackTargets.Clear();
}

/// A summon of the camp that did not attack leaves at the end of the half-round once its rounds are over, as the
/// replay lets it go.
void Simulation::Expire(int attackingCamp) {
    for (const auto& fighter : field.All(Other(attackingCamp)))
        if (fighter->summoned && fighter->life >= 0 && nowRound >= fighter->life && !fighter->dead()) {
            fighter->life = -1;
            fighter->pros.Set(ProType::HP_Current, 0);
            fighter->setStatus(FightConst::S_DEAD, true);
        }
}

void Simulation::Remove(int camp, Ref<PlaceRoundData>& removed) {
    Dict<int, Ref<ServerFighter>>& side = field.Camp(camp);
    for (const auto& fighter : field.All(camp)) {
        if (!fighter->dead())
            continue;
        if (!removed)
            removed = New<PlaceRoundData>();
        removed->removeRoles.Add(
            BattlePublic::GetRoleOnlyID(fighter->slot, camp, fighter->startCard(), fighter->onlySlot));
        side.Remove(fighter->slot);
        TriggerArgs args;
        args.number = ++losses.GetOrAdd(camp); // the camp's losses so far, this one too
        fighter->rules->DoTriggers(TriggerConditionType::DeadRemove, nullptr, args);
        fighter->rules->Clear();
        // A fighter behind moves up into a front slot, as the replay moves it.
        const int front = fighter->slot;
        if (front <= Lanes)
            for (const int behind : {front + Lanes, front + 2 * Lanes})
                if (const Ref<ServerFighter>* back = side.Find(behind); back && !(*back)->dead()) {
                    const Ref<ServerFighter> mover = *back;
                    side.Remove(behind);
                    mover->slot = front;
                    side.Set(front, mover);
                    break;
                }
    }
}

void Simulation::Snapshot(int id) {
    List<Ref<PlaceRoleRoundData>>& snapshot = record->roleDatas.GetOrAdd(id);
    for (const int camp : {1, 2})
        for (const auto& fighter : field.All(camp)) {
            const auto entry = New<PlaceRoleRoundData>();
            entry->id = fighter->slot;
            entry->camp = camp;
            entry->statusValue = fighter->status.baseValue;
            entry->pros = fighter->pros;
            entry->startCardId = fighter->startCard();
            for (const Ref<NewBuffData>& buff : fighter->rules->GetBuffs())
                entry->buffIDs.Set(buff->GetOnlyID(), buff->round);
            snapshot.Add(entry);
        }
}

/// Lane by lane from the front: the front fighter attacks, then those behind it in its lane help. A lane without a
/// front fighter stays idle, as the replay deals out attacks only from the front line.
void Simulation::RegularAttacks(int camp, Records& records) {
    for (int lane = 1; lane <= Lanes; ++lane) {
        const Ref<ServerFighter> front = field.At(lane, camp);
        if (!front)
            continue;
        Attack(*front, Type::Attack, records);
        for (const int behind : {lane + Lanes, lane + 2 * Lanes})
            if (const Ref<ServerFighter> helper = field.At(behind, camp))
                Attack(*helper, Type::AttackHelp, records);
    }
}

void Simulation::ScriptedAttacks(int id, int camp, const List<ScriptedAttack>& script, Records& records) {
    for (const ScriptedAttack& attack : script) {
        const Ref<ServerFighter> attacker = field.At(attack.attacker, camp);
        if (!attacker)
            throw Error(Format("half-round {0}: no fighter in slot {1} of camp {2}", id, attack.attacker, camp));
        SkillLocate locate = SkillLocate::Normal;
        const int ultimate = attacker->hero ? attacker->hero->speskill : attacker->monster->speskill;
        if (attack.kind == Type::BackAttack)
            locate = SkillLocate::Back;
        else if (attack.kind == Type::Attack && attack.skill == ultimate &&
                 attacker->rules->GetSkill(attack.skill, SkillLocate::ULT))
            locate = SkillLocate::ULT;
        else if (attack.kind == Type::AttackHelp)
            locate = SkillLocate::HelpNormal;
        else if (attack.kind == Type::ComboSkill)
            locate = SkillLocate::Combo;
        if (!Use(*attacker, attack.kind, attack.skill, locate, attack.target, attack.connect, records))
            throw Error(
                Format("half-round {0}: the rules refuse skill {1} of slot {2}", id, attack.skill, attack.attacker));
    }
}

void Simulation::HalfRound(int id, int camp, const List<ScriptedAttack>* script) {
    halfRound = id;
    nowRound = id / 2 + 1;
    const int other = Other(camp);
    for (const auto& fighter : field.All(camp))
        fighter->rules->RoundStart(nowRound);
    for (const auto& fighter : field.All(other))
        fighter->rules->RoundDefense(nowRound);
    // A wave's start follows the half-round's start, camp 1 first; the first half-round starts the first wave, or
    // the fight of two teams.
    if (waveStart != WaveStart::None) {
        for (const int side : {1, 2})
            for (const auto& fighter : field.All(side))
                fighter->rules->WaveStart(waveStart == WaveStart::Boss);
        waveStart = WaveStart::None;
    }
    Records& records = record->fightDatas.GetOrAdd(id);
    if (script)
        ScriptedAttacks(id, camp, *script, records);
    else
        RegularAttacks(camp, records);
    for (const auto& fighter : field.All(camp))
        fighter->rules->RoundAttackOver(RoleSkill::AttackHalf);
    for (const auto& fighter : field.All(other))
        fighter->rules->RoundAttackOver(RoleSkill::DefenseHalf);
    AgainAttacks(camp, records);
    FightBacks(camp, records);
    for (const auto& fighter : field.All(other))
        fighter->rules->RoundEnd();
    Expire(camp);
    // The fallen leave, and those behind them move up, with the half-round's end: the replay takes a fallen fighter
    // off only once it has played its fall, so that an attack of the same half-round that follows finds the one
    // behind still in its place.
    Ref<PlaceRoundData> removed;
    Remove(1, removed);
    Remove(2, removed);
    if (removed)
        record->roundDatas.Set(id, removed);
    Snapshot(id);
}

Ref<PlaceFightData> Simulation::Run() {
    if (setup.team.IsEmpty())
        throw Error("the player's camp has nobody to fight");
    if (setup.opponents.IsEmpty() && setup.waves.IsEmpty())
        throw Error("the other camp has nobody to fight");
    RateManager::GetInstance().SetRaidSeed(setup.seed);
    const BaseRandom::Seeded seeded(static_cast<uint32_t>(setup.seed));
    record->stageID = setup.stageID;
    record->sceneType = setup.sceneType;
    record->raidStageLv = setup.raidStageLv;
    for (const FighterSetup& hero : setup.team)
        record->roles.Add(Place(hero, 1, false)->entry);
    for (const FighterSetup& hero : setup.opponents)
        record->roles.Add(Place(hero, 2, false)->entry);
    for (const auto& fighter : field.keep)
        fighter->rules->SkillInitOver();
    if (setup.opponents.IsEmpty())
        PlaceWave();
    const bool scripted = setup.script.has_value();
    const int last = scripted ? setup.script->Count() : MaxHalfRounds();
    int id = 0;
    int camp = 1;
    for (int line = 0; scripted ? line < last : id < last; ++line) {
        HalfRound(id, camp, scripted ? &(*setup.script)[line] : nullptr);
        if (!field.Living(1))
            break;
        if (!field.Living(2)) {
            if (!PlaceWave())
                break;
            for (const auto& fighter : field.All(1))
                fighter->rules->RoundEnd();
            if (id % 2 == 0)
                ++id; // the replay passes over the camp-2 half-round of a cleared wave
            camp = 1;
            ++id;
            continue;
        }
        ++id;
        camp = Other(camp);
    }
    if (!field.Living(1))
        record->winCamp = FightResult::Defeat;
    else if (!field.Living(2) && wave >= setup.waves.Count())
        record->winCamp = FightResult::Victory;
    else
        record->winCamp = FightResult::RoundMaxOver;
    Statistics();
    return record;
}

void Simulation::Statistics() {
    for (const int camp : {1, 2}) {
        const auto stats = New<FightStatsData>();
        for (const auto& fighter : field.keep) {
            if (fighter->camp != camp || fighter->summoned)
                continue; // a summon is not among the record's fighters
            fighter->entry->endNowHp = fighter->pros.Get(ProType::HP_Current);
            fighter->entry->endMaxHp = fighter->pros.Get(ProType::HP_Max);
            const auto own = New<RoleStatsData>();
            own->datas = fighter->stats;
            stats->roleStatsDatas.Set(fighter->onlySlot, own);
            if (fighter->dead())
                ++stats->deadNum;
        }
        record->fightStatsDatas.Set(camp, stats);
    }
}

} // namespace

Ref<PlaceFightData> ComputeFight(const FightSetup& setup) {
    return Simulation(setup).Run();
}

} // namespace game::standin
