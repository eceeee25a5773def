#include "tools/battles/BattleScript.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/fighter/RoleSkill.h"
#include "battle/rules/fighter/TargetChoice.h"
#include "battle/rules/random/RateManager.h"
#include "framework/DozivApp.h"
#include "framework/files/FolderFileSystem.h"
#include "records/Records.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/Serializer.h"
#include "tables/TableMgrClient.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::tool {
namespace {

using namespace battle;
using Type = PlaceRoleFightType;

constexpr int Seed = 20241;

int KeyOf(int slot, int camp) {
    return slot + 9 * (camp - 1);
}

class Field;

/// A fighter as the server holds it: properties within their bounds, a status word, and its skills in server mode.
class ServerFighter final : public Object, public RoleSkillDelegate {
public:
    ServerFighter(Field& field, int camp, int slot, Ref<PlaceRoleData> entry, Ref<hero_ITEM> hero,
                  Ref<monster_ITEM> monster);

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
    int getStartID() override { return key; }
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
    int summonRole(const Ref<ImpactSummon>&, int slot) override { return 0; }
    void SetStatsData(Stats which, double value) override { stats.GetOrAdd(which) += value; }

    bool dead() const { return pros.Get(ProType::HP_Current) <= 0; }
    int startCard() const { return hero ? hero->id : monster->id; }

    Field& field;
    const int camp;
    int slot;
    const int onlySlot;
    int key;
    Ref<PlaceRoleData> entry;
    Ref<hero_ITEM> hero;
    Ref<monster_ITEM> monster;
    PropertySet pros;
    PropertySet basePros;
    BaseStatus status;
    Dict<Stats, double> stats;
    int mainTarget = 0; // slot of the main target of the attack being computed
    Ref<RoleSkill> rules;
};

/// Both camps by slot, and the record being written.
class Field {
public:
    Ref<ServerFighter> At(int slot, int camp) const {
        const Ref<ServerFighter>* found = (camp == 1 ? one : two).Find(slot);
        return found ? *found : nullptr;
    }
    Dict<int, Ref<ServerFighter>>& Camp(int camp) { return camp == 1 ? one : two; }
    List<Ref<ServerFighter>> All(int camp) {
        List<Ref<ServerFighter>> fighters;
        for (const auto& [slot, fighter] : Camp(camp))
            fighters.Add(fighter);
        return fighters;
    }

    Dict<int, Ref<ServerFighter>> one, two;
    List<Ref<ServerFighter>> keep; // every fighter until the end: links between them are weak
};

ServerFighter::ServerFighter(Field& field, int camp, int slot, Ref<PlaceRoleData> entry, Ref<hero_ITEM> hero,
                             Ref<monster_ITEM> monster)
    : field(field), camp(camp), slot(slot), onlySlot(slot), key(KeyOf(slot, camp)), entry(std::move(entry)),
      hero(std::move(hero)), monster(std::move(monster)), pros(this->entry->pros), basePros(this->entry->basePros),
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
    }
}

void ServerFighter::setProValue(ProType t, double change) {
    rules->roleSkillImpact.RemoveShieldBuff(t, change);
    double& value = pros.GetOrAdd(t);
    value += change;
    if (t == ProType::HP_Current) {
        value = std::clamp(value, 0.0, pros.Get(ProType::HP_Max));
        if (value <= 0)
            setStatus(FightConst::S_DEAD, true);
    } else if (value < 0) {
        value = 0;
    }
}

Ref<RoleSkill> ServerFighter::getRoleSkill(int id, int side) {
    const Ref<ServerFighter> fighter = field.At(id, side);
    return fighter ? fighter->rules : nullptr;
}

int ServerFighter::GetMyRoleNum() {
    return field.Camp(camp).Count();
}

int ServerFighter::GetEnemyRoleNum() {
    return field.Camp(camp == 1 ? 2 : 1).Count();
}

/// The shared choice table, with the script's main target as the current one. The choice is written into the
/// record, which is where the replay takes it from.
void ServerFighter::getActionTarget(const Ref<RoleSkill>& s, ActionTargetType t, const Ref<ActionData>& data,
                                    const Ref<RoleSkill>&, Fighters& found) {
    const auto add = [&](int at, int side) {
        if (const Ref<ServerFighter> fighter = field.At(at, side); fighter && !fighter->dead())
            found.Add(fighter->rules);
    };
    if (t == ActionTargetType::Self)
        found.Add(s);
    else
        ChooseTargetPlaces(t, {slot, camp, mainTarget, camp == 1 ? 2 : 1}, add);
    if (data && data->m_Type == ActionType::Passive)
        return;
    const auto targets = New<SkillActionTargets>();
    targets->skillActionDataID = data ? data->GUID.str() : std::string();
    for (const Ref<RoleSkill>& target : found)
        targets->roleIDs.Add(target->startID());
    s->RoundSkillData()->targets.Add(targets);
}

