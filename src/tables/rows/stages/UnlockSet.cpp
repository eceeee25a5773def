/*
 * Keeps a player's stage progress on top of two dictionaries that Add fills together: one leads
 * from a stage to those it unlocks, the other back to the one it depends on. The constructor
 * follows the second from each stored stage and collects everything it meets in finishStages,
 * which then answers IsStageFinish. Finish writes to the stored list and to that set, so the new
 * stage counts at once without a rebuild.
 */
#include "tables/rows/stages/UnlockSet.h"

#include "framework/log/MyLog.h"
#include "records/common/UnlockSetData.h"

namespace game {

void TableItemRes::Add(int id, int depend_id) {
    unLockStagesDic.GetOrAdd(depend_id).Add(id);
    dependStageDic.TryAdd(id, depend_id);
}

List<int> TableItemRes::GetUnLockStages(int stage) const {
    return unLockStagesDic.Get(stage);
}

List<int> TableItemRes::GetFinishedStagesByStage(int stage) const {
    List<int> chain;
    int earlier = dependStageDic.Get(stage);
    // After Add(2, 1) and Add(3, 2), stage 3 gives 2 and then 1. The test against the chain ends a
    // cycle that does not lead back to the starting stage.
    while (earlier > 0 && earlier != stage && !chain.Contains(earlier)) {
        chain.Add(earlier);
        earlier = dependStageDic.Get(earlier);
    }
    return chain;
}

UnlockSet::UnlockSet(Ref<UnlockSetData> data, Ref<TableItemRes> res) : data(data), res(res) {
    if (!data)
        MyLog::LogError("UnlockSet:data is null");
    if (!res)
        MyLog::LogError("UnlockSet:res is null");
    if (!data || !res)
        return;
    for (const int stage : data->FinilFinishStages) {
        for (const int earlier : res->GetFinishedStagesByStage(stage))
            finishStages.Add(earlier);
        finishStages.Add(stage);
    }
}

bool UnlockSet::CheckUnlock(int id) const {
    const auto unlocksIt = [&](int stage) { return res->GetUnLockStages(stage).Contains(id); };
    return data && (IsStageFinish(id) || data->FinilFinishStages.Exists(unlocksIt));
}

void UnlockSet::Finish(int id) {
    if (!data)
        return;
    if (IsStageFinish(id)) {
        MyLog::LogError("UnlockSetData:Finish: the id is already finish,id:{0}", id);
    } else if (!res->unLockStagesDic.ContainsKey(id)) {
        MyLog::LogError("UnlockSetData:Finish: the id is not find in res.unLockStagesDic,id:{0}", id);
    } else {
        data->FinilFinishStages.Add(id);
        finishStages.Add(id);
    }
}

} // namespace game
