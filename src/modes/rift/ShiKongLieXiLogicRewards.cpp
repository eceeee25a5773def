/*
 * Keeps the client's view of a held seat's rewards and time in step with the server's answers.
 * While `dbData->rewardItem` marks a seat as held, requests carry its `roomGuid`, and their
 * answers fill or extend `waitReward`. When the seat ends, `ShiKongLieXiHookEnd` sets
 * `OnHookOver`, `ShowRewardUI` parks the final item in `waitShowReward`, and the close of the
 * general reward show opens the panel, which empties `waitReward` and the player's slot in the
 * room. `RefreshGuideBubble` derives the hint from this state, so it has to run after the fields
 * change.
 */
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/time/TimeMgr.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Tables.h"
#include "modes/rift/Values.h"
#include "modes/rift/api/RiftRules.h"
#include "modes/rift/api/Windows.h"
#include "modes/rift/ui/ShiKongLieXiRewardPanel.h"
#include "social/guide/api/GuideManager.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

namespace game::rift {
namespace {

constexpr int RiftSystem = 14;
constexpr int HookOverText = 630;
constexpr int HoursLeftText = 627;
constexpr int UnknownEndText = 9216;
constexpr int AttackedText = 616;
constexpr int TimeUpText = 617;

int Now() {
    return TimeMgr::singleton()->totalSecond();
}

} // namespace

// Tolerates a null `dbData`, so the methods that return early on false may read
// `dbData->rewardItem` straight after it.
bool ShiKongLieXiLogic::IsOnHook() const {
    return dbData && !IsEmpty(dbData->rewardItem);
}

int ShiKongLieXiLogic::GetLeftTime() const {
    return HoursLeft(Values::Get().EverydayMaxTime, dbData->alreadyUseTime);
}

bool ShiKongLieXiLogic::HavePrivilege() const {
    const Ref<privilege::IPrivilegeClientLogic> privileges = privilegeClientLogic.Lock();
    if (!privileges || !privileges->IsHaveDetailPrivilege(privilege::PrivilegeEnum::ShiKongLieXiReward))
        return false;
    // A held seat has its own remaining seconds; without one, the day's allowance less
    // `toDayPrivilegeTime` counts. With a table value of 60 minutes the allowance is 3600, so 3000
    // leaves 600 and the result is true, while 3600 leaves 0 and gives false.
    const int left = IsOnHook() ? dbData->rewardItem->remainPrivilegeTime
                                : Values::Get().privilegeAddTime - dbData->toDayPrivilegeTime;
    return left > 0;
}

void ShiKongLieXiLogic::UseTimeCard() {
    RunUseTimeCard();
}

Task<> ShiKongLieXiLogic::RunUseTimeCard() {
    // The room is held locally because `playerRoomData` may point to another room by the time the
    // answer arrives; the new protection time belongs to the room that was asked about.
    const Ref<PlayerRoomData> room = playerRoomData;
    const Guid roomGuid =
        room && room->roomData && room->roomData->simpleData ? room->roomData->simpleData->guid : Guid();
    const Ref<UseTimeCardResult> answer = co_await SendAsync(IShiKongLieXiServer::UseTimeCard, roomGuid);
    if (!answer) {
        MyLog::LogError("ShiKongLieXiLogic UseTimeCard UseTimeCard data is null");
        co_return;
    }
    if (answer->state == eShiKongLieXiResult::Success && room)
        room->safeTime = answer->safeTime;
    // Read only after the wait, since the seat may have ended or changed meanwhile. If it no
    // longer matches the requested room, the method stops before `UseTimeCardEvent` is raised.
    const Ref<ShiKongLieXiRewardItem> item = dbData->rewardItem;
    if (!item || item->roomGuid != roomGuid) {
        MyLog::LogError("ShiKongLieXiLogic UseTimeCard room=null");
        co_return;
    }
    item->safeTime = answer->safeTime;
    UseTimeCardEvent.Raise(answer);
}

Task<> ShiKongLieXiLogic::InitCalculDropReward() {
    if (!IsOnHook())
        co_return;
    // Replaces the local set with the answer instead of adding to it. A null answer is stored too,
    // which `HasAwaitFetchReward` and `GetBossDieDropReward` both allow for.
    waitReward = co_await SendR(IShiKongLieXiServer::GetNowAllReward, dbData->rewardItem->roomGuid);
}

Task<> ShiKongLieXiLogic::OpenUIRefreshReward() {
    if (!IsOnHook())
        co_return;
    // The answer is not kept here, so this call by itself leaves `waitReward` as it was.
    co_await SendR(IShiKongLieXiServer::OpenUIGetNowAllReward, dbData->rewardItem->roomGuid);
}

Task<Ref<RewardSet>> ShiKongLieXiLogic::GetBossDieDropReward() {
    if (!IsOnHook())
        co_return nullptr;
    const Ref<RewardSet> drop = co_await SendR(IShiKongLieXiServer::GetDropReward, dbData->rewardItem->roomGuid);
    // `waitReward` may still be null if `InitCalculDropReward` has not run or got no answer. The
    // drop is added to the running total, while the caller receives just the new part, or null.
    if (!waitReward)
        waitReward = New<RewardSet>();
    if (drop)
        waitReward->AddRewardSet(drop);
    co_return drop;
}

void ShiKongLieXiLogic::GetReward() {
    RunGetReward();
}

Task<> ShiKongLieXiLogic::RunGetReward() {
    if (!IsOnHook())
        co_return;
    const Ref<RewardSet> fetched = co_await SendR(IShiKongLieXiServer::FetchAwaitReward, dbData->rewardItem->roomGuid);
    if (!fetched) {
        MyLog::LogError("ShiKongLieXiLogic GetReward data ==null");
        co_return;
    }
    // The fetched set replaces the old total, so nothing is counted twice. Filling a new set means
    // that later drops are added to this one and not to the answer object. A missing answer has
    // already returned above and leaves the total untouched.
    waitReward = New<RewardSet>();
    waitReward->AddRewardSet(fetched);
}

bool ShiKongLieXiLogic::HasAwaitFetchReward() const {
    return IsOnHook() && waitReward && waitReward->Count() > 0;
}

// Answers from `waitReward` alone while the room window is open. With the window closed that set
// may be out of date, so the time since the last payouts is used as well.
bool ShiKongLieXiLogic::HasAwaitReward() const {
    if (!IsOnHook())
        return false;
    if (shiKongLieXiRoomUIIsOpen)
        return HasAwaitFetchReward();
    if (HasAwaitFetchReward())
        return true;
    const Ref<ShiKongLieXiRewardItem> item = dbData->rewardItem;
    if (!fracture_Table::Find(item->fractureID)) {
        MyLog::LogError("ShiKOngLieXiLogic fracture_ITEM==null,id={0}", item->fractureID);
        return false;
    }
    const Ref<DropRewardTime> times = item->lastDropRewardTime;
    if (!times)
        return false;
    const int now = Now();
    // Both written limits are strict, so they fall due at 1800 and 3600 whole seconds. With
    // `rewardTime` 1000, a `now` of 2799 is not yet due and 2800 is. One due time out of the three
    // is enough.
    return now - times->rewardTime > 1799 || DropDue(times->dropTime, now) || now - times->dropTime2 > 3599;
}

void ShiKongLieXiLogic::ShiKongLieXiHookEnd() {
    HookEndEvent.Raise();
    // Set after the event, so listeners of `HookEndEvent` still see the old value, but before the
    // bubble is refreshed, which picks its text by this flag.
    OnHookOver = true;
    RefreshGuideBubble();
}

Task<> ShiKongLieXiLogic::ShowRewardUI() {
    if (!IsOnHook())
        co_return;
    const Ref<ShiKongLieXiRewardItem> left = co_await SendAsync(IShiKongLieXiServer::FetchLeftReward);
    // Without an answer the seat's end is still to be seen, and the bubble keeps saying so.
    if (!left)
        co_return;
    waitShowReward = left;
    OnHookOver = false;
    RefreshGuideBubble();
}

void ShiKongLieXiLogic::RewardLogic_onAllRewardShowCloseEvent() {
    // Emptying the field while taking it makes the panel open once per fetched item: later close
    // events find null until `ShowRewardUI` stores another.
    const Ref<ShiKongLieXiRewardItem> shown = std::exchange(waitShowReward, nullptr);
    if (shown && shown->allRewardSet)
        OpenRewardPanel(shown);
}

// Takes the item by value so that the coroutine keeps it alive while the window opens; the caller
// does not wait for it. The cleanup below runs even if the view is not the expected panel.
Task<> ShiKongLieXiLogic::OpenRewardPanel(Ref<ShiKongLieXiRewardItem> item) {
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(ShiKongLieXiRewardPanelName);
    if (const auto panel = As<ShiKongLieXiRewardPanel>(view))
        panel->Init(item, item->allRewardSet);
    waitReward = New<RewardSet>();
    const Ref<PlayerRoomData> room = playerRoomData;
    // A negative `pos` means that the player has no slot in this room. The slot is reset before
    // `pos` becomes -1, because `pos` is the index that finds it.
    if (room && room->pos >= 0) {
        if (room->roomData && room->roomData->roomSlotDatas.HasIndex(room->pos))
            if (const Ref<RoomSlotData> slot = room->roomData->roomSlotDatas[room->pos])
                Reset(*slot);
        room->pos = -1;
    }
    EnterOrRefreshRoomEvent.Raise(false, room);
    BroadcastRefresh();
}

void ShiKongLieXiLogic::RefreshGuideBubble() {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    if (!guides)
        return;
    // Does nothing unless `curShowGuideBubbleState` says that this class has put up a bubble, so
    // repeated refreshes are harmless.
    const auto remove = [&] {
        if (curShowGuideBubbleState) {
            guides->RemoveGuideBubble(guide::GuideEnum::BubbleType::ShiKongLieXi);
            curShowGuideBubbleState = false;
        }
    };
    const Ref<system_open::ISystemOpenClinetLogic> systems = systemOpenClinetLogic.Lock();
    if (!systems || !systems->GetOpenState(RiftSystem))
        return remove();
    std::string text;
    // A finished seat takes precedence: its text shows even if the activity is closed or no hours
    // are left. Otherwise the hint needs an open activity, at least one whole hour left and no
    // held seat.
    if (OnHookOver) {
        text = ClientText(HookOverText);
    } else {
        const int left = GetLeftTime();
        if (!ActivityIsOpen() || left < 1 || IsOnHook())
            return remove();
        text = ClientText(HoursLeftText, left);
    }
    // The text is fixed when the bubble is added, so a change of hours, say from 3 to 2, takes the
    // old bubble down first.
    if (curShowGuideBubbleState)
        guides->RemoveGuideBubble(guide::GuideEnum::BubbleType::ShiKongLieXi);
    guides->AddGuideBubble(guide::GuideEnum::BubbleType::ShiKongLieXi, Values::Get().ShiKongLieXiBubble, text,
                           guide::GuideEnum::Direct::Right);
    curShowGuideBubbleState = true;
}

// A non-empty `roomid` reports that the seat in that room has ended; an empty one changes just the
// used time. The time is stored before the event and the bubble refresh, as the bubble computes
// the hours left from it.
void ShiKongLieXiLogic::RefreshUseTime(Guid roomid, int time) {
    if (!roomid.IsEmpty()) {
        const Ref<ShiKongLieXiRewardItem> item = dbData->rewardItem;
        if (item && item->roomGuid == roomid) {
            dbData->rewardItem = nullptr;
            OnHookOver = false;
        } else {
            MyLog::LogError("ShiKongLieXiLogic roomid roomid={0},publicData.rewardItem.roomGuid={1}", roomid,
                            item ? item->roomGuid : Guid());
        }
        preRoomGuid = Guid();
    }
    dbData->alreadyUseTime = time;
    RefreshUseTimeEvent.Raise(time);
    RefreshGuideBubble();
}

void ShiKongLieXiLogic::SyncRewardItem(const Ref<ShiKongLieXiRewardItem>& item) {
    // Swaps the item without raising an event or refreshing the bubble.
    dbData->rewardItem = item;
}

void ShiKongLieXiLogic::SyncToDayPrivilegeTime(int time, int startTime, const Ref<DropRewardTime>& dropTime) {
    if (!dbData)
        return;
    const int old = dbData->toDayPrivilegeTime;
    dbData->toDayPrivilegeTime = time;
    dbData->privilegeStartTime = startTime;
    const Ref<ShiKongLieXiRewardItem> item = dbData->rewardItem;
    if (!item)
        return;
    if (dropTime)
        SetDropTime(*item, dropTime->rewardTime, dropTime->dropTime, dropTime->dropTime2);
    if (old - time >= 1)
        item->remainPrivilegeTime -= old - time;
}

// Starts a new period: the help data is cleared in place and the used time returns to 0, while a
// held seat stays as it is.
void ShiKongLieXiLogic::OnRefreshData() {
    if (dbData->helpData)
        Clear(*dbData->helpData);
    else
        MyLog::LogError("ShiKongLieXILogic PeriodStart==null");
    dbData->alreadyUseTime = 0;
    RefreshUseTimeEvent.Raise(0);
    RefreshGuideBubble();
}

Task<std::string> ShiKongLieXiLogic::GetOfflineDesc() {
    co_return co_await GetOfflineDescByItem(dbData->rewardItem);
}

Task<std::string> ShiKongLieXiLogic::GetOfflineDescByItem(Ref<ShiKongLieXiRewardItem> item) {
    // A seat that is running, or ends in this very second, has no reason to tell: with `endTime`
    // 500 the text is empty at 500 and is chosen from 501 on.
    if (IsEmpty(item) || item->endTime >= Now())
        co_return std::string();
    switch (item->offlineType) {
    case EOfflineType::None:
        co_return ClientText(UnknownEndText);
    case EOfflineType::Attack: {
        // The seat stores just the attacker's id, so the name has to be fetched, which is why this
        // method is a task. Without player info the text stays empty.
        const PlayerInfoState attacker = co_await GetPlayerInfo(item->acttkPly);
        co_return attacker.info ? ClientText(AttackedText, attacker.info->name) : std::string();
    }
    case EOfflineType::NoTime:
        co_return ClientText(TimeUpText);
    default:
        co_return std::string();
    }
}

} // namespace game::rift
