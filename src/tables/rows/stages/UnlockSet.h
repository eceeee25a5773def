#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "base/Set.h"

namespace game {

class UnlockSetData;

/// Which stage of a chapter table unlocks which.
class TableItemRes : public Object {
public:
    /// Finishing `depend_id` unlocks `id`. Of several such stages, the first one added is the one it depends on.
    void Add(int id, int depend_id);

    List<int> GetUnLockStages(int stage) const;
    /// The stages that must have been finished before this one, nearest first. A cycle ends the walk.
    List<int> GetFinishedStagesByStage(int stage) const;

    Dict<int, List<int>> unLockStagesDic;
    Dict<int, int> dependStageDic;
};

/// The stages that one player has finished: those that are stored, and all that they depend on.
class UnlockSet : public Object {
public:
    UnlockSet(Ref<UnlockSetData> data, Ref<TableItemRes> res);

    bool IsStageFinish(int id) const { return finishStages.Contains(id); }
    /// Whether the stage is finished, or unlocked by a stored one.
    bool CheckUnlock(int id) const;
    /// Stores the stage, unless it is finished already or unlocks nothing.
    void Finish(int id);

private:
    Ref<UnlockSetData> data;
    Ref<TableItemRes> res;
    Set<int> finishStages;
};

} // namespace game
