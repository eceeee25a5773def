#include "standin/battle/ServerFight.h"

#include "base/Format.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/fighter/PlaceMonsterAI.h"
#include "battle/rules/fighter/RoleSkill.h"
#include "battle/rules/fighter/TargetChoice.h"
#include "battle/rules/random/RateManager.h"
#include "framework/BaseRandom.h"
#include "records/battle/record/PlaceFightData.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/stages/stage_ITEM.h"

namespace game::standin {
namespace {

using namespace battle;
using Type = PlaceRoleFightType;

constexpr int Slots = 9;
constexpr int Lanes = 3;

int Other(int camp) {
    return camp == 1 ? 2 : 1;
}

int LaneOf(int slot) {
    return (slot - 1) % Lanes + 1;
}

class Field;

/// A fighter as the server holds it: properties within their bounds, a status word, its skills in server mode and,
/// for a monster, the AI that chooses among them.
class ServerFighter final : public Object, public RoleSkillDelegate {
public:
    ServerFighter(Field& field, int camp, int slot, Ref<PlaceRoleData> entry, Ref<hero_ITEM> hero,
                  Ref<monster_ITEM> monster, int round);

    double getBaseProValue(ProType t) override { return basePros.Get(t); }
    double getProValue(ProType t) override { return pros.Get(t); }
    void setProValue(ProType t, double change) override;
    bool getStatus(int key) override { return status.GetKeyStatus(key); }
    void setStatus(int key, bool state) override {
        const bool dies = key == FightConst::S_DEAD && state && !getStatus(key);
        status.SetKeyStatus(key, state);
        if (dies)
            rules->DeadEvent();
    }
    BaseStatus& getBaseStatus() override { return status; }
    int getID() override { return slot; }
    int getCamp() override { return camp; }
    int getStartID() override { return slot + Slots * (camp - 1); }
    RoleType GetRoleType() override { return hero ? RoleType::Player : RoleType::Monster; }
    bool GetIsBoss() override { return monster && monster->IsBoss(); }
    int GetFrom() override { return std::min(hero ? hero->from : monster->from, 5); }
    int GetSex() override { return hero ? hero->gender : monster->gender; }
    int GetJob() override { return hero ? hero->job : monster->job; }
    int GetSpecies() override { return hero ? hero->species : monster->race; }
    int GetCountry() override { return hero ? hero->country : monster->country; }
    int GetIdentity() override { return hero ? hero->identity_type : 0; }
    int GetAPType() override { return hero ? hero->ap_type : 0; }
    int GetRoleTmpID(int kind) override { return kind == 1 ? (hero ? hero->id : 0) : (monster ? monster->id : 0); }
    Ref<RoleSkill> getRoleSkill(int id, int side) override;
    void getActionTarget(const Ref<RoleSkill>& s, ActionTargetType t, const Ref<ActionData>& data,
                         const Ref<RoleSkill>& ignore, Fighters& found) override;
    int GetMyRoleNum() override;
    int GetEnemyRoleNum() override;
    int GetSceneRound() override { return rules->nowRound; }
    void changeHero(const Ref<ImpactChangeHero>&, bool) override {}
    void changeModel(const Ref<ImpactChangeModel>&, bool) override {}
    int summonRole(const Ref<ImpactSummon>&, int) override { return 0; }
    void SetStatsData(Stats which, double value) override { stats.GetOrAdd(which) += value; }

    bool dead() const { return pros.Get(ProType::HP_Current) <= 0; }
    int startCard() const { return hero ? hero->id : monster->id; }
    /// The skill for this turn and the slot to use it from, or null when the fighter cannot act.
    Ref<NewSkillData> ChooseSkill(int round, SkillLocate& locate);

    Field& field;
    const int camp;
    int slot;
    const int onlySlot;
    Ref<PlaceRoleData> entry;
    Ref<hero_ITEM> hero;
    Ref<monster_ITEM> monster;
    PropertySet pros;
    PropertySet basePros;
    BaseStatus status;
    Dict<Stats, double> stats;
    int mainTarget = 0; // slot of the main target of the attack being computed
    Ref<RoleSkill> rules;
    Ref<PlaceMonsterAI> ai;
};

/// Both camps by slot, and every fighter until the end: the links between them are weak.
class Field {
public:
    Ref<ServerFighter> At(int slot, int camp) const {
        const Ref<ServerFighter>* found = (camp == 1 ? one : two).Find(slot);
        return found && !(*found)->dead() ? *found : nullptr;
    }
    Dict<int, Ref<ServerFighter>>& Camp(int camp) { return camp == 1 ? one : two; }
    List<Ref<ServerFighter>> All(int camp) {
        List<Ref<ServerFighter>> fighters;
        for (const auto& [slot, fighter] : Camp(camp))
            fighters.Add(fighter);
        return fighters;
    }
    bool Living(int camp) {
        return Camp(camp).Values().Exists([](const Ref<ServerFighter>& fighter) { return !fighter->dead(); });
    }

