/*
 * Answers the questions about a chapter's progress and sets the marks behind them, on the bindings
 * held in publicData. Both sides find a binding through Binding, so a chapter that was never
 * opened, or was closed again, gives the empty answer and takes no marks. AddActivityBindData
 * therefore has to come before the marks, and removing a binding drops its marks with it. The
 * setters raise no event; a won stage is announced by a separate call.
 */
#include "economy/activity_stage/ActivityStageClientLogic.h"
#include "economy/activity_stage/Tables.h"
#include "framework/time/TimeMgr.h"

namespace game::activity_stage {
namespace {

constexpr int StarsOfAStage = 3;

// A missing entry and a stored false both answer false, so a dictionary needs entries only for
// what has been done.
bool Marked(const Dict<int, bool>& marks, int index) {
    const bool* mark = marks.Find(index);
    return mark && *mark;
}

int CountStars(const List<bool>& stars) {
    int count = 0;
    for (const bool star : stars)
        count += star ? 1 : 0;
    return count;
}

} // namespace

// A null entry in the dictionary counts as no binding. The pointer is writable although the method
// is const, so the setters share it with the questions; don't hold it past RemoveActivityBindData,
// which drops the dictionary's reference.
ActivityBindData* ActivityStageClientLogic::Binding(int activityStageID) const {
    Ref<ActivityBindData>* binding = publicData->activityBindDic.Find(activityStageID);
    return binding && *binding ? binding->get() : nullptr;
}

bool ActivityStageClientLogic::IsActivityStageOpen(int activityStageID) const {
    return Binding(activityStageID) != nullptr;
}

bool ActivityStageClientLogic::IsActivityStageOk(int activityStageID, int stageIndex) const {
    const ActivityBindData* binding = Binding(activityStageID);
    // The binding's stageIndex is a dictionary of passed stages keyed by index, not a single
    // index.
    return binding && Marked(binding->stageIndex, stageIndex);
}

bool ActivityStageClientLogic::GetActivityStageStar(int activityStageID, int stageIndex, int starIndex) const {
    const ActivityBindData* binding = Binding(activityStageID);
    const List<bool>* stars = binding ? binding->stageStars.Find(stageIndex) : nullptr;
    // HasIndex is tested first, so a star index outside the list answers false and is not read.
    return stars && stars->HasIndex(starIndex) && (*stars)[starIndex];
}

int ActivityStageClientLogic::GetActivityStageStarCount(int activityStageID, int stageIndex) const {
    const ActivityBindData* binding = Binding(activityStageID);
    const List<bool>* stars = binding ? binding->stageStars.Find(stageIndex) : nullptr;
    return stars ? CountStars(*stars) : 0;
}

// Adds up the stages that have a star list: {true, true, false} for stage 0 and {true, false,
// false} for stage 2 give 3, and stage 1 without a list adds nothing.
int ActivityStageClientLogic::GotStageStarCount(int activityStageID) const {
    const ActivityBindData* binding = Binding(activityStageID);
    int count = 0;
    if (binding)
        for (const auto& [stage, stars] : binding->stageStars)
            count += CountStars(stars);
    return count;
}

bool ActivityStageClientLogic::GetActivityStageStartTalk(int activityStageID, int stageIndex) const {
    const ActivityBindData* binding = Binding(activityStageID);
    return binding && Marked(binding->stageStartTalks, stageIndex);
}

bool ActivityStageClientLogic::GetActivityStageEndTalk(int activityStageID, int stageIndex) const {
    const ActivityBindData* binding = Binding(activityStageID);
    return binding && Marked(binding->stageEndTalks, stageIndex);
}

bool ActivityStageClientLogic::GetActivityStageStarReward(int activityStageID, int index) const {
    const ActivityBindData* binding = Binding(activityStageID);
    return binding && Marked(binding->stageStarRewards, index);
}

Guid ActivityStageClientLogic::GetActivityGuid(int activityStageID) const {
    const ActivityBindData* binding = Binding(activityStageID);
    return binding ? binding->refActivityGuid : Guid();
}

Ref<ActivityStageActivity> ActivityStageClientLogic::GetActivityByGuid(int activityStageID) const {
    const Guid guid = GetActivityGuid(activityStageID);
    // GetActivityGuid answers Guid() for an unbound chapter, so the activity logic isn't asked
    // about one.
    if (guid == Guid())
        return nullptr;
    return As<ActivityStageActivity>(GetPlayerLogic<activity::IActivityPublicLogic>()->GetActivityByGuid(guid));
}

Ref<IactivitystageTemplate> ActivityStageClientLogic::GetIactivitystageTemplateByIndex(int activityStageID) const {
    return activitystage_Table::Find(activityStageID);
}

// Starts a chapter with no marks. For a chapter already open it logs an error and leaves the
// binding alone, as a new one would replace the progress; NotifyOpenActivityStage tests for that
// before it calls.
void ActivityStageClientLogic::AddActivityBindData(int activityStageID, Guid activityGuid) {
    if (IsActivityStageOpen(activityStageID))
        return LogError("ActivityStagePublicLogic bind activityData the stage is already open with another activity, "
                        "id:{0}",
                        activityStageID);
    const auto binding = New<ActivityBindData>();
    binding->activityStageID = activityStageID;
    binding->refActivityGuid = activityGuid;
    binding->lastRefTime = TimeMgr::singleton()->Now();
    publicData->activityBindDic.Set(activityStageID, binding);
}

void ActivityStageClientLogic::RemoveActivityBindData(int activityStageID) {
    if (!IsActivityStageOpen(activityStageID))
        return LogError("ActivityStagePublicLogic remove activityData the stage is not open, id:{0}", activityStageID);
    publicData->activityBindDic.Remove(activityStageID);
}

void ActivityStageClientLogic::SetActivityStageOk(int activityStageID, int stageIndex) {
    if (ActivityBindData* binding = Binding(activityStageID))
        binding->stageIndex.Set(stageIndex, true);
}

void ActivityStageClientLogic::SetActivityStageStar(int activityStageID, int stageIndex, int starIndex) {
    ActivityBindData* binding = Binding(activityStageID);
    if (!binding)
        return;
    List<bool>& stars = binding->stageStars.GetOrAdd(stageIndex);
    // A list that already has entries isn't filled again, so earlier stars stay: star 1 and later
    // star 0 end as {true, true, false}.
    if (stars.IsEmpty())
        for (int i = 0; i < StarsOfAStage; ++i)
            stars.Add(false);
    // A list not made here may be shorter than three, so its own bounds are tested too.
    if (starIndex >= 0 && starIndex < StarsOfAStage && stars.HasIndex(starIndex))
        stars[starIndex] = true;
}

void ActivityStageClientLogic::SetActivityStageStartTalk(int activityStageID, int stageIndex) {
    if (ActivityBindData* binding = Binding(activityStageID))
        binding->stageStartTalks.Set(stageIndex, true);
}

void ActivityStageClientLogic::SetActivityStageEndTalk(int activityStageID, int stageIndex) {
    if (ActivityBindData* binding = Binding(activityStageID))
        binding->stageEndTalks.Set(stageIndex, true);
}

void ActivityStageClientLogic::SetActivityStageStarReward(int activityStageID, int index) {
    if (ActivityBindData* binding = Binding(activityStageID))
        binding->stageStarRewards.Set(index, true);
}

// Raises the event whether or not the chapter is bound and sets no mark itself; the passed mark
// takes its own call of SetActivityStageOk.
void ActivityStageClientLogic::OnActivityStagePassEvent(int activityStageID, int stageIndex) {
    OnActivityStagePass.Raise(activityStageID, stageIndex);
}

} // namespace game::activity_stage
