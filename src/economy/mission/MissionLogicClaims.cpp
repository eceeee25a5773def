/*
 * Keeps the player's mission block in step with the server. Pushes replace the block or alter a
 * single item, and claims go out as requests whose callbacks change local missions only after a
 * successful answer. Mission claims meet in ApplyFinished, which moves IDs from the open items to
 * the finished list; box claims set a flag instead. Events are raised last, so listeners read the
 * new state. Update separately scans the templates for the badge counts.
 */
#include "economy/mission/MissionLogic.h"
#include "economy/mission/MissionRecords.h"
#include "economy/mission/MissionsRedMgr.h"
#include "economy/mission/Tables.h"
#include "economy/mission/api/MissionPublicPlugin.h"
#include "economy/reward/api/IRewardLogic.h"
#include "records/mission/Remote.h"
#include "ui/messages/MessageBoxMgr.h"

#include <climits>

namespace game::mission {

void MissionLogic::BindPushes(PushTable& pushes) {
    pushes.On<&MissionLogic::Init>(IMissionClient::Init);
    pushes.On<&MissionLogic::ChangeMission>(IMissionClient::ChangeMission);
}

void MissionLogic::Init(const Ref<MissionDatas>& data) {
    // The whole block is swapped, so a record fetched earlier may no longer be the one the getters
    // return. Look records up again after any wait.
    db = data;
    RefreshMissionEvent.Raise();
}

void MissionLogic::ChangeMission(eMissionMainType type, const Ref<MissionItemData>& item) {
    if (!item)
        return;
    // A known item is changed in place and only its two condition lists are taken over; an unknown
    // ID is added as a new item.
    if (const Ref<MissionItemData> stored = GetMissionItemData(type, item->id)) {
        stored->appear_condition = item->appear_condition;
        stored->reach_condition = item->reach_condition;
    } else {
        GetMissionData(type)->items.Add(item);
    }
    RefreshMissionItemEvent.Raise(type, item->id);
}

Ref<MissionItemData> MissionLogic::GetMissionItemData(eMissionMainType type, int id) {
    const Ref<MissionData> data = missionDatas().Get(type);
    if (!data)
        return nullptr;
    for (const Ref<MissionItemData>& item : data->items)
        if (item && item->id == id)
            return item;
    return nullptr;
}

Ref<MissionActiveCountItemData> MissionLogic::GetActiveCountItemData(eMissionMainType type, int id) {
    const Ref<MissionActiveCountData> data = GetActiveCountData(type);
    if (!data)
        return nullptr;
    for (const Ref<MissionActiveCountItemData>& box : data->items)
        if (box && box->id == id)
            return box;
    return nullptr;
}

// An ID enters finished once and its open item is dropped. With finished {3} and ids {3, 5}, 3 is
// skipped, while 5 is added and its item removed.
void MissionLogic::ApplyFinished(eMissionMainType type, const List<int>& ids) {
    const Ref<MissionData> data = GetMissionData(type);
    for (const int id : ids) {
        if (data->finished.Contains(id))
            continue;
        // Makes HasMissionZongLanRed count the achievement total again; without it the badge would
        // go on using the old one.
        calculateCount = true;
        data->finished.Add(id);
        for (int i = 0; i < data->items.Count(); ++i)
            if (data->items[i] && data->items[i]->id == id) {
                data->items.RemoveAt(i);
                break;
            }
    }
}

void MissionLogic::ClearRedCache() {
    if (const Ref<MissionsRedMgr> red = MissionsRedMgr::singleton())
        red->ClearAll();
}

void MissionLogic::GetMissionReward(eMissionMainType type, int id) {
    SendR(IMissionServer::GetMissionReward, type, id).SetCallback(Bind(this, [this, type, id](bool answered, bool got) {
        if (!answered)
            return;
        if (!got)
            return WriteMissionValue(type, id);
        ClearRedCache();
        ApplyFinished(type, List<int>{id});
        RefreshMissionEvent.Raise();
    }));
}

void MissionLogic::GetMissionActiveCountReward(eMissionMainType type, int id) {
    if (!GetActiveCountItemData(type, id))
        return;
    SendR(IMissionServer::GetMissionActiveCountReward, type, id)
        .SetCallback(Bind(this, [this, type, id](bool answered, const Ref<GetMisssRewardResult>& result) {
            if (!answered || !result || !result->succeed)
                return;
            // Fetched again rather than captured, because Init may have replaced the block while
            // the request was under way.
            const Ref<MissionActiveCountItemData> box = GetActiveCountItemData(type, id);
            if (type == eMissionMainType::AchieveMent) {
                if (box)
                    box->bgot_reward = true;
                RefreshMissionEvent.Raise();
            } else if (type == eMissionMainType::Daily || type == eMissionMainType::Week) {
                if (box)
                    box->bgot_reward = true;
                const Ref<RewardSet> rewards = result->rewardSet;
                // Handed to the listeners instead of being run here, so they decide when the
                // reward list opens. It does nothing if the answer carried no rewards.
                const Action<> showRewardEvent = Bind(this, [this, rewards] {
                    if (rewards)
                        GetPlayerLogic<reward::IRewardLogic>()->ShowRewardList(rewards, eRewardDisplayType::Common);
                });
                GotRewardsEvent.Raise(id, showRewardEvent);
            }
        }));
}

void MissionLogic::OneKeyGetDailyReward(eMissionMainType type) {
    SendR(IMissionServer::OneKeyGetDailyReward, type)
        .SetCallback(Bind(this, [this, type](bool answered, const List<int>& ids) {
            if (!answered)
                return;
            ClearRedCache();
            // With no IDs there is nothing to apply, so no refresh is raised, though the red cache
            // is already cleared.
            if (ids.IsEmpty())
                return;
            ApplyFinished(type, ids);
            RefreshMissionEvent.Raise();
        }));
}

void MissionLogic::OneKeyGetAchieveReward(const List<int>& missions) {
    if (missions.IsEmpty())
        return ShowTip(ListMissionTip);
    SendR(IMissionServer::OneKeyGetAchieveReward, missions)
        .SetCallback(Bind(this, [this](bool answered, const List<int>& ids) {
            if (!answered)
                return;
            ClearRedCache();
            if (ids.IsEmpty())
                return;
            // Applies the IDs the server returned, not the list that was asked for, since the two
            // may differ.
            ApplyFinished(eMissionMainType::AchieveMent, ids);
            RefreshMissionEvent.Raise();
        }));
}

// An absent table, kind or subtype gives nullopt; a known subtype whose rows are all hidden gives
// an empty list. Rows keep the order they have in the table.
std::optional<List<Ref<IMissionTemplate>>> MissionLogic::GetSortMissionsByType(eMissionMainType type, int subType) {
    const Ref<Tables> tables = Tables::singleton();
    const auto* bySubType = tables ? tables->allMissionTypeTemplates.Find(type) : nullptr;
    if (!bySubType || bySubType->IsEmpty())
        return std::nullopt;
    const List<Ref<IMissionTemplate>>* rows = bySubType->Find(subType);
    if (!rows)
        return std::nullopt;
    const Ref<MissionData> data = GetMissionData(type);
    List<Ref<IMissionTemplate>> shown;
    for (const Ref<IMissionTemplate>& row : *rows)
        if (row && MissionPublicPlugin::IsTimeLimitRunning(row) && IsMissionAppear(data, row, true))
            shown.Add(row);
    return shown;
}

void MissionLogic::Update(const FrameTimer&) {
    UpdateMissionAsync();
}

void MissionLogic::UpdateMissionAsync() {
    const Ref<Tables> tables = Tables::singleton();
    if (!tables)
        return;
    for (int kind = 1; kind < static_cast<int>(eMissionMainType::Max); ++kind) {
        const auto type = static_cast<eMissionMainType>(kind);
        const List<Ref<IMissionTemplate>>* rows = tables->allMissionTemplates.Find(type);
        if (!rows || rows->IsEmpty())
            continue;
        // One shared index serves lists of different lengths through the remainder: at index 7, a
        // kind with 3 rows checks row 1 and one with 10 rows checks row 7. A kind with N rows
        // needs N updates for a full pass, so its counts may lag by that much.
        const Ref<IMissionTemplate>& row = (*rows)[asyncUpdateIdx % rows->Count()];
        const Ref<MissionData> data = GetMissionData(type);
        const bool got = IsMissionGot(data, row->I_id());
        Dict<int, bool>& states = CanGetRewardMissionsState.GetOrAdd(type);
        states.Set(row->I_id(), !got && MissionPublicPlugin::IsTimeLimitRunning(row) && IsMissionComplete(row));
        Dict<int, int>& points = CanGetMissionActiveCount.GetOrAdd(type);
        // A collected mission adds its points to the sum that opens boxes; any other stores 0, so
        // points also go away again when a mission is no longer collected.
        points.Set(row->I_id(), got ? row->I_active_point() : 0);
        // Summed anew from the stored states instead of adjusted, so a row visited many times
        // still counts once.
        int claimable = 0;
        for (const auto& [id, can] : states)
            claimable += can ? 1 : 0;
        allCanGetRewardMissionCount.Set(type, claimable);

        const Ref<MissionActiveCountData> boxes = GetActiveCountData(type);
        if (!boxes || boxes->items.IsEmpty())
            continue;
        int earned = 0;
        for (const auto& [id, point] : points)
            earned += point;
        const Ref<MissionActiveCountItemData>& box = boxes->items[asyncUpdateIdx % boxes->items.Count()];
        Dict<int, bool>& boxStates = CanGetRewardActiveCountState.GetOrAdd(type);
        if (box)
            boxStates.Set(box->id, !box->bgot_reward && IsComplete(*box, type, earned));
        int openable = 0;
        for (const auto& [id, can] : boxStates)
            openable += can ? 1 : 0;
        allCanGetRewardMissionActiveCount.Set(type, openable);
    }
    // Restarts at 0 before the int could overflow; a negative index would make the remainder
    // negative and break the row lookup.
    asyncUpdateIdx = asyncUpdateIdx == INT_MAX ? 0 : asyncUpdateIdx + 1;
}

} // namespace game::mission