    Dict<int, Ref<ServerFighter>> one, two;
    List<Ref<ServerFighter>> keep;
};

ServerFighter::ServerFighter(Field& field, int camp, int slot, Ref<PlaceRoleData> entry, Ref<hero_ITEM> hero,
                             Ref<monster_ITEM> monster, int round)
    : field(field), camp(camp), slot(slot), onlySlot(slot), entry(std::move(entry)), hero(std::move(hero)),
      monster(std::move(monster)), pros(this->entry->pros), basePros(this->entry->basePros),
      rules(New<RoleSkill>(true, this)) {
    const Ref<FightSkillData> store = FightSkillData::singleton();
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
        ai = New<PlaceMonsterAI>(row.ai_id, row.norskill, round);
        // The AI names skills that the monster may lack; those are not usable.
        ai->GetSkillIsUse = [this](int id) { return rules->GetSkill(id) && rules->GetSkillIsUse(id); };
    }
}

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
    const bool ultimate = choice->skillID == monster->speskill && rules->GetSkill(choice->skillID, SkillLocate::ULT);
    locate = ultimate ? SkillLocate::ULT : SkillLocate::Normal;
    return ultimate ? rules->GetSkill(choice->skillID, SkillLocate::ULT) : rules->GetSkill(choice->skillID);
}

void ServerFighter::setProValue(ProType t, double change) {
    rules->roleSkillImpact.RemoveShieldBuff(t, change);
    double& value = pros.GetOrAdd(t);
    value += change;
    if (t == ProType::HP_Current) {
        value = std::clamp(value, 0.0, pros.Get(ProType::HP_Max));
        if (value <= 0)
            setStatus(FightConst::S_DEAD, true);
    } else if (t == ProType::MP_Current) {
        value = std::clamp(value, 0.0, std::max(pros.Get(ProType::MP_Max), 0.0));
    } else if (value < 0) {
        value = 0;
    }
}

Ref<RoleSkill> ServerFighter::getRoleSkill(int id, int side) {
    const Ref<ServerFighter>* fighter = field.Camp(side).Find(id);
    return fighter ? (*fighter)->rules : nullptr;
}

int ServerFighter::GetMyRoleNum() {
    return field.Camp(camp).Count();
}

int ServerFighter::GetEnemyRoleNum() {
    return field.Camp(Other(camp)).Count();
}

/// The most wounded living fighter of a camp, by the share of its HP that is left; the first of equals.
Ref<ServerFighter> MostWounded(Field& field, int camp) {
    Ref<ServerFighter> chosen;
    double lowest = 2;
    for (const auto& fighter : field.All(camp)) {
        const double max = fighter->pros.Get(ProType::HP_Max);
        const double share = max > 0 ? fighter->pros.Get(ProType::HP_Current) / max : 1;
        if (!fighter->dead() && share < lowest) {
            lowest = share;
            chosen = fighter;
        }
    }
    return chosen;
}

/// The shared choice table, with the attack's main target as the current one; an ally's heal goes to the most
/// wounded. The choice is written into the record, which is where the replay takes it from.
void ServerFighter::getActionTarget(const Ref<RoleSkill>& s, ActionTargetType t, const Ref<ActionData>& data,
                                    const Ref<RoleSkill>&, Fighters& found) {
    const auto add = [&](int at, int side) {
        if (const Ref<ServerFighter> fighter = field.At(at, side))
            found.Add(fighter->rules);
    };
    if (t == ActionTargetType::Self) {
        found.Add(s);
    } else if (t == ActionTargetType::MyAllFirstRandom) {
        if (const Ref<ServerFighter> ally = MostWounded(field, camp))
            found.Add(ally->rules);
    } else {
        ChooseTargetPlaces(t, {slot, camp, mainTarget, Other(camp)}, add);
    }
    if (data && data->m_Type == ActionType::Passive)
        return;
    const auto targets = New<SkillActionTargets>();
    targets->skillActionDataID = data ? data->GUID.str() : std::string();
    for (const Ref<RoleSkill>& target : found)
        targets->roleIDs.Add(target->startID());
    s->RoundSkillData()->targets.Add(targets);
}

/// Computes one fight.
class Simulation {
public:
    explicit Simulation(const FightSetup& setup) : setup(setup) {}

