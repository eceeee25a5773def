/*
 * Finds the player's way into the rift, from the login lookups to an open room. OnStart gathers
 * the other logics weakly and recalls the room of a held seat in preRoomGuid. Enter then asks the
 * centre for a map's group, and on request goes on to EnterRoom with that guid; when no room is
 * entered, the map screen opens instead. For a locked map or a closed period, ClientEnterGroup
 * builds a group from the table row. The steps share curMapID, preRoomGuid, playerRoomData and the
 * first-entry flags in dbData, so their order matters across each co_await.
 */
#include "modes/rift/ShiKongLieXiLogic.h"

#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/drop/api/IDropLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/calendar/ResTimerMgr.h"
#include "framework/time/TimeMgr.h"
#include "modes/rift/ShiKongLieXiEnum.h"
#include "modes/rift/Tables.h"
#include "modes/rift/Values.h"
#include "modes/rift/api/RiftRules.h"
#include "modes/rift/api/Windows.h"
#include "records/common/PointType.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/guide/api/GuideManager.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

namespace game::rift {
namespace {

constexpr int EnterGroupFailedMsg = ShiKongLieXiEnum::EnterGroupFailed;
constexpr int EnterRoomFailedMsg = ShiKongLieXiEnum::EnterRoomFailed;
constexpr int EndingActivityMsg = 410;
constexpr int EndingText1 = 613;
constexpr int EndingText2 = 614;

} // namespace

bool IsEmpty(const Ref<ShiKongLieXiRewardItem>& item) {
    return !item || item->roomGuid.IsEmpty();
}

void SetDropTime(ShiKongLieXiRewardItem& item, int rewardTime, int dropTime, int dropTime2) {
    if (!item.lastDropRewardTime)
        item.lastDropRewardTime = New<DropRewardTime>();
    item.lastDropRewardTime->rewardTime = rewardTime;
    item.lastDropRewardTime->dropTime = dropTime;
    item.lastDropRewardTime->dropTime2 = dropTime2;
}

// Adds to the stored times where SetDropTime replaces them: 10, 4, 2 stored and 5, 1, 0 passed
// give 15, 5, 2. Without a record, one is created first and the sum starts from its initial
// values.
void AddDropTime(ShiKongLieXiRewardItem& item, int rewardTime, int dropTime, int dropTime2) {
    if (!item.lastDropRewardTime)
        item.lastDropRewardTime = New<DropRewardTime>();
    item.lastDropRewardTime->rewardTime += rewardTime;
    item.lastDropRewardTime->dropTime += dropTime;
    item.lastDropRewardTime->dropTime2 += dropTime2;
}

void Reset(RoomSlotData& slot) {
    slot.playerInfo = nullptr;
    slot.hero = nullptr;
    slot.maxBattleValue = 0;
    slot.teamBattleValue = 0;
}

void Clear(HelpData& help) {
    help.invitePlyList.Clear();
    help.helpMePly = ObjectNetGuid::empty();
    help.helpCount = 0;
}

// The last moment is excluded: with an InviteLoseTime of 60, a call made at 1000 holds through
// 1059 and has lapsed at 1060.
bool HasValid(const InviteData& invite) {
    return TimeMgr::singleton()->totalSecond() < invite.inviteTime + Values::Get().InviteLoseTime;
}

// Puts the rewards into a set of their own for the screen, so a later change of rewardSet does not
// swap what is shown. The new openUIAfterRewardSet starts empty and becomes the base of the next
// rewardSet in FetchReward.
void OpenUI(DropRewardTimeResult& result) {
    result.openUIRewardSet = New<RewardSet>();
    if (result.rewardSet)
        result.openUIRewardSet->AddRewardSet(result.rewardSet);
    result.openUIAfterRewardSet = New<RewardSet>();
}

// Starts rewardSet again from what openUIAfterRewardSet holds. That set is not emptied here;
// OpenUI replaces it, so an OpenUI belongs between two calls or the same rewards are added again.
void FetchReward(DropRewardTimeResult& result) {
    result.openUIRewardSet = nullptr;
    result.rewardSet = New<RewardSet>();
    if (result.openUIAfterRewardSet)
        result.rewardSet->AddRewardSet(result.openUIAfterRewardSet);
}

void ShiKongLieXiPublicLogic::OnStart() {
    PlayerLogicPublic::OnStart();
    const auto drops = FindPlayerLogic<drop::IDropLogic>();
    // A missing drop logic is logged and the start goes on, so whoever uses dropLogic has to check
    // what Lock returns.
    if (!drops)
        MyLog::LogError("ShiKongLieXiPublicLogic-Start-dropLogic is null");
    dropLogic = drops;
}

ShiKongLieXiLogic::ShiKongLieXiLogic() = default;

void ShiKongLieXiLogic::BindPushes(PushTable& pushes) {
    pushes.On<&ShiKongLieXiLogic::ShiKongLieXiHookEnd>(IShiKongLieXiClient::ShiKongLieXiHookEnd);
    pushes.On<&ShiKongLieXiLogic::BeInviteHelp>(IShiKongLieXiClient::BeInviteHelp);
    pushes.On<&ShiKongLieXiLogic::RefreshUseTime>(IShiKongLieXiClient::RefreshUseTime);
    pushes.On<&ShiKongLieXiLogic::BeAgreeInvite>(IShiKongLieXiClient::BeAgreeInvite);
    pushes.On<&ShiKongLieXiLogic::PeriodEnd>(IShiKongLieXiClient::PeriodEnd);
    pushes.On<&ShiKongLieXiLogic::PeriodStart>(IShiKongLieXiClient::PeriodStart);
    pushes.On<&ShiKongLieXiLogic::SyncRewardItem>(IShiKongLieXiClient::SyncRewardItem);
    pushes.On<&ShiKongLieXiLogic::SyncToDayPrivilegeTime>(IShiKongLieXiClient::SyncToDayPrivilegeTime);
    // OnRefreshData is overloaded, as the header also brings in the base class's version; the cast
    // picks the one without arguments.
    pushes.On<static_cast<void (ShiKongLieXiLogic::*)()>(&ShiKongLieXiLogic::OnRefreshData)>(
        IShiKongLieXiClient::OnRefreshData);
}

void ShiKongLieXiLogic::Awake() {
    ShiKongLieXiPublicLogic::Awake();
    const auto systems = FindPlayerLogic<system_open::ISystemOpenClinetLogic>();
    if (!systems)
        MyLog::LogError("ShiKongLieXiLogic-Start-systemOpenClinetLogic is null");
    // CanEnterMaxMapID and RunEnter ask this logic whether a map's menu condition is open. When it
    // cannot be locked, they pass false as the open state.
    systemOpenClinetLogic = systems;
}

void ShiKongLieXiLogic::Load() {
    ShiKongLieXiPublicLogic::Load();
    // The callback is registered, not its result, so the waiting reward is looked up afresh
    // whenever the red point asks.
    RedPointManager::RegisterRedData(PointType::ShiKongLieXiReward, this, [this] { return HasAwaitReward() ? 1 : 0; });
}

// Finds another of the player's logics and returns it weakly, so keeping it does not prolong its
// life. A miss is logged and yields an empty reference, which callers notice when Lock returns
// null.
template <class T>
static Weak<T> LookUp(ShiKongLieXiLogic& logic, const char* missing) {
    const Ref<T> found = logic.FindPlayerLogic<T>();
    if (!found)
        MyLog::LogError(missing);
    return found;
}

void ShiKongLieXiLogic::OnStart() {
    ShiKongLieXiPublicLogic::OnStart();
    teamLogic = LookUp<team::ITeamLogic>(*this, "ShiKongLieXiLogic-Start-teamLogic is null");
    battleClientLogic = LookUp<replay::IBattleClientLogic>(*this, "ShiKongLieXiLogic-Start-battleClientLogic is null");
    moneyLogic = LookUp<money::IMoneyLogic>(*this, "ShiKongLieXiLogic-Start-moneyLogic is null");
    rewardLogic = LookUp<reward::IRewardLogic>(*this, "ShiKongLieXiLogic-Start-rewardLogic is null");
    if (const Ref<reward::IRewardLogic> rewards = rewardLogic.Lock())
        rewards->onAllRewardShowCloseEvent.Add<&ShiKongLieXiLogic::RewardLogic_onAllRewardShowCloseEvent>(this);
    friendLogic = LookUp<friends::IFriendLogic>(*this, "ShiKongLieXiLogic-Start-friendLogic is null");
    unionClientLogic = LookUp<guild::IUnionClientLogic>(*this, "ShiKongLieXiLogic-Start-unionClientLogic is null");
    privilegeClientLogic =
        LookUp<privilege::IPrivilegeClientLogic>(*this, "ShiKongLieXiLogic-Start-privilegeClientLogic is null");
    // A seat held from before the login names the room to return to: RunEnter sends this guid to
    // the centre and enters it when asked to go straight into a room.
    if (!IsEmpty(dbData->rewardItem))
        preRoomGuid = dbData->rewardItem->roomGuid;
    RefreshGuideBubble();
    // Has to come before RegistPlayerUserMenuAction, which locks playerUserLogic and registers
    // nothing when it is empty.
    playerUserLogic = LookUp<profile::IPlayerUserLogic>(*this, "ShiKongLieXiLogic-Start-playerUserLogic is null");
    RegistPlayerUserMenuAction();
}

void ShiKongLieXiLogic::OnDestroy() {
    // The timers' and the rewards' listeners go with this logic.
    ShiKongLieXiPublicLogic::OnDestroy();
}

bool ShiKongLieXiLogic::ActivityIsOpen() const {
    const Ref<ResTimerMgr> timers = ResTimerMgr::singleton();
    return timers && timers->IsTimerRunning(Values::Get().ShiKongLieXiPeriodID);
}

// The field has three meanings: -1 is not worked out yet, 0 is no open map, and a positive value
// is the map id. Once worked out, the number is returned as it is until the field is set back to
// -1.
int ShiKongLieXiLogic::CanEnterMaxMapID() {
    if (canEnterMaxMapID != -1)
        return canEnterMaxMapID;
    canEnterMaxMapID = 0;
    const Ref<system_open::ISystemOpenClinetLogic> systems = systemOpenClinetLogic.Lock();
    // The walk stops at the first closed map but steps over an id without a row. With 1, 2 and 4
    // open and 3 closed the result is 2; with 1 and 3 open and no row for 2 it is 3.
    for (int id = 1; id <= MapCount(); ++id) {
        const Ref<Map_ITEM> row = Map_Table::Find(id);
        if (!row)
            continue;
        if (!MapOpen(row->menuCondition, systems && systems->GetOpenState(row->menuCondition)))
            break;
        canEnterMaxMapID = id;
    }
    return canEnterMaxMapID;
}

void ShiKongLieXiLogic::TriggerGuide() {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    if (guides && guides->GetGuideStatus(Values::Get().ShiKongLieXiGuide) == guide::GuideEnum::Status::Doing &&
        guides->GetTrigger())
        guides->DoTrigger(guide::GuideEnum::TriggerType::RiftFirstTime, {-1});
}

std::string ShiKongLieXiLogic::EndingText() {
    return ClientText(EndingText1) + ClientText(EndingText2);
}

void ShiKongLieXiLogic::BroadcastRefresh() {
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->BoradCast(refreshRewardEvent);
}

void ShiKongLieXiLogic::EnterShiKongLieXi(Action<> a) {
    if (!enterSuccAction)
        enterSuccAction = std::move(a);
    // Map 0 is a filler, since bFirst makes RunEnter choose the map itself. The third argument
    // asks for the room in preRoomGuid straight away.
    Enter(true, 0, true, false);
}

Task<> ShiKongLieXiLogic::Enter(bool bFirst, int mapid, bool bAutoEnterRoom, bool bPlayOccupyEff) {
    return RunEnter(bFirst, mapid, bAutoEnterRoom, bPlayOccupyEff);
}

// Runs in three stages: choose and check the map, take over what the centre answers about the held
// seat and the first entry, then act on the group's state. Each early return leaves curMapID as it
// was, except through ClientEnterGroup, which sets it.
Task<> ShiKongLieXiLogic::RunEnter(bool bFirst, int mapid, bool bAutoEnterRoom, bool bPlayOccupyEff) {
    if (bFirst) {
        mapid = CanEnterMaxMapID();
        // With no map open the first one is still chosen, so the player gets to see it through
        // ClientEnterGroup instead of an error about map 0.
        if (mapid < 1)
            mapid = 1;
    }
    const Ref<Map_ITEM> cfg = Map_Table::Find(mapid);
    if (!cfg) {
        MyLog::LogError("时空裂隙没有这个mapid:{0}", curMapID);
        co_return;
    }
    const Ref<system_open::ISystemOpenClinetLogic> systems = systemOpenClinetLogic.Lock();
    // A locked map is answered from its table row without a request to the centre.
    if (!MapOpen(cfg->menuCondition, systems && systems->GetOpenState(cfg->menuCondition))) {
        ClientEnterGroup(bFirst, mapid, cfg);
        co_return;
    }
    const Ref<AllRoomDataResult> answer =
        co_await ToApp(dbData->ShiKongLieXiCenterServer_ID)
            .SendAsync(IShiKongLieXiCenterPlayer::EnterGroup, mapid, preRoomGuid, dbData->IsFirstEnterShiKongLieXi);
    if (!answer) {
        MyLog::LogError("进入mapid:{0}时空裂隙失败", curMapID);
        co_return;
    }
    // An answer without the group still moves the held seat's room and lowers the first-entry flag.
    if (answer->isFirstEnterShiKongLieXi)
        TriggerGuide();
    // Done before the switch because EnterRoom below uses preRoomGuid; with the old guid the
    // player would be sent to the room the seat was in before.
    if (!IsEmpty(dbData->rewardItem)) {
        dbData->rewardItem->roomGuid = answer->newRoomId;
        preRoomGuid = answer->newRoomId;
    }
    // The flag can only fall here: once it is false, no answer raises it again.
    if (dbData->IsFirstEnterShiKongLieXi)
        dbData->IsFirstEnterShiKongLieXi = answer->isFirstEnterShiKongLieXi;
    if (!answer->roomData) {
        MyLog::LogError("进入mapid:{0}时空裂隙失败", curMapID);
        co_return;
    }
    const Ref<AllRoomData> roomData = answer->roomData;
    switch (roomData->state) {
    case eShiKongLieXiResult::Success: {
        // The current map moves only after the centre accepts, since later requests such as
        // EnterSimpleRoom and Challenge send CurMapID.
        curMapID = mapid;
        allMapData.Set(mapid, roomData);
        bool entered = false;
        // An empty preRoomGuid needs no check here: ReqRoomData returns null for it, EnterRoom
        // returns false, and the map screen opens below.
        if (bAutoEnterRoom)
            entered = co_await EnterRoom(preRoomGuid, bPlayOccupyEff);
        if (!entered) {
            // The window is awaited before the event, so listeners set up while it opens do not
            // miss the group.
            co_await UIMgr::singleton()->OpenAsync(ShiKongLieXiName);
            EnterGroupSuccEvent.Raise(roomData);
        }
        if (bFirst && enterSuccAction)
            enterSuccAction();
        break;
    }
    // The centre may report a closed period for a map that is unlocked. The room kept from before
    // is marked closed too, and the group comes from the table row.
    case eShiKongLieXiResult::UnopenedActivity:
        if (playerRoomData)
            playerRoomData->state = eShiKongLieXiResult::UnopenedActivity;
        ClientEnterGroup(bFirst, mapid, cfg);
        break;
    default:
        ShowTip(EnterGroupFailedMsg);
        break;
    }
}

// Makes one room for each unit of a portal's Number: two PvP portals numbered 2 and 3 give five
// rooms in the group, and a sample portal numbered 4 gives four low rooms. The result goes out
// with the event and is not stored in allMapData.
void ShiKongLieXiLogic::ClientEnterGroup(bool bFirst, int mapid, const Ref<Map_ITEM>& cfg) {
    const auto all = New<AllRoomData>();
    all->group = New<RoomGroupData>();
    const auto room = [](int kind, bool pvp) {
        const auto simple = New<RoomSimpleData>();
        simple->res_id = kind;
        simple->isPVP = pvp;
        return simple;
    };
    for (const PortalInfo& portal : cfg->PvPPortalInfos)
        for (int i = 0; i < portal.Number; ++i)
            all->group->rooms.Add(room(portal.Portal, true));
    for (int i = 0; i < cfg->SamplePortalInfo.Number; ++i)
        all->lowRooms.Add(room(cfg->SamplePortalInfo.Portal, false));
    curMapID = mapid;
    if (bFirst) {
        UIMgr::singleton()->OpenAsync(ShiKongLieXiName);
        if (enterSuccAction)
            enterSuccAction();
    }
    EnterGroupSuccEvent.Raise(all);
}

// A position of -1 in an answer means none was given, and seats count from 1. With a held seat at
// 3, -1 becomes 3, while an answered 2 stays 2.
void ShiKongLieXiLogic::RestoreOwnPos(const Ref<PlayerRoomData>& room) const {
    const Ref<ShiKongLieXiRewardItem> item = dbData->rewardItem;
    if (room->pos == -1 && !IsEmpty(item) && item->pos >= 1)
        room->pos = item->pos;
}

// Returns null both for an empty guid, without sending anything, and for a missing answer. It does
// not touch playerRoomData; the callers store the result. The first-entry flag follows the answer
// only on success, so a refused entry does not use it up.
Task<Ref<PlayerRoomData>> ShiKongLieXiLogic::ReqRoomData(Guid roomGuid) {
    if (roomGuid.IsEmpty())
        co_return nullptr;
    const Ref<PlayerRoomData> answer =
        co_await ToApp(dbData->ShiKongLieXiCenterServer_ID)
            .SendAsync(IShiKongLieXiCenterPlayer::EnterRoom, roomGuid, dbData->IsFirstEnterRoom);
    if (!answer)
        co_return nullptr;
    if (answer->state == eShiKongLieXiResult::Success && dbData->IsFirstEnterRoom)
        dbData->IsFirstEnterRoom = answer->isFirstEnterRoom;
    co_return answer;
}

Task<> ShiKongLieXiLogic::ShowEnteredRoom(Ref<PlayerRoomData> room, bool bPlayOccupyEff) {
    RestoreOwnPos(room);
    if (room->isFirstEnterRoom)
        TriggerGuide();
    const auto data = New<ShiKongLieXiRoomWindowData>();
    data->playerRoomData = room;
    data->bPlayOccupyEff = bPlayOccupyEff;
    co_await UIMgr::singleton()->OpenAsync(ShiKongLieXiRoomName, data);
    // Without a held seat this clears the guid, so looking into a room does not make it the one
    // entered automatically next time.
    preRoomGuid = dbData->rewardItem ? dbData->rewardItem->roomGuid : Guid();
}

Task<bool> ShiKongLieXiLogic::EnterRoom(Guid roomGuid, bool bPlayOccupyEff) {
    playerRoomData = co_await ReqRoomData(roomGuid);
    // The local reference keeps this answer alive and unchanged in identity across the awaits
    // below, during which another request may replace playerRoomData. A refused answer is stored
    // as well, so readers have to check its state.
    const Ref<PlayerRoomData> room = playerRoomData;
    if (!room)
        co_return false;
    switch (room->state) {
    case eShiKongLieXiResult::Success:
        co_await ShowEnteredRoom(room, bPlayOccupyEff);
        co_return true;
    case eShiKongLieXiResult::EndingActivity:
        ShowTip(EndingActivityMsg, EndingText());
        co_return false;
    case eShiKongLieXiResult::Failed:
        ShowTip(EnterRoomFailedMsg);
        co_return false;
    default:
        co_return false;
    }
}

// Enters a low room, named to the centre by map, sign and room id. It does not pass through
// ReqRoomData, so it lowers the first-entry flag itself, and an empty room id is sent as it is.
Task<bool> ShiKongLieXiLogic::EnterSimpleRoom(int simpleRoomSign, Guid roomid) {
    playerRoomData = co_await ToApp(dbData->ShiKongLieXiCenterServer_ID)
                         .SendAsync(IShiKongLieXiCenterPlayer::EnterSimpleRoom, CurMapID(), simpleRoomSign, roomid,
                                    dbData->IsFirstEnterRoom);
    const Ref<PlayerRoomData> room = playerRoomData;
    if (!room)
        co_return false;
    switch (room->state) {
    case eShiKongLieXiResult::Success:
        if (dbData->IsFirstEnterRoom)
            dbData->IsFirstEnterRoom = room->isFirstEnterRoom;
        co_await ShowEnteredRoom(room, false);
        co_return true;
    case eShiKongLieXiResult::EndingActivity:
        ShowTip(EndingText());
        co_return false;
    case eShiKongLieXiResult::Failed:
        ShowTip(EnterRoomFailedMsg);
        co_return false;
    default:
        co_return false;
    }
}

// Updates a room already on screen: no window is opened and no tip shown. On failure the event is
// left out, although playerRoomData already holds the new answer or null.
Task<> ShiKongLieXiLogic::RefreshRoom(Guid roomGuid) {
    playerRoomData = co_await ReqRoomData(roomGuid);
    const Ref<PlayerRoomData> room = playerRoomData;
    if (!room || room->state != eShiKongLieXiResult::Success)
        co_return;
    RestoreOwnPos(room);
    EnterOrRefreshRoomEvent.Raise(false, room);
}

Task<> ShiKongLieXiLogic::ExitRoom() {
    // The group is fetched and the map screen opened before the room window closes. Automatic
    // entry must stay off here, or the player would be led back into the held seat's room.
    co_await Enter(false, CurMapID(), false, false);
    UIMgr::singleton()->Close(ShiKongLieXiRoomName);
}

// Only tells the listeners; the map, the room and the held seat stay as they are until a request
// or another push changes them.
void ShiKongLieXiLogic::PeriodStart() {
    ActivityStateChangedEvent.Raise(true);
}

void ShiKongLieXiLogic::PeriodEnd() {
    ActivityStateChangedEvent.Raise(false);
}

} // namespace game::rift
