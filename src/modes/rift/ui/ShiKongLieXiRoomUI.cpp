/*
 * Runs the room window: it hands each concern to a part object and keeps the room's state, such as
 * its table rows, its times and whether the player holds a seat. CreateParts comes before Init,
 * which subscribes to the logic's events and fills the window. Room data, at opening or from a
 * refresh event, passes through InitRoom: InitRoomInfo builds the seats once, and RefreshRoomInfo
 * redraws what changes. Close picks the way out by how the window ends and where the player came
 * from.
 */
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"

#include "battle/replay/api/ClientBridgeDelegate.h"
#include "battle/team/api/ITeamLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/scene/Camera.h"
#include "framework/time/TimeMgr.h"
#include "modes/main_line/api/Windows.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Tables.h"
#include "modes/rift/api/IShiKongLieXiClientLogic.h"
#include "modes/rift/api/Windows.h"
#include "modes/rift/idle/SKLXFightManager.h"
#include "modes/rift/ui/SeatWidgets.h"
#include "modes/rift/ui/room/RoomFightShow.h"
#include "modes/rift/ui/room/RoomFlyingRewards.h"
#include "modes/rift/ui/room/RoomHelper.h"
#include "modes/rift/ui/room/RoomHourlyRewards.h"
#include "modes/rift/ui/room/RoomRewardPanel.h"
#include "modes/rift/ui/room/RoomSeats.h"
#include "modes/rift/ui/room/RoomTimeBar.h"
#include "modes/rift/ui/room/RoomTimeCard.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/buttons/SoundAudio.h"
#include "ui/windows/UIMgr.h"