/// Computes one battle.
class Simulation {
public:
    explicit Simulation(const BattleScript& script) : script(script) {}

    Ref<PlaceFightData> Run();

private:
    Ref<ServerFighter> Place(const ScriptFighter& at, int camp, bool monster);
    bool PlaceWave();
    void HalfRound(int id, int camp, const List<Ref<ScriptAttack>>& attacks);
    void Attack(int id, int camp, const ScriptAttack& attack, List<Ref<PlaceFightRoundData>>& records);
    void Remove(int camp, Ref<PlaceRoundData>& removed);
    void Snapshot(int id);
    void Statistics();

    const BattleScript& script;
    Ref<PlaceFightData> record = New<PlaceFightData>();
    Field field;
    int wave = 0;
    int nowRound = 1;
};

Ref<ServerFighter> Simulation::Place(const ScriptFighter& at, int camp, bool isMonster) {
    if (at.slot < 1 || at.slot > 9)
        throw Error(Format("slot {0} is outside the field", at.slot));
    const auto entry = New<PlaceRoleData>();
    entry->id = at.slot;
    entry->camp = camp;
    entry->cardId = at.card;
    entry->rarity = at.rarity;
    Ref<hero_ITEM> hero;
    Ref<monster_ITEM> monster;
    if (isMonster) {
        monster = MonsterTable::singleton()->GetItemByID(at.card);
        if (!monster)
            throw Error(Format("no monster {0}", at.card));
        entry->roleType = RoleType::Monster;
        entry->pros = BattlePublic::GetMonsterPro(at.card, script.stage, -1);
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
    const auto fighter = New<ServerFighter>(field, camp, at.slot, entry, hero, monster);
    field.Camp(camp).Set(at.slot, fighter);
    field.keep.Add(fighter);
    return fighter;
}

bool Simulation::PlaceWave() {
    if (wave >= script.waves.Count())
        return false;
    const ScriptWave& next = *script.waves[wave++];
    const auto data = New<FightMonsterData>();
    data->startType = next.startType;
    field.two.Clear();
    for (const Ref<ScriptFighter>& monster : next.monsters) {
        const Ref<ServerFighter> fighter = Place(*monster, 2, true);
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

void Simulation::Attack(int id, int camp, const ScriptAttack& attack, List<Ref<PlaceFightRoundData>>& records) {
    const Ref<ServerFighter> attacker = field.At(attack.attacker, camp);
    if (!attacker || attacker->dead())
        throw Error(Format("half-round {0}: no fighter in slot {1} of camp {2}", id, attack.attacker, camp));
    attacker->mainTarget = attack.target;
    SkillLocate locate = SkillLocate::Normal;
    if (attack.kind == Type::BackAttack)
        locate = SkillLocate::Back;
    else if (attacker->rules->GetSkill(attack.skill, SkillLocate::ULT) && attack.kind == Type::Attack &&
             (attacker->hero ? attacker->hero->speskill : attacker->monster->speskill) == attack.skill)
        locate = SkillLocate::ULT;
    else if (attack.kind == Type::AttackHelp)
        locate = SkillLocate::HelpNormal;
    else if (attack.kind == Type::ComboSkill)
        locate = SkillLocate::Combo;
    attacker->rules->SetRoundSkillData(nullptr);
    if (!attacker->rules->UseSkill(attack.skill, locate))
        throw Error(
            Format("half-round {0}: the rules refuse skill {1} of slot {2}", id, attack.skill, attack.attacker));
    attacker->rules->ActionEnd();
    const auto entry = New<PlaceFightRoundData>();
    entry->id = records.Count();
    entry->attackId = attack.attacker;
    entry->attackCamp = camp;
    entry->targetId = attack.target;
    entry->targetCamp = camp == 1 ? 2 : 1;
    entry->attackType = attack.kind;
    entry->connectID = attack.connect;
    entry->skillData = attacker->rules->RoundSkillData();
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
        if (front <= 3)
            for (const int behind : {front + 3, front + 6})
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

void Simulation::HalfRound(int id, int camp, const List<Ref<ScriptAttack>>& attacks) {
    nowRound = id / 2 + 1;
    const int other = camp == 1 ? 2 : 1;
    for (const auto& fighter : field.All(camp))
        fighter->rules->RoundStart(nowRound);
    for (const auto& fighter : field.All(other))
        fighter->rules->RoundDefense(nowRound);
    List<Ref<PlaceFightRoundData>>& records = record->fightDatas.GetOrAdd(id);
    for (const Ref<ScriptAttack>& attack : attacks)
        Attack(id, camp, *attack, records);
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
    RateManager::GetInstance().SetRaidSeed(Seed + script.stage);
    record->stageID = script.stage;
    record->sceneType = script.sceneType;
    for (const Ref<ScriptFighter>& hero : script.heroes)
        record->roles.Add(Place(*hero, 1, false)->entry);
    for (const Ref<ScriptFighter>& hero : script.enemyHeroes)
        record->roles.Add(Place(*hero, 2, false)->entry);
    for (const auto& fighter : field.keep)
        fighter->rules->SkillInitOver();
    if (script.enemyHeroes.IsEmpty())
        PlaceWave();
    int id = 0;
    int camp = 1;
    for (int line = 0; line < script.rounds.Count(); ++line) {
        HalfRound(id, camp, script.rounds[line]);
        if (field.Camp(1).IsEmpty())
            break;
        if (field.Camp(2).IsEmpty()) {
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
        camp = camp == 1 ? 2 : 1;
    }
    if (field.Camp(1).IsEmpty())
        record->winCamp = FightResult::Defeat;
    else if (field.Camp(2).IsEmpty() && wave >= script.waves.Count())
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
            const auto own = New<RoleStatsData>();
            own->datas = fighter->stats;
            stats->roleStatsDatas.Set(fighter->onlySlot, own);
            if (fighter->dead())
                ++stats->deadNum;
        }
        record->fightStatsDatas.Set(camp, stats);
    }
}

/// The tables and skills of the content folder, over a framework root of its own.
class Rules {
public:
    explicit Rules(const std::string& content)
        : app(New<DozivApp>()), files(New<FolderFileSystem>(content)), tables(New<TableMgrClient>()) {
        app->BlockingMainThreadWaitTask(app->Create());
        app->BlockingMainThreadWaitTask(app->Start());
        RegisterRecords(Serializer::Defualt());
        tables->SetLanguage("en");
        tables->CollectClientLoginTables();
        tables->LoadTables();
        const auto plugin = New<BattlePublic>();
        tables->CollectClientTables();
        plugin->ReadyResources();
        tables->LoadTables();
        plugin->Create();
    }
    ~Rules() {
        app->BlockingMainThreadWaitTask(app->Exit(false));
        app->BlockingMainThreadWaitTask(app->Destroy());
    }

private:
    Ref<DozivApp> app;
    Ref<FolderFileSystem> files;
    Ref<TableMgrClient> tables;
};

} // namespace

void ScriptFighter::Describe(Class<ScriptFighter>& c) {
    c.Field<&ScriptFighter::slot>();
    c.Field<&ScriptFighter::card>();
    c.Field<&ScriptFighter::level>();
    c.Field<&ScriptFighter::rarity>();
    c.Field<&ScriptFighter::pros>();
}

void ScriptWave::Describe(Class<ScriptWave>& c) {
    c.Field<&ScriptWave::startType>();
    c.Field<&ScriptWave::monsters>();
}

void ScriptAttack::Describe(Class<ScriptAttack>& c) {
    c.Field<&ScriptAttack::kind>();
    c.Field<&ScriptAttack::attacker>();
    c.Field<&ScriptAttack::skill>();
    c.Field<&ScriptAttack::target>();
    c.Field<&ScriptAttack::connect>();
}

void BattleScript::Describe(Class<BattleScript>& c) {
    c.Field<&BattleScript::stage>();
    c.Field<&BattleScript::sceneType>();
    c.Field<&BattleScript::heroes>();
    c.Field<&BattleScript::enemyHeroes>();
    c.Field<&BattleScript::waves>();
    c.Field<&BattleScript::rounds>();
}

Dict<std::string, Bytes> ComputeBattles(const std::string& scripts, const std::string& content) {
    const Rules rules(content);
    Dict<std::string, Bytes> records;
    for (const std::string& name : Directory::Files(scripts)) {
        if (Path::Extension(name) != ".json")
            continue;
        const std::string path = Path::Combine(scripts, name);
        try {
            const auto script = FromJson<Ref<BattleScript>>(File::ReadText(path), {.strict = true});
            records.Add(Path::Stem(name) + ".rec", Serializer::ToBuff(Simulation(*script).Run()));
        } catch (const std::exception& error) {
            throw Error(path + ": " + error.what());
        }
    }
    return records;
}

} // namespace game::tool
