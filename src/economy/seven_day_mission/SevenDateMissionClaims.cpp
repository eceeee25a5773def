/*
 * Sends reward claims, applies the granted ones to publicData, registers the activity panels and
 * works out the state of a reward for display. A claim runs in a fixed order: a CanGet test, the
 * request, then a callback that writes the record and raises a success event. Load registers what
 * is open at that moment, while OnLogin and the two pushes add event login tracks and recheck the
 * fifteen-day one. The state getters change nothing; they read the tables, the open rules and the
 * same publicData that the callbacks write.
 */
#include "economy/seven_day_mission/SevenDateMissionClientLogic.h"
#include "economy/seven_day_mission/SevenDateRecords.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "records/seven_day_mission/Activities.h"
#include "records/seven_day_mission/Remote.h"
#include "records/shop/ShopData.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/text/ClientString.h"

namespace game::seven_day_mission {
namespace {

constexpr std::string_view Caller = "SevenDateMissionClientLogic";
constexpr int ClosedText = 8032;

} // namespace

using activity::ActivityEnum;
using activity::ActivityState;
using activity::BaseActivity;

void SevenDateMissionClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&SevenDateMissionClientLogic::SendSevenLoginData>(ISevenDateMissionClient::SendSevenLoginData);
    pushes.On<&SevenDateMissionClientLogic::AddActiveData>(ISevenDateMissionClient::AddActiveData);
}

// Does nothing when the player has no activity logic, so callers need no test of their own. A
// pointId of -1 is passed for panels without a child badge; event logins pass the id of their
// child.
void SevenDateMissionClientLogic::RegisterPanel(ActivityEnum type, const char* path, RedPointEnum::PointType point,
                                                int pointId) const {
    const Ref<activity::IActivityClientLogic> logic = activityLogic();
    if (!logic)
        return;
    const auto panel = New<ComplexChild>(path);
    panel->redPointType = point;
    panel->redPointId = pointId;
    logic->RegisterActivity(type, panel);
}

void SevenDateMissionClientLogic::Load() {
    if (SevenDateRewardIsOpen())
        RegisterPanel(ActivityEnum::SevenDateMission, MissionPath, PointType::SevenDateMission, -1);
    // The two seven-day tests run here only, but the fifteen-day one runs again in
    // SendSevenLoginData, because new login data can change its result.
    if (SevenLoginIsOpen())
        RegisterPanel(ActivityEnum::SevenDateLogin, LoginPath, PointType::SevenDateLogin, -1);
    CheckRegisterFifteenLogin(Today());
    // Registered without an open test and with no badge type. The badge of an event mission's tab
    // is attached by RegActivityRed, through the handler that RegisterRedPoints installs.
    RegisterPanel(ActivityEnum::ActivityMission, ActivityMissionPath, PointType::None, -1);
    RegisterRedPoints();
}

void SevenDateMissionClientLogic::OnLogin() {
    // The parent badge counts nothing itself; its children come from RegisterActivityLogin. It is
    // registered before the list is tested, so it exists even if the first event login arrives
    // later by push.
    RedPointManager::RegisterRedData(PointType::ActivityLogin, this, [] { return 0; });
    const activity::IActivityPublicLogic* list = activities();
    if (!list)
        return;
    for (const Ref<BaseActivity>& act : list->GetActivitiesByType(ActivityEnum::ActivityLogin, true))
        if (!act->IsState(ActivityState::Close))
            RegisterActivityLogin(act->guid);
}

void SevenDateMissionClientLogic::SendSevenLoginData(DateTime nowTime) {
    // The login data goes in first because the open test on the next step reads the same block.
    records::AddLoginData(*publicData, activities(), nowTime);
    CheckRegisterFifteenLogin(nowTime);
}

void SevenDateMissionClientLogic::AddActiveData(Guid id, const Ref<LoginRewardItem>& item) {
    // A null item is stored as an empty track. GetLoginRewardState logs an error and answers Over
    // when the guid has no track, whereas an empty one gives CanNot.
    publicData->allActivity.Set(id, item ? item : New<LoginRewardItem>());
    RegisterActivityLogin(id);
}

// Uses the current ActivityLoginCount both as the panel's point id and as the child badge id, so
// the two must be registered before the count moves on. The first track gets 0, the second 1, and
// so on.
void SevenDateMissionClientLogic::RegisterActivityLogin(Guid activityGuid) {
    RegisterPanel(ActivityEnum::ActivityLogin, LoginPath, PointType::ActivityLogin, ActivityLoginCount);
    // The badge function captures the guid, not the count, so each evaluation looks up that
    // activity's track in publicData afresh.
    if (const Ref<RedPointManager> points = RedPointManager::singleton())
        points->AddRedChildData(PointType::ActivityLogin, ActivityLoginCount, false, this, [this, activityGuid] {
            return HasLoginReward(ActivityEnum::ActivityLogin, activityGuid) ? 1 : 0;
        });
    ++ActivityLoginCount;
}

