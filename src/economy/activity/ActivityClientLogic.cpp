/*
 * Keeps the player's activities by GUID, fills that store from server pushes and answers queries
 * from it. A full list rebuilds the store and queues full-screen pictures, while single pushes
 * change one entry, and a state change or an update raises events. The window lists start from
 * GetActivities and narrow a fresh list step by step, so a kind needs RegisterActivity before the
 * registered lists show it. Queued pictures wait until the main scene comes to the top, and
 * OnMainSceneTop then opens their window.
 */
#include "economy/activity/ActivityClientLogic.h"

#include "economy/activity/ui/ActivityGrid.h"
#include "economy/activity/ui/board/ActivityMainGrid.h"
#include "economy/seven_day_mission/api/ISevenDateMissionPublicLogic.h"
#include "engine/scene/Engine.h"
#include "records/activity/Remote.h"
#include "resources/sets/ResourceMgr.h"
#include "social/guide/api/GuideManager.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/Window.h"

namespace game::activity {
namespace {

/// Among the windows that pop up over the hub: before the notices.
constexpr int BigImageOrder = 2;
constexpr const char* GridPath = "UI/Activity/ActivityMainGrid";

// The event sits in an engine service and not in the logic, so a listener can subscribe through
// the static accessor without having a logic at hand.
struct GridSelection final : Object {
    ActivityClientLogic::GridChange onChange;
};

// The one test of what counts as listed. GetActivities applies it to the activity's own state,
// GetActivitiesByType to the player's, and ActivityStateChange uses it to decide whether a new
// activity is announced.
bool IsListed(ActivityState state) {
    return state == ActivityState::Processing || state == ActivityState::End;
}

} // namespace

bool IActivityClientLogic::IsGuideRunning() {
    const auto guides = guide::GuideManager::singion();
    return guides && guides->GetGuideStatus() == guide::GuideEnum::Status::Doing;
}

// Each pass makes its own ComplexChild because RegisterActivity writes the row's template into the
// child it gets. One shared child would carry the jump page's template over to activity stages. A
// jump page kind without a row keeps PagePath.
void JumpMenuPageLogic::Load() {
    BaseActivityLogic::Load();
    const Ref<ActivityClientLogic> logic = activityLogic.Lock();
    if (!logic)
        return;
    // Activity stages keep the page, whatever their row names; the jump page takes its row's panel.
    for (const ActivityEnum type : {ActivityEnum::JumpMenuPage, ActivityEnum::ActivityStage})
        logic->RegisterActivity(type, New<ComplexChild>(PagePath));
}

IActivityClientLogic::GridChange& IActivityClientLogic::onActivityGridChangeEvent() {
    return Engine::Service<GridSelection>().onChange;
}

// The page logic must exist before its Load runs, and that Load calls back into RegisterActivity
// on this object. The seven-day logic is only held weakly, so it may be absent.
void ActivityClientLogic::Load() {
    jumpMenuPageLogic = New<JumpMenuPageLogic>(Ref(this));
    sevenDateMissionPublicLogic = GetPlayerLogic<seven_day_mission::ISevenDateMissionPublicLogic>();
    jumpMenuPageLogic->Load();
    UIMgr::singleton()->AddViewTopEvent<&ActivityClientLogic::OnMainSceneTop>(UIMgr::MainSceneName, this);
    UIMgr::singleton()->OnUIClose.Add<&ActivityClientLogic::OnWindowClose>(this);
}

// Needs Load to have run, since that creates jumpMenuPageLogic.
void ActivityClientLogic::OnStart() {
    jumpMenuPageLogic->OnStart();
}

void ActivityClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&ActivityClientLogic::SetActivityList>(IActivityClient::SetActivityList);
    pushes.On<&ActivityClientLogic::ActivityStateChange>(IActivityClient::ActivityStateChange);
    pushes.On<&ActivityClientLogic::NotifyRemoveActivity>(IActivityClient::NotifyRemoveActivity);
    pushes.On<&ActivityClientLogic::NotifyUpdateActivity>(IActivityClient::NotifyUpdateActivity);
}

// Pushes

void ActivityClientLogic::SetActivityList(const Ref<AllActivityData>& data) {
    // Cleared before the null check, so a push without data leaves the player with no activities.
    plyActivities.Clear();
    if (data)
        for (const auto& [guid, entry] : data->allActivityData) {
            // Keeps the rule that each stored entry has an activity: the queries read
            // held->curActivity without checking it.
            if (!entry || !entry->curActivity) {
                LogWarning("SetActivityList: no activity for {0}, skipped", guid);
                continue;
            }
            Ref<DBPlayerBaseActData> playerData = entry->dbPlayerData;
            if (!playerData) { // as an update would make it
                playerData = New<DBPlayerBaseActData>();
                playerData->guid = entry->curActivity->guid;
                playerData->state = entry->curActivity->state;
            }
            // Stored under the list's key, while later pushes look entries up by the record's own
            // GUID, so the two have to agree.
            plyActivities.Set(guid, New<RunTimeActivity>(entry->curActivity, playerData));
        }
    QueueBigImages();
}