    Ref<PlaceFightData> Run();

private:
    Ref<ServerFighter> Place(const FighterSetup& at, int camp, bool monster);
    bool PlaceWave();
    int MaxHalfRounds() const;
    /// The enemy that an attack from this slot aims at: the front of its own lane, else of the nearest lane, else
    /// whoever is left.
    int MainTarget(const ServerFighter& attacker);
    void HalfRound(int id, int camp);
    void Attack(ServerFighter& attacker, Type kind, List<Ref<PlaceFightRoundData>>& records);
    void Remove(int camp, Ref<PlaceRoundData>& removed);
    void Snapshot(int id);
    void Statistics();

    const FightSetup& setup;
    Ref<PlaceFightData> record = New<PlaceFightData>();
    Field field;
    int wave = 0;
    int nowRound = 1;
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
    const auto fighter = New<ServerFighter>(field, camp, at.slot, entry, hero, monster, nowRound);
    field.Camp(camp).Set(at.slot, fighter);
    field.keep.Add(fighter);
    return fighter;
}

bool Simulation::PlaceWave() {
    if (wave >= setup.waves.Count())
        return false;
    const List<FighterSetup>& next = setup.waves[wave++];
    const auto data = New<FightMonsterData>();
    field.two.Clear();
    for (const FighterSetup& monster : next) {
        const Ref<ServerFighter> fighter = Place(monster, 2, true);
        data->monsters.Add(fighter->entry);
        fighter->rules->SkillInitOver();
    }
    record->monsters.Add(data);
    bool boss = false;
    for (const auto& fighter : field.All(2))
        boss = boss || fighter->GetIsBoss();
    for (const int camp : {1, 2})
        for (const auto& fighter : field.All(camp)) {
            fighter->rules->waveBoss = boss;
            fighter->rules->WaveStart(boss);
        }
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

void Simulation::Attack(ServerFighter& attacker, Type kind, List<Ref<PlaceFightRoundData>>& records) {
    SkillLocate locate = SkillLocate::HelpNormal;
    Ref<NewSkillData> skill;
    if (kind == Type::AttackHelp) {
        skill = attacker.rules->GetSkillLocate(SkillLocate::HelpNormal);
        if (skill && !attacker.rules->GetSkillIsUse(skill->baseData->m_ID))
            skill = nullptr;
    } else {
        skill = attacker.ChooseSkill(nowRound, locate);
    }
    attacker.mainTarget = MainTarget(attacker);
    if (!skill || attacker.mainTarget == 0)
        return;
    const int id = skill->baseData->m_ID;
    attacker.rules->SetRoundSkillData(nullptr);
    if (!attacker.rules->UseSkill(id, locate))
        return;
    attacker.rules->ActionEnd();
    const auto entry = New<PlaceFightRoundData>();
    entry->id = records.Count();
    entry->attackId = attacker.slot;
    entry->attackCamp = attacker.camp;
    entry->targetId = attacker.mainTarget;
    entry->targetCamp = Other(attacker.camp);
    entry->attackType = kind;
    entry->skillData = attacker.rules->RoundSkillData();
    records.Add(entry);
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
        fighter->rules->DoTriggers(TriggerConditionType::DeadRemove);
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
void Simulation::HalfRound(int id, int camp) {
    nowRound = id / 2 + 1;
    const int other = Other(camp);
    for (const auto& fighter : field.All(camp))
        fighter->rules->RoundStart(nowRound);
    for (const auto& fighter : field.All(other))
        fighter->rules->RoundDefense(nowRound);
    List<Ref<PlaceFightRoundData>>& records = record->fightDatas.GetOrAdd(id);
    for (int lane = 1; lane <= Lanes; ++lane) {
        const Ref<ServerFighter> front = field.At(lane, camp);
        if (!front)
            continue;
        Attack(*front, Type::Attack, records);
        for (const int behind : {lane + Lanes, lane + 2 * Lanes})
            if (const Ref<ServerFighter> helper = field.At(behind, camp))
                Attack(*helper, Type::AttackHelp, records);
    }
    for (const auto& fighter : field.All(camp))
        fighter->rules->RoundAttackOver(RoleSkill::AttackHalf);
    for (const auto& fighter : field.All(other))
        fighter->rules->RoundAttackOver(RoleSkill::DefenseHalf);
    for (const auto& fighter : field.All(other))
        fighter->rules->RoundEnd();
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
    const int last = MaxHalfRounds();
    int camp = 1;
    for (int id = 0; id < last;) {
        HalfRound(id, camp);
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
            if (fighter->camp != camp)
                continue;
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