namespace game::rift {

using room::Held;
using room::Now;

void ShiKongLieXiRoomUI::Describe(Class<ShiKongLieXiRoomUI>& c) {
    c.Base<View>();
    c.Field<&ShiKongLieXiRoomUI::bgImg>();
    c.Field<&ShiKongLieXiRoomUI::cover>();
    c.Field<&ShiKongLieXiRoomUI::headContent>();
    c.Field<&ShiKongLieXiRoomUI::playerNameRoot>();
    c.Field<&ShiKongLieXiRoomUI::camera3D>();
    c.Field<&ShiKongLieXiRoomUI::TimeInfoObj>();
    c.Field<&ShiKongLieXiRoomUI::TimeSlider>();
    c.Field<&ShiKongLieXiRoomUI::TimeSlideText>();
    c.Field<&ShiKongLieXiRoomUI::TimeNormalImg>();
    c.Field<&ShiKongLieXiRoomUI::TimeSafeImg>();
    c.Field<&ShiKongLieXiRoomUI::TimeSafeAudio>();
    c.Field<&ShiKongLieXiRoomUI::CanUseTimeText>();
    c.Field<&ShiKongLieXiRoomUI::moneyCountTxt>();
    c.Field<&ShiKongLieXiRoomUI::moneyRoot>();
    c.Field<&ShiKongLieXiRoomUI::smallPos>();
    c.Field<&ShiKongLieXiRoomUI::middlePos>();
    c.Field<&ShiKongLieXiRoomUI::bigPos>();
    c.Field<&ShiKongLieXiRoomUI::samplePos>();
    c.Field<&ShiKongLieXiRoomUI::MonsterPos>();
    c.Field<&ShiKongLieXiRoomUI::allDiKuais>();
    c.Field<&ShiKongLieXiRoomUI::smallDiKuais>();
    c.Field<&ShiKongLieXiRoomUI::middleDiKuais>();
    c.Field<&ShiKongLieXiRoomUI::bigDiKuais>();
    c.Field<&ShiKongLieXiRoomUI::sampleDiKuais>();
    c.Field<&ShiKongLieXiRoomUI::flyBeginTrans>();
    c.Field<&ShiKongLieXiRoomUI::flyEndTrans>();
    c.Field<&ShiKongLieXiRoomUI::flyRewardTime>();
    c.Field<&ShiKongLieXiRoomUI::rewardPanel>();
    c.Field<&ShiKongLieXiRoomUI::rewardContent>();
    c.Field<&ShiKongLieXiRoomUI::getRewardBtn>();
    c.Field<&ShiKongLieXiRoomUI::helpBtn>();
    c.Field<&ShiKongLieXiRoomUI::fightRoot>();
    c.Field<&ShiKongLieXiRoomUI::doorTrans>();
    c.Field<&ShiKongLieXiRoomUI::showRewardIconRoots>();
    c.Field<&ShiKongLieXiRoomUI::showRewardTexts>();
    c.Field<&ShiKongLieXiRoomUI::privilegeTexts>();
    c.Field<&ShiKongLieXiRoomUI::helperGo>();
    c.Field<&ShiKongLieXiRoomUI::helperRoot>();
    c.Field<&ShiKongLieXiRoomUI::fightCamera>();
    c.Field<&ShiKongLieXiRoomUI::robotDebug>();
    c.Method<&ShiKongLieXiRoomUI::UseTimeCard>();
    c.Method<&ShiKongLieXiRoomUI::OnClickOpenRewardPanelBtn>();
    c.Method<&ShiKongLieXiRoomUI::CloseReward>();
    c.Method<&ShiKongLieXiRoomUI::OnClickFetchRewardBtn>();
    c.Method<&ShiKongLieXiRoomUI::OnClickInviteHelpBtn>();
    c.Method<&ShiKongLieXiRoomUI::Close>();
}

ShiKongLieXiRoomUI::ShiKongLieXiRoomUI() = default;

void ShiKongLieXiRoomUI::CreateImp() {
    CreateParts();
    Init();
}

// The argument is not read: Init takes the window's data through Data instead, so both ways of
// creation do the same.
void ShiKongLieXiRoomUI::CreateImp(const Value&) {
    CreateParts();
    Init();
}

// All parts are made before Init subscribes, because most event handlers call them without a null
// check.
void ShiKongLieXiRoomUI::CreateParts() {
    seats = New<RoomSeats>(this);
    show = New<RoomFightShow>(this);
    timeBar = New<RoomTimeBar>(this);
    hourly = New<RoomHourlyRewards>(this);
    timeCard = New<RoomTimeCard>(this);
    rewards = New<RoomRewardPanel>(this);
    flying = New<RoomFlyingRewards>(this);
    helper = New<RoomHelper>(this);
}

// Subscribes before the first wait, so that an event raised during it is not missed. After the
// waits hasDestroy is asked, since the window can go away meanwhile and its parts must not be
// touched then.
Task<> ShiKongLieXiRoomUI::Init() {
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    // Stays set until DestroyImp clears it.
    logic->shiKongLieXiRoomUIIsOpen = true;
    logic->EnterOrRefreshRoomEvent.Add<&ShiKongLieXiRoomUI::EnterOrRefreshRoom>(this);
    logic->ChallengeResultEvent.Add<&ShiKongLieXiRoomUI::ChallengeResult>(this);
    logic->UseTimeCardEvent.Add<&ShiKongLieXiRoomUI::UseTimeCardNotify>(this);
    logic->RefreshUseTimeEvent.Add<&ShiKongLieXiRoomUI::RefreshUseTime>(this);
    logic->HookEndEvent.Add<&ShiKongLieXiRoomUI::HookEnd>(this);
    logic->OnBeAgreeHelpEvent.Add<&ShiKongLieXiRoomUI::OnBeAgreeHelpSuccess>(this);
    const Ref<ShiKongLieXiRoomWindowData> data = Data<ShiKongLieXiRoomWindowData>();
    co_await logic->InitCalculDropReward();
    if (hasDestroy())
        co_return;
    // Without window data nothing is drawn yet; the room then appears with the first
    // EnterOrRefreshRoomEvent that carries one.
    if (data) {
        bPlayOccupyEff = data->bPlayOccupyEff;
        if (data->playerRoomData)
            InitRoom(data->playerRoomData);
    }
    // A hold that ran out before the room opened shows its rewards first, and the steps below wait
    // for that call. Held() is read only after IsOnHook has confirmed a hold.
    if (logic->IsOnHook() && Held()->endTime < Now())
        co_await logic->ShowRewardUI();
    if (hasDestroy())
        co_return;
    EnableHelpBtn();
    OnBeAgreeHelpSuccess();
    show->OpenDoor();
    timeCard->ShowIcon();
}

// The order matters: RefreshRoomInfo stops early while InitRoomInfo has not found the fracture
// row.
void ShiKongLieXiRoomUI::InitRoom(const Ref<PlayerRoomData>& playerRoomData) {
    InitRoomInfo(playerRoomData);
    RefreshRoomInfo(playerRoomData);
}

void ShiKongLieXiRoomUI::InitRoomInfo(const Ref<PlayerRoomData>& room) {
    // A filled heroIDs doubles as the mark that the room is built, so later refreshes leave here
    // and the seats are built once for the window.
    if (!heroIDs.IsEmpty())
        return;
    if (!room || !room->roomData || !room->roomData->simpleData) {
        MyLog::LogError("时空裂隙 InitStage data is null");
        return;
    }
    // The rows are looked up only while missing; an attempt that failed halfway leaves heroIDs
    // empty and can be repeated by the next refresh.
    if (!fractureCfg)
        fractureCfg = fracture_Table::Find(room->roomData->simpleData->res_id);
    if (!fractureCfg)
        return;
    if (!map_item)
        map_item = Map_Table::Find(fractureCfg->MapID);
    if (!map_item)
        return;
    RefreshPrivilege();
    if (bgImg) {
        LoadImage(bgImg, map_item->sceneBg, Vector2{});
        // The background node is shown only if it has a sprite after the loading call.
        bgImg->node()->SetActive(static_cast<bool>(bgImg->sprite()));
    }
    // One entry for each seat, -1 as the placeholder: a Seat of 5 gives five times -1. This also
    // closes the guard at the top.
    for (int i = 0; i < fractureCfg->Seat; ++i)
        heroIDs.Add(-1);
    seats->Build(room);
}

void ShiKongLieXiRoomUI::RefreshRoomInfo(const Ref<PlayerRoomData>& room) {
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    // Time and money are refreshed before the test below, so they are current even when no room
    // came.
    RefreshUseTime(0);
    RefreshMoney();
    if (!room || !fractureCfg)
        return;
    SafeTime = room->safeTime;
    EndTime = room->endTime;
    isSuccess = logic->IsOnHook();
    // Only the holder sees a passed protection rounded; one that still lasts keeps its exact end.
    if (isSuccess && SafeTime < Now())
        SafeTime = RoomTimeBar::RoundedSafeTime(SafeTime);
    show->ChooseLayout();

    // The player's own seat is put together from the hold kept by the logic, not from the room's
    // slot list, and goes to the show and the seats beside that list. An index of -1 with a null
    // slot says that he holds none.
    int ownIndex = -1;
    Ref<RoomSlotData> own;
    const Ref<ShiKongLieXiRewardItem> held = Held();
    if (isSuccess && !IsEmpty(held)) {
        ownIndex = held->pos;
        own = New<RoomSlotData>();
        own->hero = held->heroBattleData;
        own->playerInfo = Player::Me()->baseInfo();
        // If the team logic or the rift's team is missing, the battle value keeps the slot's
        // default.
        if (const Ref<team::ITeamLogic> teams = logic->teamLogic.Lock())
            if (const Ref<team::ITeam> team = teams->GetTeam(team::TeamMapType::ShiKongLieXi))
                own->teamBattleValue = team->TeamBattleValue();
    }

    // A hiding still pending from an earlier refresh is cancelled before a new one is set; left
    // alone, it could take the bonuses away at the old time.
    CancelPrivilegeEventHandle();
    if (isSuccess && logic->HavePrivilege() && held)
        hourly->HideBonusesAfter(held->remainPrivilegeTime);

    const List<Ref<RoomSlotData>> slots = room->roomData ? room->roomData->roomSlotDatas : List<Ref<RoomSlotData>>();
    show->PickHeroes(slots, ownIndex, own);
    seats->Refresh(room, ownIndex, own);
    // The effect plays once: the flag is cleared, so that the next plain refresh does not repeat
    // it.
    if (bPlayOccupyEff) {
        seats->PlayTakenEffects(slots);
        bPlayOccupyEff = false;
    }
    InitOfRefreshScene();
}

void ShiKongLieXiRoomUI::EnterOrRefreshRoom(bool playOccupyEff, const Ref<PlayerRoomData>& room) {
    // Set before InitRoom, because RefreshRoomInfo reads and clears the flag within that call.
    bPlayOccupyEff = playOccupyEff;
    InitRoom(room);
}

void ShiKongLieXiRoomUI::ChallengeResult(const Ref<rift::ChallengeResult>& result) {
    if (result)
        MessageShiKongLieXiResult(static_cast<int>(result->state));
}

// Every state but EndingActivity only shows its message. An ending rift also puts the player out
// of the room.
void ShiKongLieXiRoomUI::MessageShiKongLieXiResult(int state) {
    if (state != static_cast<int>(eShiKongLieXiResult::EndingActivity)) {
        ShiKongLieXiLogic::ShowChallengeState(static_cast<eShiKongLieXiResult>(state));
        return;
    }
    ShowTip(room::EndingText());
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    // Marked before ExitRoom, so that whatever reads the kept room data from then on finds the
    // rift unopened.
    if (logic->playerRoomData)
        logic->playerRoomData->state = eShiKongLieXiResult::UnopenedActivity;
    logic->ExitRoom();
}

void ShiKongLieXiRoomUI::UseTimeCardNotify(const Ref<UseTimeCardResult>& result) {
    timeCard->OnUsed(result);
}

// The event's number is not used; the time bar works the hours out anew. RefreshUseTimeSubTime is
// the variant that passes its number on.
void ShiKongLieXiRoomUI::RefreshUseTime(int) {
    timeBar->ShowHoursLeft();
}

void ShiKongLieXiRoomUI::RefreshUseTimeSubTime(int subTime) {
    timeBar->ShowHoursLeft(subTime);
}

void ShiKongLieXiRoomUI::RefreshMoney() {
    timeCard->ShowCount();
}

void ShiKongLieXiRoomUI::RefreshPrivilege() {
    hourly->Refresh();
}

void ShiKongLieXiRoomUI::HidePrivilegeObj() {
    hourly->HideBonuses();
}

// Checks the part because DestroyImp also comes here, possibly for a window whose parts were never
// made.
void ShiKongLieXiRoomUI::CancelPrivilegeEventHandle() {
    if (hourly)
        hourly->CancelHiding();
}

void ShiKongLieXiRoomUI::UpdateView(const FrameTimer&) {
    // Runs each frame, and like the cover below it copes with parts that do not exist yet.
    UpdateTimeUI();
    // The room hides what lies under it from its first frame: its cover until the show's field is drawn there.
    if (cover && show)
        cover->SetActive(!show->DrawsTheField());
}

void ShiKongLieXiRoomUI::UpdateTimeUI() {
    if (timeBar)
        timeBar->Update();
}

void ShiKongLieXiRoomUI::InitOfRefreshScene() {
    // The show starts through a routine one frame later, not within the refresh that asked for it.
    StartRoutine(show->StartNextFrame());
}

Task<> ShiKongLieXiRoomUI::LoadShiKongLieXiFight() {
    co_await show->Load();
}

void ShiKongLieXiRoomUI::UseTimeCard() {
    timeCard->Use();
}

void ShiKongLieXiRoomUI::OnClickOpenRewardPanelBtn() {
    rewards->Open();
}

void ShiKongLieXiRoomUI::CloseReward() {
    rewards->Close();
}

void ShiKongLieXiRoomUI::OnClickFetchRewardBtn() {
    rewards->Collect();
}

void ShiKongLieXiRoomUI::PlayRewardAni() {
    flying->Play();
}

void ShiKongLieXiRoomUI::OnClickInviteHelpBtn() {
    helper->Invite();
}

void ShiKongLieXiRoomUI::InitInviteUI(const Ref<friends::IFriendInviteItem>& itemUi, const PlayerInfoState& state) {
    helper->FillInvited(itemUi, state);
}

void ShiKongLieXiRoomUI::EnableHelpBtn() {
    helper->Show();
}

// Called from Init as well as by the event, so an agreement that came before the room opened goes
// through the same step.
void ShiKongLieXiRoomUI::OnBeAgreeHelpSuccess() {
    helper->Announce();
}

// Unlike Init, does not wait for the panel: nothing here depends on its end.
void ShiKongLieXiRoomUI::HookEnd() {
    GetPlayerLogic<IShiKongLieXiClientLogic>()->ShowRewardUI();
}

// The base class sees each event first. The privilege event is the one that the reward panel
// broadcasts on closing.
void ShiKongLieXiRoomUI::OnEvent(const std::string& sevent, const Value& obj) {
    View::OnEvent(sevent, obj);
    if (sevent == ShiKongLieXiLogic::refreshRewardEvent)
        EnableHelpBtn();
    else if (sevent == ShiKongLieXiLogic::refreshRoomPrivilege)
        RefreshPrivilege();
}

// Four ways out, tested in order: the scene is going, the player came from another room, a map is
// there to return to, or none is. Reward panels are closed after each of them, so none outlives
// the room.
void ShiKongLieXiRoomUI::Close() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    if (goneWithScene) {
        // Not a leaving: the map or the main line would open over the battle that replaces the room.
        View::Close();
    } else if (const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
               !logic->preRoomGuid.IsEmpty()) {
        // With a preRoomGuid set, the main line opens in place of the map, and ExitRoom is not
        // called.
        ui->OpenAsync(main_line::MainLineName);
        View::Close();
    } else if (logic->CurMapID() > 0) {
        // Here the logic takes over the leaving; View::Close is not called directly in this
        // branch.
        logic->ExitRoom();
    } else {
        // Opened without a map: there is none to go back to.
        View::Close();
    }
    // Once each: a panel already closing stays listed until the next frame.
    for (const Ref<Window>& panel : ui->Finds(ShiKongLieXiRewardPanelName))
        ui->Close(panel);
}

void ShiKongLieXiRoomUI::OnDestroy() {
    // Destruction without a close before it means that the scene took the window along. This must
    // be set before View::OnDestroy, so that a Close reached from there takes the plain branch and
    // opens nothing.
    goneWithScene = !hasClose();
    View::OnDestroy();
}

void ShiKongLieXiRoomUI::DestroyImp() {
    View::DestroyImp();
    // A hiding left pending would otherwise act on a window that is gone.
    CancelPrivilegeEventHandle();
    // Also when the player is torn down with the window.
    if (const Ref<IShiKongLieXiClientLogic> logic = FindPlayerLogic<IShiKongLieXiClientLogic>())
        logic->shiKongLieXiRoomUIIsOpen = false;
    // The delegate is empty once the show's component is destroyed, which can happen before this
    // window goes; calling it unchecked would then fail.
    if (SKLXClientBridgeDelegate::DestoryOnHook)
        SKLXClientBridgeDelegate::DestoryOnHook();
}

} // namespace game::rift