// An unknown activity is stored first and announced only if it is listed, so one that arrives as
// Unavailable raises nothing. For a known one ChangeState decides: when it returns false, neither
// event is raised.
void ActivityClientLogic::ActivityStateChange(const Ref<BaseActivity>& activity) {
    if (!activity)
        return;
    Ref<BaseActivity> ac = GetActivityByGuid(activity->guid);
    if (!ac) {
        AddOrUpdateActivity(activity);
        if (!IsListed(activity->state))
            return;
        // There was no stored activity to report, so the first event carries the pushed record
        // too.
        ac = activity;
    } else if (!ac->ChangeState(activity->state)) {
        return;
    }
    NotifyActivityChange(ac);
    onActivityChangeStateEvent.Raise(activity);
}

// Raises no event. A queued picture holds its own Ref to its activity, so that record outlives the
// removal.
void ActivityClientLogic::NotifyRemoveActivity(Guid guid) {
    plyActivities.Remove(guid);
}

void ActivityClientLogic::NotifyUpdateActivity(const Ref<BaseActivity>& activity) {
    if (!activity)
        return;
    // The store changes before the event, so a handler that looks the activity up by GUID already
    // finds it. Unlike a full list, an update files pictures but queues none for the full-screen
    // window.
    AddOrUpdateActivity(activity);
    onActivityUpdateDataEvent.Raise(activity);
    AddActivityImgUrl(activity);
}

// Expects a non-null activity; both callers check first.
void ActivityClientLogic::AddOrUpdateActivity(const Ref<BaseActivity>& activity) {
    if (const Ref<RunTimeActivity> held = plyActivities.Get(activity->guid)) {
        // The stored object stays, so that every holder of it sees the new values.
        held->curActivity->Clone(*activity);
        held->curActivity->SetState(activity->state);
        // Moves the player's state along with the activity's own, so that GetActivitiesByType
        // follows an update as well.
        held->UpdateData(activity->state);
        return;
    }
    const auto playerData = New<DBPlayerBaseActData>();
    playerData->guid = activity->guid;
    playerData->state = activity->state;
    plyActivities.Set(activity->guid, New<RunTimeActivity>(activity, playerData));
}

// Queries

bool ActivityClientLogic::ActivityAvailable(ActivityEnum activityEnum) const {
    // Only the first activity of the kind counts: with a first one in End and a second one in
    // Processing, this is false.
    return GetActivityState(activityEnum) == ActivityState::Processing;
}

List<Ref<BaseActivity>> ActivityClientLogic::GetActivitiesByType(ActivityEnum activityEnum) const {
    return GetActivitiesByType(activityEnum, false);
}

Ref<BaseActivity> ActivityClientLogic::GetActivityByGuid(Guid activityGuid) const {
    const Ref<RunTimeActivity> held = plyActivities.Get(activityGuid);
    return held ? held->curActivity : nullptr;
}

List<Ref<BaseActivity>> ActivityClientLogic::GetActivitiesByType(ActivityEnum activityEnum, bool includeEnd) const {
    // Ended ones count either way: a page that asks without the flag marks its activity as over by itself.
    List<Ref<BaseActivity>> found;
    // The kind comes from the activity but the state from the player's side. If an activity was
    // stored as Processing and a state push then makes it Unavailable, GetActivities drops it
    // while this still returns it, until an update or a full list sets both states.
    for (const auto& [guid, held] : plyActivities)
        if (held->curActivity->type == activityEnum && IsListed(held->state()))
            found.Add(held->curActivity);
    return found;
}

// The base of the narrower lists below. Each call builds a new list, so their RemoveAll never
// touches plyActivities, but the elements are the stored activities themselves.
List<Ref<BaseActivity>> ActivityClientLogic::GetActivities() const {
    List<Ref<BaseActivity>> found;
    for (const auto& [guid, held] : plyActivities)
        if (IsListed(held->curActivity->state))
            found.Add(held->curActivity);
    return found;
}

List<Ref<BaseActivity>> ActivityClientLogic::GetRegisterActivityList() const {
    List<Ref<BaseActivity>> found = GetActivities();
    // Depends on what has been registered so far: of three listed activities, one whose kind has
    // no panel yet is left out and two remain.
    found.RemoveAll([this](const Ref<BaseActivity>& activity) { return !GetActivityData(activity->type); });
    return found;
}