void SevenDateMissionClientLogic::CheckRegisterFifteenLogin(DateTime nowTime) {
    if (records::FiftenLoginIsOpen(*publicData, nowTime))
        RegisterPanel(ActivityEnum::FifteenLogin, LoginPath, PointType::FifteenLogin, -1);
}

// True means that the request was sent, not that the reward was granted; the grant is announced by
// GetTaskRewardSuccess. The closed calendar is tested first so that the player sees a message for
// it.
bool SevenDateMissionClientLogic::GetTaskReward(int day, int taskId) {
    if (!SevenDateRewardIsOpen()) {
        ShowTip(ClientText(ClosedText));
        return false;
    }
    const Ref<Grow_TableItem> row = CanGetReward(day, taskId, Caller);
    if (!row)
        return false;
    // The row found by the test is captured, so the callback records exactly what was claimed
    // without a second lookup. An unanswered or refused request leaves publicData as it was and
    // raises no event.
    SendR(ISevenDateMissionServer::GetTaskReward, day, taskId)
        .SetCallback(Bind(this, [this, day, row](bool answered, bool granted) {
            if (!answered || !granted)
                return;
            // The record is written before the event, so a listener that reads the block already
            // sees the claim.
            records::AddTask(*publicData, day, *row);
            GetTaskRewardSuccess.Raise(day);
        }));
    return true;
}

bool SevenDateMissionClientLogic::GetIntegralReward(int id) {
    // The row serves only as the test result here; the request and the record both use the id.
    const Ref<Grow_Count_TableItem> row = CanGetIntegralReward(id, Caller);
    if (!row)
        return false;
    SendR(ISevenDateMissionServer::GetIntegralReward, id)
        .SetCallback(Bind(this, [this, id](bool answered, bool granted) {
            if (!answered || !granted)
                return;
            publicData->getPointRewardList.Add(id);
            GetIntegralRewardSuccess.Raise(id);
        }));
    return true;
}

// The group chooses the route. For the seven-day and fifteen-day groups the guid is ignored and
// t_id alone goes to the server; for other groups the guid names the activity and goes along with
// t_id.
bool SevenDateMissionClientLogic::GetLoginReward(int groupId, int t_id, Guid guid) {
    if (groupId == Value::SevenLoginGroupId || groupId == Value::FiftenLoginGroupId) {
        if (!CanGetLoginReward(t_id, Caller))
            return false;
        SendR(ISevenDateMissionServer::GetLoginReward, t_id)
            .SetCallback(Bind(this, [this, t_id](bool answered, bool granted) {
                if (!answered || !granted)
                    return;
                // Today() is read when the answer arrives, so a claim sent before midnight and
                // granted after it is stored with the new date.
                records::SetLoginData(*publicData, t_id, Today());
                GetLoginRewardSuccess.Raise(t_id);
            }));
        return true;
    }
    if (!CanGetLoginReward(guid, t_id, Caller))
        return false;
    SendR(ISevenDateMissionServer::GetLoginActivityReward, guid, t_id)
        .SetCallback(Bind(this, [this, guid, t_id](bool answered, bool granted) {
            if (!answered || !granted)
                return;
            records::SetLoginData(*publicData, guid, t_id, Today());
            // Listeners receive the row id here too, not the guid, unlike the event mission
            // claims, which raise their events with the activity's guid.
            GetLoginRewardSuccess.Raise(t_id);
        }));
    return true;
}

bool SevenDateMissionClientLogic::GetActivityTaskReward(Guid actGuid, int growId) {
    const Ref<Grow_TableItem> row = CanGetActivityReward(actGuid, growId, Caller);
    if (!row)
        return false;
    // Growth row and guid are both captured, since the record belongs to one activity and two
    // activities could use the same row.
    SendR(ISevenDateMissionServer::GetActivityTaskReward, actGuid, growId)
        .SetCallback(Bind(this, [this, actGuid, row](bool answered, bool granted) {
            if (!answered || !granted)
                return;
            records::AddActivityTask(*publicData, activities(), actGuid, *row);
            GetActivityTaskRewardSuccess.Raise(actGuid);
        }));
    return true;
}

bool SevenDateMissionClientLogic::GetActivityIntegralReward(Guid actGuid, int id) {
    if (!CanGetActivityIntegralReward(actGuid, id, Caller))
        return false;
    SendR(ISevenDateMissionServer::GetActivityIntegralReward, actGuid, id)
        .SetCallback(Bind(this, [this, actGuid, id](bool answered, bool granted) {
            if (!answered || !granted)
                return;
            // Milestones of an event are recorded per activity, apart from getPointRewardList,
            // which holds those of the calendar.
            records::AddActivityPointReward(*publicData, activities(), actGuid, id);
            GetActivityIntegralRewardSuccess.Raise(actGuid);
        }));
    return true;
}

