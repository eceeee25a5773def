/*
 * Keeps the record of replayable dialogues and turns it into the playback window's list. The
 * public logic owns the rules on the saved block dbData: which main-line dialogues were watched
 * and which activity stages were added. The client logic receives that block by push and, once it
 * has also started, HandleData builds PlayBackItemsDic from the main-line table and the block.
 * Later changes touch both sides: a won activity stage is appended to the block and then to the
 * list, and a watched dialogue loses its new mark and is recorded.
 */
#include "social/plot_playback/PlotPlayBackLogic.h"

#include "economy/activity_stage/api/IActivityStagePublicLogic.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/main_line/api/Tables.h"
#include "records/plot/Remote.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"

namespace game::plot_playback {
namespace {

using activity_stage::IActivityStagePublicLogic;
using activity_stage::IActivityStageUnitTemplate;
using main_line::OnhookTable;

// These two values are stored in AlreadyLooked as well as in the list entries, so renumbering them
// would change the meaning of saved records.
constexpr int StartTalk = 0;
constexpr int VictoryTalk = 1;

Ref<stage_ITEM> Stage(int stageID) {
    return TableMgr::singleton()->_Stage->GetItemByID(stageID);
}

/// A dialogue id that names a dialogue: 0 and -1 stand for none.
bool HasTalk(int talkID) {
    return talkID != 0 && talkID != -1;
}

} // namespace

// The rule side

void PlotPlayBackPublicLogic::OnStart() {
    PlayerLogicPublic::OnStart();
    const Ref<IActivityStagePublicLogic> stages = FindPlayerLogic<IActivityStagePublicLogic>();
    // Held weakly, so users have to lock it and cope with null.
    activityStagePublicLogic = stages;
    // The handler is virtual: on the client this subscription reaches the override, which also
    // updates the display list.
    if (stages)
        stages->OnActivityStagePass.Add<&PlotPlayBackPublicLogic::OnActivityStagePass>(this);
}

void PlotPlayBackPublicLogic::OnActivityStagePass(int activityStageID, int stageIndex) {
    AppendExtra(activityStageID, stageIndex);
}

Ref<PlotBackExtra> PlotPlayBackPublicLogic::AppendExtra(int activityStageID, int stageIndex) {
    if (!dbData)
        return nullptr;
    // The activity id and the stage index together identify an entry. Winning the same stage again
    // stops here, which is what keeps its dialogues from being listed twice.
    if (dbData->ExtraPlotBackList.Exists([&](const Ref<PlotBackExtra>& extra) {
            return extra->id == activityStageID && extra->stageIndex == stageIndex;
        }))
        return nullptr;
    const Ref<IActivityStagePublicLogic> stages = activityStagePublicLogic.Lock();
    if (!stages)
        return nullptr;
    const auto activityStage = stages->GetIactivitystageTemplateByIndex(activityStageID);
    const Ref<IActivityStageUnitTemplate> unit =
        activityStage ? activityStage->GetActivityStageUnitTemplateByIndex(stageIndex) : nullptr;
    const Ref<stage_ITEM> stage = unit ? Stage(unit->stageID()) : nullptr;
    // One dialogue is enough: a startTalkID of -1 with a victoryTalkID of 12 is added, while 0 and
    // -1 together are not.
    if (!stage || (stage->startTalkID <= 0 && stage->victoryTalkID <= 0))
        return nullptr;

    const auto extra = New<PlotBackExtra>();
    extra->id = activityStageID;
    extra->starTalkID = unit->startTalk();
    extra->overTalkID = unit->endTalk();
    extra->stageIndex = stageIndex;
    // The server saves the block; the client's copy only has to agree with it.
    dbData->ExtraPlotBackList.Add(extra);
    return extra;
}

// Ignores ids outside the main line silently, but logs a state that is neither of the two known
// ones. Both checks come before any record is created, so a bad call leaves the block unchanged.
void PlotPlayBackPublicLogic::LookPlot(int onhookID, int state) {
    const Ref<OnhookTable> onhooks = OnhookTable::singleton();
    if (!dbData || !onhooks || !onhooks->OnHookIDs.Contains(onhookID))
        return;
    if (state != StartTalk && state != VictoryTalk) {
        LogError("{0},not have this state:{1},onhookID:{2}", ToString(), state, onhookID);
        return;
    }
    Ref<PlotBackData> looked = Find(onhookID);
    // The record is created at the first dialogue watched, so a stage without one has had nothing
    // watched.
    if (!looked) {
        looked = New<PlotBackData>();
        looked->onhookID = onhookID;
        dbData->PlotsAlreadyLooked.Set(onhookID, looked);
    }
    // Each state is stored at most once, however often the dialogue is replayed.
    if (!looked->AlreadyLooked.Contains(state))
        looked->AlreadyLooked.Add(state);
}

Ref<PlotBackData> PlotPlayBackPublicLogic::Find(int onhookID) const {
    if (!dbData)
        return nullptr;
    const Ref<PlotBackData>* looked = dbData->PlotsAlreadyLooked.Find(onhookID);
    return looked ? *looked : nullptr;
}

// The client

void PlotPlayBackClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&PlotPlayBackClientLogic::SetInitData>(plot::IPlotPlayBackClient::SetInitData);
}

void PlotPlayBackClientLogic::OnStart() {
    PlotPlayBackPublicLogic::OnStart();
    HandShake();
}