List<Ref<BaseActivity>> ActivityClientLogic::GetRegisterActivityListByShowType(EActivityShoweType showType) const {
    List<Ref<BaseActivity>> found = GetRegisterActivityList();
    found.RemoveAll([showType](const Ref<BaseActivity>& activity) {
        // A kind without a row has no show type to compare, so it matches none of them.
        const Ref<Activity_Item> row = Activity_Table::GetItemByType(activity->type);
        return !row || row->activityType() != showType;
    });
    return found;
}

List<Ref<BaseActivity>> ActivityClientLogic::GetAllShowInMainSceneActivities() const {
    List<Ref<BaseActivity>> found = GetActivities();
    found.RemoveAll([](const Ref<BaseActivity>& activity) { return !activity->isShowInActivity; });
    return found;
}

List<Ref<BaseActivity>> ActivityClientLogic::GetShowInMainSceneActivitiesByTabName(const std::string& tabName) const {
    List<Ref<BaseActivity>> found = GetAllShowInMainSceneActivities();
    found.RemoveAll([&](const Ref<BaseActivity>& activity) { return activity->chapterName.str() != tabName; });
    return found;
}

Ref<BaseActivity> ActivityClientLogic::GetActivity(ActivityEnum activityEnum) const {
    for (const auto& [guid, held] : plyActivities)
        if (held->curActivity->type == activityEnum)
            return held->curActivity;
    return nullptr;
}

ActivityState ActivityClientLogic::GetActivityState(ActivityEnum activityEnum) const {
    const Ref<BaseActivity> first = GetActivity(activityEnum);
    return first ? first->state : ActivityState::Unavailable;
}

bool ActivityClientLogic::ActivityShowMain(ActivityEnum ac) const {
    const Ref<Activity_Item> row = Activity_Table::GetItemByType(ac);
    return row && !row->mainBordImg.empty();
}

Ref<IActivityTemplate> ActivityClientLogic::GetActivityTemplate(ActivityEnum type) const {
    return Activity_Table::GetItemByType(type);
}

// Searches by row id and not by kind. Casting an ActivityEnum to int would pick this overload and
// look for the wrong column.
Ref<IActivityTemplate> ActivityClientLogic::GetActivityTemplate(int id) const {
    return Activity_Table::Find(id);
}

bool ActivityClientLogic::SevenDateRewardIsOpen() const {
    // Locked anew on each call because the feature's logic is held weakly; a missing one reads as
    // closed.
    const auto sevenDays = sevenDateMissionPublicLogic.Lock();
    return sevenDays && sevenDays->SevenDateRewardIsOpen();
}

bool ActivityClientLogic::SevenLoginIsOpen() const {
    const auto sevenDays = sevenDateMissionPublicLogic.Lock();
    return sevenDays && sevenDays->SevenLoginIsOpen();
}

// Panels

void ActivityClientLogic::RegisterActivity(ActivityEnum type, Ref<ComplexChild> child) {
    if (!child)
        return LogWarning("RegisterActivity {0} without a panel", type);
    // Without a row, or while the table is not there, the child keeps the path it was made with.
    if (const Ref<Activity_Item> row = Activity_Table::GetItemByType(type); row && type != ActivityEnum::ActivityStage)
        child->resPath = row->actInnerRes;
    // Read before the child is moved into the component, since the Ref may be empty afterwards.
    const RedPointEnum::PointType redPoint = child->redPointType;
    complexComponent.RegisterChild(type, std::move(child));
    // Panels with a red point of their own are connected to the activity button's; those with None
    // can rely on a hook from RegisterActivityRedPoint instead.
    if (redPoint != RedPointEnum::PointType::None)
        if (const auto redPoints = RedPointManager::singion())
            redPoints->AddConnectEvent(RedPointEnum::PointType::ActivityBtn, redPoint);
}

void ActivityClientLogic::RegisterActivityRedPoint(ActivityEnum type, ActivityRedPointHook hook) {
    dicReg.Set(type, std::move(hook));
}

void ActivityClientLogic::RegActivityRed(const Ref<Node>& holder, const Ref<IActivity>& act) const {
    if (!act)
        return;
    // Two checks, because Find gives null for a kind without a hook, and a registered hook may
    // itself be empty.
    if (const ActivityRedPointHook* hook = dicReg.Find(act->act_type()); hook && *hook)
        (*hook)(holder, act);
}

void ActivityClientLogic::OpenChildActivity(const Ref<ResourceSet>& resources, const Ref<Node>& root, ActivityEnum type,
                                            const Ref<ComplexChildData>& data, OnComplexChildOpenEnd onEnd) const {
    complexComponent.OpenChildWithData(resources, root, type, data, std::move(onEnd));
}