// The order of the tests decides the answer: a closed calendar gives Over even for a claimed
// milestone, and a claimed one gives Already whatever the points. For an m_ActiveCount of 50, a
// sum of 49 gives CanNot and 50 gives Need.
ERewardState SevenDateMissionClientLogic::GetIntegralRewardState(int id) const {
    const Ref<Grow_Count_TableItem> row = Grow_CountTable::Find(id);
    if (!row) {
        LogError("SevenDateMissionClientLogic GetIntegralRewardState Grow_CountTable==null id={0}", id);
        return ERewardState::None;
    }
    if (!SevenDateRewardIsOpen())
        return ERewardState::Over;
    if (publicData->getPointRewardList.Contains(id))
        return ERewardState::Already;
    return publicData->sumPoint < row->m_ActiveCount ? ERewardState::CanNot : ERewardState::Need;
}

// Judges by the records of the activity alone. The activity itself is not looked up, so Over is
// not among the answers, and a caller that cares about a closed event must test that separately.
ERewardState SevenDateMissionClientLogic::GetActivityIntegralRewardState(Guid actGuid, int id) const {
    const Ref<Grow_Count_TableItem> row = Grow_CountTable::Find(id);
    if (!row) {
        LogError("SevenDateMissionClientLogic GetIntegralRewardState Grow_CountTable==null id={0}", id);
        return ERewardState::None;
    }
    if (records::IsGetActivityPointReward(*publicData, actGuid, id))
        return ERewardState::Already;
    return records::GetActivitySumPoint(*publicData, actGuid) < row->m_ActiveCount ? ERewardState::CanNot
                                                                                   : ERewardState::Need;
}

// First picks the track by group, answering Over when it is closed or can't be found, then reads
// one entry of it. An empty guid is an error only for event tracks, since the two fixed groups
// don't use it.
ERewardState SevenDateMissionClientLogic::GetLoginRewardState(int groupId, int t_id, Guid guid) const {
    Ref<LoginRewardItem> track;
    if (groupId == Value::SevenLoginGroupId) {
        if (!SevenLoginIsOpen())
            return ERewardState::Over;
        track = publicData->sevenDayLoginReward;
    } else if (groupId == Value::FiftenLoginGroupId) {
        if (!records::FiftenLoginIsOpen(*publicData, Today()))
            return ERewardState::Over;
        track = publicData->fiftenDayLoginReward;
    } else {
        if (guid == Guid()) {
            LogError("SevenDateMissionClientLogic GetLoginRewardState guid == Guid.Empty");
            return ERewardState::Over;
        }
        const activity::IActivityPublicLogic* list = activities();
        const Ref<BaseActivity> act = list ? list->GetActivityByGuid(guid) : nullptr;
        if (!As<ActivityLogin>(act)) {
            LogError("SevenDateMissionClientLogic GetLoginRewardState activityLogin == null");
            return ERewardState::Over;
        }
        // An ended activity counts as over here even though it isn't closed yet; OnLogin leaves
        // out only closed ones.
        if (act->IsState(ActivityState::Close) || act->IsState(ActivityState::End))
            return ERewardState::Over;
        track = publicData->allActivity.Get(guid);
        if (!track) {
            LogError("SevenDateMissionClientLogic GetLoginRewardState publicData.allActivity not contain guid:{0}",
                     guid);
            return ERewardState::Over;
        }
    }
    const int index = LoginIndex(groupId, t_id);
    // An index outside the list means that the track has no entry for that day. With 3 entries,
    // indexes 0 to 2 give Already or Need, and index 3 gives CanNot.
    if (index < 0 || index >= track->loginList.Count())
        return ERewardState::CanNot;
    return track->loginList[index]->isGetReward ? ERewardState::Already : ERewardState::Need;
}

// Answers with the first item of the shop's list, or null, after logging, when the shop is unknown
// or its list is empty. Callers must handle the null.
Ref<shop::ShopItem> SevenDateMissionClientLogic::GetShopItemPic(int shopId) const {
    const Ref<shop::ShopData> found = GetPlayerLogic<shop::IShopPublicLogic>()->GetShop(shopId);
    if (!found) {
        LogError("IShopDataPicture is null,shopID:{0}", shopId);
        return nullptr;
    }
    if (found->shopList.IsEmpty()) {
        LogError("活动任务 商店配置为空");
        return nullptr;
    }
    return found->shopList[0];
}

} // namespace game::seven_day_mission
