// The stage previews of the pre-battle screens, the name of a skill's animation, and the test raids of the debug
// console.

#include "battle/replay/BattleLogic.h"

#include "battle/rules/BattlePublic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/tables/ShowRaidTables.h"
#include "framework/log/MyLog.h"
#include "records/battle/Remote.h"
#include "records/battle/skill/SkillActionData.h"
#include "records/battle/skill/SkillData.h"
#include "records/battle/skill/SkillMoveWay.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/rows/stages/npcgroup_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"

namespace game::replay {
namespace {

using battle::ProType;
constexpr int MonsterCamp = 2;

/// Group by group, line by line, with the index of each.
template <class Visit>
bool ForEachWave(int stageID, Visit visit) {
    // The result says only whether the stage has a row: a visitor that returns false ends the
    // walk, yet the result is still true. Two groups with 2 and 1 lines are visited as (0,0),
    // (0,1), (1,0).
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<stage_ITEM> stage = tables->_Stage->GetItemByID(stageID);
    if (!stage)
        return false;
    for (int g = 0; g < stage->npcGroups.Count(); ++g) {
        const Ref<npcgroup_ITEM> group = tables->_NpcGroup->GetItemByID(stage->npcGroups[g]->NpcGroupID);
        // A group without a row is skipped but still uses up its index, so later groups keep their
        // place in the stage's list.
        if (!group)
            continue;
        for (int line = 0; line < group->npcIds.Count(); ++line)
            if (!visit(g, line, *group->npcIds[line]))
                return true;
    }
    return true;
}

void SetCombatPower(BattleMsgData& entry, int stageID, int raidStageLv) {
    // Reads m_pros and m_tmpid, so both have to be filled first, and the call has to be repeated
    // whenever the properties change.
    entry.m_combatPower = battle::PlaceFightEnum::GetCombatPower(
        entry.m_pros, battle::BattlePublic::GetPowerRadio(entry.m_tmpid, stageID, raidStageLv));
}

Ref<battle::BattleHeroData> ShowRaidHero(const battle::ShowRaidPosData& slot) {
    // An unfilled slot gives null, as does a property id without a row below; the caller keeps
    // that null as an empty place.
    if (slot.pos <= 0 || slot.pro <= 0)
        return nullptr;
    const Ref<battle::ShowRaidPro_ITEM> pro = battle::ShowRaidPro_Table::Find(slot.pro);
    if (!pro)
        return nullptr;
    const auto hero = New<battle::BattleHeroData>();
    hero->cardId = slot.pos;
    hero->level = pro->lv;
    hero->rarity = pro->rarity;
    // The one hp value fills both current and maximum, so the hero starts at full health, while MP
    // has a start value and a maximum of its own.
    hero->pros = {
        {ProType::HP_Current, pro->hp},         {ProType::HP_Max, pro->hp},           {ProType::Attack, pro->atk},
        {ProType::Physics_Defense, pro->def_p}, {ProType::Magic_Defense, pro->def_m}, {ProType::Crit, pro->critical},
        {ProType::Dodge, pro->dodge},           {ProType::MP_Current, pro->mp},       {ProType::MP_Max, pro->mpMax}};
    return hero;
}

} // namespace

int BattleLogic::GetStageMonsterWave(int stageID) {
    int waves = 0;
    // The comma expression counts the line and then returns true to keep the walk going. Groups
    // with 2 and 3 lines give 5 waves; an unknown stage gives 0.
    ForEachWave(stageID, [&](int, int, const NpcIDData&) { return ++waves, true; });
    return waves;
}

List<int> BattleLogic::GetStageFirstMonsters(int stageID) {
    List<int> first;
    ForEachWave(stageID, [&](int, int, const NpcIDData& wave) {
        first = stage_ITEM::GetMonsterIDs(stageID, wave.ids);
        // Returning false stops at the first line found, so only the opening wave is read. The
        // list stays empty when the stage has no lines.
        return false;
    });
    return first;
}

List<List<Ref<BattleMsgData>>> BattleLogic::GetStageMonsters(int stageID, int raidStageLv) {
    List<List<Ref<BattleMsgData>>> waves;
    const Ref<TableMgr> tables = TableMgr::singleton();
    ForEachWave(stageID, [&](int group, int line, const NpcIDData& wave) {
        const List<int> ids = stage_ITEM::GetMonsterIDs(stageID, wave.ids);
        // This reference points into waves and holds because nothing more is added there until the
        // next visit.
        List<Ref<BattleMsgData>>& entries = waves.Add({});
        for (int i = 0; i < ids.Count(); ++i) {
            // The null goes in first, so an id of 0 or below still takes up its place. Ids 101, 0,
            // 102 give an entry, a null and an entry, and the last one's guid is built with
            // position 3, not 2.
            Ref<BattleMsgData>& slot = entries.Add(nullptr);
            const int id = ids[i];
            if (id <= 0)
                continue;
            slot = New<BattleMsgData>();
            slot->m_tmpid = id;
            slot->m_guid = battle::BattlePublic::GetMonsterGuid(stageID, group, line, id, MonsterCamp, i + 1);
            slot->m_pros = battle::BattlePublic::GetMonsterPro(id, stageID, raidStageLv);
            SetCombatPower(*slot, stageID, raidStageLv);
            // A monster without a row stays in the wave with its properties and power, but its
            // boss flag and strategy text are left at their defaults.
            if (const Ref<monster_ITEM> row = tables->_Monster->GetItemByID(id)) {
                slot->m_isBoss = row->IsBoss();
                if (const Ref<monster_s_item> texts = tables->_Monsters->GetItemByID(id))
                    slot->strategy_des = texts->strategy_des;
            }
        }
        return true;
    });
    return waves;
}

List<List<Ref<BattleMsgData>>>
BattleLogic::GetStageMonsters(int stageID, const Ref<battle::BattleMonsterProChangeData>& battleMonsterPro,
                              int raidStageLv) {
    // The plain overload builds the waves, including the boss flag that picks the bonus below.
    List<List<Ref<BattleMsgData>>> waves = GetStageMonsters(stageID, raidStageLv);
    if (!battleMonsterPro)
        return waves;
    for (const auto& wave : waves)
        for (const Ref<BattleMsgData>& entry : wave) {
            // Places without a monster are null in these lists.
            if (!entry)
                continue;
            const auto& bonus =
                entry->m_isBoss ? battleMonsterPro->bossMonsterScalePros : battleMonsterPro->normalMonsterScalePros;
            // Each bonus is a percentage added to the present value: 1000 with 20 becomes 1200. A
            // type that the monster does not have is passed over, not added.
            for (const auto& [type, percent] : bonus)
                if (double* value = entry->m_pros.Find(type))
                    *value += *value * percent / 100;
            // The power set by the plain overload came from the unscaled properties, so it is
            // worked out again.
            SetCombatPower(*entry, stageID, raidStageLv);
        }
    return waves;
}

List<Ref<BattleMonsterShowData>> BattleLogic::GetStageBossMonsters(int stageID) {
    List<Ref<BattleMonsterShowData>> bosses;
    const Ref<TableMgr> tables = TableMgr::singleton();
    ForEachWave(stageID, [&](int, int, const NpcIDData& wave) {
        for (const auto& [id, isBoss] : wave.bossIDs) {
            const Ref<monster_ITEM> row = tables->_Monster->GetItemByID(id);
            // A boss without a monster row is left out, whereas one without a model row is still
            // listed, with no prefab name set. A boss that appears in several waves is listed once
            // for each.
            if (!row)
                continue;
            const auto& shown = bosses.Add(New<BattleMonsterShowData>());
            shown->m_tmpid = id;
            if (const Ref<model_ITEM> model = tables->_Model->GetItemByID(row->model))
                shown->m_prefabname = model->prefabName;
        }
        return true;
    });
    return bosses;
}

std::string BattleLogic::GetSkillActionName(int skillID) {
    const Ref<battle::FightSkillData> store = battle::FightSkillData::singleton();
    const Ref<battle::SkillData> skill = store ? store->GetSkill(skillID) : nullptr;
    // "stand" is the answer whenever a link is missing: the store, the skill, its move way, a
    // positive action id or, below, the action itself.
    if (!skill || !skill->m_MoveWay || skill->m_MoveWay->m_SkillActionId <= 0)
        return "stand";
    const Ref<battle::SkillActionData> action = store->GetSkillAction(skill->m_MoveWay->m_SkillActionId);
    return action ? action->m_ActionId.str() : "stand";
}

Task<> BattleLogic::InTestRaid(Ref<battle::BattleRaidData> data, bool noDie) {
    // Set before the request is sent, and left set once the battle starts. The paths on which no
    // battle starts have to clear it again.
    _isTest = true;
    try {
        // The raid is a by-value parameter, so the coroutine owns its reference while it is
        // suspended here.
        const Ref<PlaceFightData> record = co_await SendAsync(battle::IBattleServerNet::InTestRaid, data, noDie);
        if (!record) {
            _isTest = false;
            co_return;
        }
        InBattleScene(record);
    } catch (...) {
        // Nothing would clear it, and the next battle of any mode would end without its event.
        _isTest = false;
        // Passed on so that whoever awaits the task learns of the failure; InShowRaid reads it
        // from the finished task.
        throw;
    }
}

void BattleLogic::InShowRaid(int id, bool noDie) {
    _isTest = true;
    const Ref<battle::ShowRaid_ITEM> row = battle::ShowRaid_Table::Find(id);
    if (!row) {
        _isTest = false;
        return;
    }
    const auto raid = New<battle::BattleRaidData>();
    raid->stageID = row->stageID;
    raid->stageLv = -1;
    // Adds exactly SlotCount entries, with null for an empty slot or one past the end of the row's
    // data, so an index in heros is still the slot's index.
    for (int i = 0; i < battle::ShowRaid_ITEM::SlotCount; ++i)
        raid->heros.Add(i < row->showRaidPosDatas.Count() ? ShowRaidHero(*row->showRaidPosDatas[i]) : nullptr);
    // Nobody waits for a show raid: a request that failed is reported here, and no battle starts.
    const Task<> request = InTestRaid(raid, noDie);
    // The callback may run after this method has returned, so it captures the task itself in order
    // to read the error from it.
    request.Then([request, id] {
        if (const std::exception_ptr error = request.error())
            MyLog::LogWarning("InShowRaid {0} failed: {1}", id, error);
    });
}

} // namespace game::replay