// The event is not a member of the logic, which is why a const method can raise it. The window's
// name goes along so that listeners can tell which window the tab belongs to.
void ActivityClientLogic::RefreshActivity(const Ref<ActivityGrid>& grid) const {
    if (grid)
        onActivityGridChangeEvent().Raise(grid, grid->refActivityUIName);
}

Ref<ActivityMainGrid> ActivityClientLogic::CreateActivityGrid(const Ref<Node>& root) const {
    const Ref<Node> made = ResourceMgr::singleton()->AddGameInstanceAsSubObject(GridPath, root);
    if (!made) {
        LogError("ActivityClientLogic-CreateActivityGrid-Gameobject-acGridObj is null");
        return nullptr;
    }
    // Null again if the template was instantiated but carries no ActivityMainGrid, so both
    // failures look the same to the caller and differ only in the log.
    const Ref<ActivityMainGrid> grid = made->Get<ActivityMainGrid>();
    if (!grid)
        LogError("ActivityClientLogic-CreateActivityGrid-grid不存在ActivityGrid");
    return grid;
}

// Windows

void ActivityClientLogic::OpenActivity() {
    const auto data = New<ActivityWindowData>();
    data->bOpenGrid = true;
    UIMgr::singleton()->OpenAsync(UIActivityName, data);
}

// Names the tab by its kind and leaves bOpenGrid at its default, where the overload without
// arguments sets bOpenGrid and leaves the kind alone.
void ActivityClientLogic::OpenActivity(ActivityEnum type) {
    const auto data = New<ActivityWindowData>();
    data->actEnum = type;
    UIMgr::singleton()->OpenAsync(UIActivityName, data);
}

void ActivityClientLogic::OpenGMActivityUI() {
    UIMgr::singleton()->OpenAsync(GMActivityUIName);
}

// Pictures

void ActivityClientLogic::QueueBigImages() {
    const List<Ref<BaseActivity>> listed = GetActivities();
    // Only activities that are flagged and have a non-empty URL are queued. The pointer is tested
    // before its url is read, as an activity may bring no picture.
    for (const Ref<BaseActivity>& activity : listed)
        if (activity->isShowBigImage && activity->bigImageUrl && !activity->bigImageUrl->url.empty()) {
            const auto data = windowDataList.Add(New<ActivityBigImageUIData>());
            data->act = activity;
        }
    // Files the pictures of all listed activities, including those that were not queued above.
    for (const Ref<BaseActivity>& activity : listed)
        AddActivityImgUrl(activity);
}

void ActivityClientLogic::OnWindowClose(const Ref<Window>& window) {
    if (window && window->name() == ActivityBigImageUIName && !windowDataList.IsEmpty())
        skipNextTop = true;
}

void ActivityClientLogic::OnMainSceneTop() {
    // Reads and clears the flag in one step, so one close skips one top event. If the window
    // closes with two pictures left, the next top event does nothing and the one after it opens
    // the window again.
    if (std::exchange(skipNextTop, false))
        return;
    // While the guide runs the queue is left as it is, so a later top event tries again. Opening
    // removes nothing either; entries leave through PopWindow.
    if (!IsGuideRunning() && !windowDataList.IsEmpty())
        UIMgr::singleton()->OpenAsyncParallel(ActivityBigImageUIName, nullptr, BigImageOrder);
}

void ActivityClientLogic::AddActivityImgUrl(const Ref<BaseActivity>& activity) {
    if (!activity)
        return;
    // Must be set before the FileImage calls, which take the GUID for their second key from it.
    imgAcivity = activity;
    FileImage(activity->bigImageUrl, BaseActivity::BigImageKey);
    FileImage(activity->scrollImageUrl, BaseActivity::ScrollImageKey);
    FileImage(activity->bgImageUrl, BaseActivity::BgImageKey);
}

// Files one picture under two keys. If activities A and B both bring a big picture and B is filed
// last, the bare key gives B's URL, while GUID plus key still gives each its own. A null picture
// leaves earlier entries in place.
void ActivityClientLogic::FileImage(const Ref<WebResource>& picture, const char* key) {
    if (!picture)
        return;
    activityImgUrls.Set(key, picture->url);
    activityImgUrls.Set(imgAcivity->guid.ToString() + key, picture->url);
}

NullableString ActivityClientLogic::GetActivityImgUrl(const std::string& imgGuid) const {
    const std::string* url = activityImgUrls.Find(imgGuid);
    return url ? NullableString(*url) : NullableString();
}

NullableString ActivityClientLogic::GetActivityImgUrl(Guid actGuid, const std::string& imgGuid) const {
    // Has to join GUID and key exactly as FileImage does, with nothing between them, or the lookup
    // finds nothing.
    return GetActivityImgUrl(actGuid.ToString() + imgGuid);
}

} // namespace game::activity
