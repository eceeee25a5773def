/*
 * Turns one AI row into a choice of skill for each call of DoAI. The constructor gives an entry
 * whose condition row is found its own parameters, and with aiType 1 a queue position too; both
 * are keyed by the address of the entry, which aiItem must go on holding. DoAI walks the entries
 * in row order and takes a use off the one it picks. ResetAI restarts parameters and queues but
 * does not give back spent uses.
 */
#include "battle/rules/fighter/PlaceMonsterAI.h"

#include "battle/rules/tables/AIConditionTable.h"
#include "tables/rows/battle/MonsterAITable.h"

namespace game::battle {

PlaceMonsterAI::PlaceMonsterAI(int id, int norskill, int round) : PlaceRoleAI(id) {
    const Ref<MonsterAITable> table = MonsterAITable::singleton();
    aiItem = table ? table->GetAIData(id) : nullptr;
    const Ref<AIConditionTable> conditions = AIConditionTable::singleton();
    if (aiItem)
        for (const Ref<MonsterNewItemAIData>& entry : aiItem->aiDatas) {
            const Ref<AICondition_ITEM> row =
                conditions ? conditions->GetItemByID(entry->baseData->condition) : nullptr;
            if (row) {
                if (row->aiType == 1)
                    aiQueueIndexs.Set(entry.get(), 0);
                List<Ref<AIConditionParam>> params = row->Clone();
                for (const Ref<AIConditionParam>& param : params)
                    param->Init({round});
                ais.Set(entry.get(), std::move(params));
            }
            if (!aiSkillIDs.Contains(entry->baseData->skillid))
                aiSkillIDs.Add(entry->baseData->skillid);
        }
    m_norskill = norskill;
    norskillAIData = New<DoAIData>();
    norskillAIData->skillID = norskill;
}

void PlaceMonsterAI::ResetAI(int round) {
    for (auto& [entry, params] : ais)
        for (const Ref<AIConditionParam>& param : params)
            param->Init({round});
    for (auto& [entry, index] : aiQueueIndexs)
        index = 0;
}

Ref<DoAIData> PlaceMonsterAI::DoAI(const List<int>& vs) {
    Ref<DoAIData> chosen;
    if (aiItem)
        for (int i = 0; i < aiItem->aiDatas.Count(); ++i) {
            const Ref<MonsterNewItemAIData>& entry = aiItem->aiDatas[i];
            // -1 means without limit and is never counted down. An entry with 2 is chosen twice,
            // reaches 0 and is then skipped before its conditions are asked, so its queue stands
            // still.
            if (entry->mayDoTime <= 0 && entry->mayDoTime != -1)
                continue;
            bool qualifies = true;
            bool throughConditions = false;
            List<Ref<AIConditionParam>>* params = entry->baseData->condition > 0 ? ais.Find(entry.get()) : nullptr;
            if (params) {
                throughConditions = true;
                int* queue = aiQueueIndexs.Find(entry.get());
                const int n = params->Count();
                for (int at = 1; at <= n; ++at) {
                    const bool ok = (*params)[at - 1]->GetOK(vs);
                    // The queue counts the conditions met in order. With three of them and the
                    // queue at 0, the first one holding moves it to 1 and restarts the second from
                    // the current round; the second is then asked in this same pass.
                    if (ok && queue && *queue == at - 1) {
                        *queue = at;
                        if (at < n)
                            (*params)[at]->Init({vs.IsEmpty() ? 0 : vs[0]});
                    }
                    qualifies = qualifies && ok;
                }
            }
            // Tested only after the conditions, so that entries behind the chosen one still
            // advance their queues.
            if (!qualifies || chosen || !Usable(entry->baseData->skillid))
                continue;
            chosen = New<DoAIData>();
            chosen->skillID = entry->baseData->skillid;
            chosen->aiID = aiItem->id;
            chosen->aiIndex = i;
            if (throughConditions)
                chosen->itemAIData = entry;
            if (entry->mayDoTime > 0)
                --entry->mayDoTime;
        }
    if (chosen)
        return chosen;
    // The same object is handed out each time, so a caller must not change it.
    return Usable(m_norskill) ? norskillAIData : nullptr;
}

} // namespace game::battle