void PlotPlayBackClientLogic::SetInitData(Ref<PlotPlayBackPublicDatas> intiData) {
    dbData = std::move(intiData);
    HandShake();
}

// Works in pairs of calls: the first raises the flag and returns, the second builds the list and
// lowers it. The order of start and block does not matter, and HandleData does not run before
// OnStart has looked up the activity stages it needs.
void PlotPlayBackClientLogic::HandShake() {
    if (!isCanHandleData) {
        isCanHandleData = true;
        return;
    }
    HandleData();
    isCanHandleData = false;
}

Ref<main_line::IMainLinePublicLogic> PlotPlayBackClientLogic::mainLinePublicLogic() const {
    return FindPlayerLogic<main_line::IMainLinePublicLogic>();
}

Ref<talk::ITalkLogic> PlotPlayBackClientLogic::talkLogic() const {
    return FindPlayerLogic<talk::ITalkLogic>();
}

void PlotPlayBackClientLogic::HandleData() {
    // Starts from empty, so activity entries that were added before the build are not doubled when
    // the block is walked below.
    PlayBackItemsDic.Clear();
    const Ref<OnhookTable> onhooks = OnhookTable::singleton();
    if (onhooks) {
        for (const Ref<main_line::onhook_ITEM>& onhook : onhooks->items()) {
            // Rows with section -1 belong to no chapter and are left out.
            if (onhook->section_id == -1)
                continue;
            // The chapter is created before its stage is checked, so it can exist with an empty
            // list.
            List<Ref<PlayBackItemUIData>>& chapter = PlayBackItemsDic.GetOrAdd(onhook->section_id);
            const Ref<stage_ITEM> stage = Stage(onhook->stageid);
            if (!stage) {
                LogError("{0}: stageItem is null.id；{1}，onhookid：{2}", TableMgr::DataError(), onhook->stageid,
                         onhook->ID);
                continue;
            }
            const Ref<PlotBackData> looked = Find(onhook->ID);
            // A dialogue is new until its own state is recorded: after watching just the start,
            // the victory dialogue is still new.
            const auto isNew = [&](int state) { return !looked || !looked->AlreadyLooked.Contains(state); };
            if (HasTalk(stage->startTalkID))
                chapter.Add(New<PlayBackItemUIData>(onhook->ID, isNew(StartTalk), StartTalk, onhook->stageid));
            if (HasTalk(stage->victoryTalkID))
                chapter.Add(New<PlayBackItemUIData>(onhook->ID, isNew(VictoryTalk), VictoryTalk, onhook->stageid));
        }
    }
    if (dbData)
        for (const Ref<PlotBackExtra>& extra : dbData->ExtraPlotBackList)
            AddPlotExtraData(*extra);
}

// Adds up to two entries, start before victory, to the shared activity group. If the stage cannot
// be resolved, nothing is added, though the group itself already exists.
void PlotPlayBackClientLogic::AddPlotExtraData(const PlotBackExtra& item) {
    List<Ref<PlayBackItemUIData>>& group = PlayBackItemsDic.GetOrAdd(ActivityGroup);
    const Ref<IActivityStagePublicLogic> stages = activityStagePublicLogic.Lock();
    const auto activityStage = stages ? stages->GetIactivitystageTemplateByIndex(item.id) : nullptr;
    const Ref<IActivityStageUnitTemplate> unit =
        activityStage ? activityStage->GetActivityStageUnitTemplateByIndex(item.stageIndex) : nullptr;
    const Ref<stage_ITEM> stage = unit ? Stage(unit->stageID()) : nullptr;
    if (!stage)
        return;
    // Activity dialogues are never new, and their watching is not recorded.
    if (stage->startTalkID > 0)
        group.Add(New<PlayBackItemUIData>(ActivityGroup, false, StartTalk, unit->stageID()));
    // Each entry carries ActivityGroup as its id; the stage id is what tells one activity stage
    // from another.
    if (stage->victoryTalkID >= 1)
        group.Add(New<PlayBackItemUIData>(ActivityGroup, false, VictoryTalk, unit->stageID()));
}

// The list grows just when the block did, so the two stay in step.
void PlotPlayBackClientLogic::OnActivityStagePass(int activityStageID, int stageIndex) {
    if (const Ref<PlotBackExtra> added = AppendExtra(activityStageID, stageIndex))
        AddPlotExtraData(*added);
}

// Since activity entries share one id, looking them up by it gives the first one with that state.
Ref<PlayBackItemUIData> PlotPlayBackClientLogic::GetPlayBackItem(int onhookID, int state) const {
    for (const auto& [key, group] : PlayBackItemsDic)
        for (const Ref<PlayBackItemUIData>& entry : group)
            if (entry->onHookID == onhookID && entry->state == state)
                return entry;
    return nullptr;
}

// Clears the mark in the list and then records the watching in the block, so that a later rebuild
// gives the same result. An entry that is not in the list is logged and nothing is recorded.
void PlotPlayBackClientLogic::LookPlotOver(int onHookID, int state) {
    const Ref<PlayBackItemUIData> entry = GetPlayBackItem(onHookID, state);
    if (!entry) {
        LogError("PlayItemUIData is null.onhookID:{0},state:{1}", onHookID, state);
        return;
    }
    entry->isNew = false;
    LookPlot(onHookID, state);
}

} // namespace game::plot_playback
