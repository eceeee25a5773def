/*
 * Runs the window in which a room's players place their heroes and get ready for battle. OnCreate
 * binds the window to one room and subscribes to the room's events; CreateImp then fills it from
 * the window data. A placement by click is sent through IDiXiaChengLogic and shown once it is
 * accepted, whereas a drag has already moved the models when its request goes out. Changes
 * reported by the room arrive in the handlers at the end, which ignore other rooms. Both paths
 * finish by refreshing what depends on the slots, such as battle values, fetters or buttons.
 */
#include "modes/dungeon/ui/room/TeamEditorUI_DiXiaCheng.h"

#include "battle/rules/BattlePublic.h"
#include "battle/team/api/EditorParts.h"
#include "battle/team/api/EditorWidgets.h"
#include "battle/team/api/FetterMarks.h"
#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/ITeamLogic.h"
#include "battle/team/api/SlotBoxes.h"
#include "battle/team/api/TeamSlots.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Routine.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/DungeonRules.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/CountdownText.h"
#include "modes/dungeon/ui/room/PlayerHeadImgSlot.h"
#include "modes/dungeon/ui/room/RoomDialogs.h"
#include "modes/dungeon/ui/room/StageMsgInTeam_DiXiaCheng.h"
#include "modes/dungeon/ui/room/TeamOrganizeUI_DiXiaCheng.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "social/friends/api/FriendInvite.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/guide/api/GuideManager.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/core/Setters.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/windows/UIMgr.h"

namespace game::dungeon {
namespace {

using team::BoxUI_2;
using team::TeamPosition;
using team::TeamRegularManager::GetPositionByPos;
using team::TeamRegularManager::GetRelationSkillPos;
using team::TeamRegularManager::GetTeamRowByPos;

} // namespace

void TeamEditorUI_DiXiaCheng::Describe(Class<TeamEditorUI_DiXiaCheng>& c) {
    c.Base<team::TeamEditorBase>();
    c.Field<&TeamEditorUI_DiXiaCheng::teamOrganizeUI>();
    c.Field<&TeamEditorUI_DiXiaCheng::EditTeamTimeOutParent>();
    c.Field<&TeamEditorUI_DiXiaCheng::EditTeamTimeOutTxt>();
    c.Field<&TeamEditorUI_DiXiaCheng::playerHeads>();
    c.Field<&TeamEditorUI_DiXiaCheng::goToBattleBtn>();
    c.Field<&TeamEditorUI_DiXiaCheng::prepareBattleBtn>();
    c.Field<&TeamEditorUI_DiXiaCheng::cancelBattleBtn>();
    c.Field<&TeamEditorUI_DiXiaCheng::teamMsgShow>();
    c.Field<&TeamEditorUI_DiXiaCheng::inviteCutOffTime>();
    c.Method<&TeamEditorUI_DiXiaCheng::Leave>();
    c.Method<&TeamEditorUI_DiXiaCheng::Apply>();
    c.Method<&TeamEditorUI_DiXiaCheng::CancelApply>();
    c.Method<&TeamEditorUI_DiXiaCheng::StartInvite>();
    c.Method<&TeamEditorUI_DiXiaCheng::OnClickKickPlayerByPos1>();
    c.Method<&TeamEditorUI_DiXiaCheng::OnClickKickPlayerByPos2>();
}

// Creation, before the window's data.

void TeamEditorUI_DiXiaCheng::OnCreate() {
    View::OnCreate();
    // Subscribed ahead of the room check, so guide events reach the window even when the rest of
    // the set-up is skipped.
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        guides->DoGuideEvent.Add<&TeamEditorUI_DiXiaCheng::DoGuideEvent>(this);
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (logic->EditRoomID.IsEmpty()) {
        MyLog::Log("RoomMainUI-DiXiaChengLogic.EditRoomID is Guid.Empty");
        return;
    }
    if (!AddParts())
        return;
    // Fixed here for the life of the window. The event handlers compare against this copy, so
    // events of another room stay out even if EditRoomID changes later.
    roomGuid = logic->EditRoomID;
    for (int p = 0; p < playerHeads.Count(); ++p)
        if (playerHeads[p])
            playerHeads[p]->Init(logic->allRoomsSet ? logic->allRoomsSet->GetPlayerAtPosInRoom(roomGuid, p) : Guid());
    if (teamOrganizeUI) {
        teamOrganizeUI->teamEditUI = Ref<TeamEditorUI_DiXiaCheng>(this);
        teamOrganizeUI->OnBoxClick.Add(this, [this](const Ref<BoxUI_2>& box) { BoxClick(box); });
        teamOrganizeUI->OnDragScussess.Add(this, [this](int from, int to) { ModelDragScussess(from, to); });
        // The callback holds the editor weakly: it does not keep the window alive, and once the
        // window is gone it refuses the drag.
        teamOrganizeUI->RegisterBoxDragEvent(
            [self = Weak<TeamEditorUI_DiXiaCheng>(Ref<TeamEditorUI_DiXiaCheng>(this))](int from, int to) {
                const Ref<TeamEditorUI_DiXiaCheng> editor = self.Lock();
                return editor && editor->CanDragDown(from, to);
            });
    }
    // These come after roomGuid is set, because the handlers below use it to recognise their room.
    logic->SomeOneExitRoom.Add<&TeamEditorUI_DiXiaCheng::Clear>(this);
    logic->AddCardEvent.Add<&TeamEditorUI_DiXiaCheng::OnAddCard>(this);
    logic->RemoveCardEvent.Add<&TeamEditorUI_DiXiaCheng::OnRemoveCard>(this);
    logic->ChangeCardPosEvent.Add<&TeamEditorUI_DiXiaCheng::OnChangeCardPos>(this);
    logic->SomeOneEnterRoom.Add<&TeamEditorUI_DiXiaCheng::OnEnterRoom>(this);
    logic->AcceptInvite.Add<&TeamEditorUI_DiXiaCheng::EnterInvitedRoom>(this);
    logic->ConfirmOrApplyEvent.Add<&TeamEditorUI_DiXiaCheng::OnConfirm>(this);
    logic->CancelConfirmEvent.Add<&TeamEditorUI_DiXiaCheng::OnCancelConfirm>(this);
    logic->onUpdateBattleHeroEvent.Add<&TeamEditorUI_DiXiaCheng::OnUpdateBattleHero>(this);
    leaveRoomMessageBoxHandle = nullptr;
}

// Opening.

void TeamEditorUI_DiXiaCheng::CreateImp() {
    data = Data<team::TeamEditorWindowData>();
    // The title bar is added before the data check, so a window without team data can still be
    // left, through the same questions as in Leave.
    if (const Ref<money::ITopMoneyTitle> title = money::AddTitleBar(*this, ClientText(TitleText), [this] { Leave(); }))
        title->HideGoldAndDemond();
    if (!data || !data->specialTeamData)
        return;
    specialTeamData = data->specialTeamData;
    if (teamOrganizeUI)
        teamOrganizeUI->SetLockList(data->LockPosList);
    // Needs specialTeamData from above; without it the boxes would only have their marks cleared.
    PlaceTeam();
    UpdateJiBanEffect(nullptr);
    ShowNames();

    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<RoomData> room = logic->allRoomsSet ? logic->allRoomsSet->GetRoomByID(roomGuid) : nullptr;
    if (room) {
        // All three buttons are hidden first, so that just the one chosen below becomes visible.
        SetActive(goToBattleBtn, false);
        SetActive(prepareBattleBtn, false);
        SetActive(cancelBattleBtn, false);
        // Guide mode has neither count-down nor invitation time. A room that no player created
        // runs the count-down. In a created room the owner gets the battle button and the others
        // the prepare button.
        if (room->isGuideMode) {
            SetActive(EditTeamTimeOutParent, false);
            currentBattleBtn = goToBattleBtn;
        } else if (!room->isCreateRoom()) {
            SetActive(EditTeamTimeOutParent, true);
            SetActive(inviteCutOffTime, false);
            // Sets the end time first, since ShowTimeOut returns while it is 0. The direct call to
            // ShowTimeOut fills the label at once instead of after the first second.
            StartEditTeamTimeOut();
            ShowTimeOut();
            currentBattleBtn = goToBattleBtn;
        } else {
            SetActive(EditTeamTimeOutParent, false);
            SetActive(inviteCutOffTime, true);
            currentBattleBtn = room->owner == logic->ownGuid() ? goToBattleBtn : prepareBattleBtn;
        }
        SetActive(currentBattleBtn, true);
    }

    if (heroBackPack) {
        // Locks the lanes of the other players: with myPos 1 the list becomes {0, 2}. A myPos
        // outside 0 to 2 removes nothing, so the count stays 3 and SetSimpleLianXie is skipped.
        List<int> lockLanes{0, 1, 2};
        lockLanes.Remove(specialTeamData->myPos);
        heroBackPack->SetLockPos(lockLanes);
        if (lockLanes.Count() == 2)
            heroBackPack->SetSimpleLianXie(specialTeamData->myPos);
        // While the guide is running, the cards come from the player's whole collection with the
        // guide's heroes in front; otherwise from the heroes listed in the window data.
        const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
        if (guides && guides->GetGuideStatus(Values::Get().GuideID) == guide::GuideEnum::Status::Doing)
            heroBackPack->ShowAllMyHeroCard(GuideOrderedHeroes(), {}, {}, false);
        else
            heroBackPack->ShowAllMyHeroCard(specialTeamData->canToBattleHeros, specialTeamData->chuzhengList, {}, true);
        // Collects only the player's own heroes. The slots also hold those of the other players,
        // which have no place in this player's backpack.
        List<Guid> placed;
        if (logic->allRoomsSet)
            if (const List<RoomData::Slot>* slots = logic->allRoomsSet->GetHerosInRoom(roomGuid, logic->ownNetID()))
                for (const RoomData::Slot& slot : *slots)
                    if (slot.hero && slot.hero->dbHero && !slot.hero->guid().IsEmpty() &&
                        slot.plyGuid.guid == logic->ownGuid())
                        placed.Add(slot.hero->guid());
        heroBackPack->InitFightState(placed);
    }
    // Has to follow the choice of currentBattleBtn, because it returns without doing anything
    // while that is null.
    RefreshBattleBtnState();
}

// Puts the guide's front, middle and back hero first and leaves the rest in their order. With
// guide IDs 9, 3, 1 and owned heroes 7, 3, 9, 5 the result is 9, 3, 7, 5; the missing 1 is passed
// over.
List<Ref<hero::IHero>> TeamEditorUI_DiXiaCheng::GuideOrderedHeroes() const {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<hero::IHeroLogic> heroes = logic->heroes();
    List<Ref<hero::IHero>> all = heroes ? heroes->GetMyHeros() : List<Ref<hero::IHero>>{};
    List<Ref<hero::IHero>> ordered;
    const Values& values = Values::Get();
    for (const int id : {values.Guide_frontHero, values.Guide_MidHero, values.Guide_BackHero}) {
        const int index = all.FindIndex([&](const Ref<hero::IHero>& hero) { return hero && hero->resID() == id; });
        // Taking the hero out of the full list keeps it from appearing a second time when the rest
        // is appended.
        if (index >= 0)
            ordered.Add(all.RemoveAt(index));
    }
    ordered.AddRange(all);
    return ordered;
}

// The count-down.

void TeamEditorUI_DiXiaCheng::StartEditTeamTimeOut() {
    // Turns on the ticking in UpdateView and stores an absolute end time: a start at 1000 with a
    // timeout of 60 ends at 1060.
    isEditTeam = true;
    EndEditTeamTime = IDiXiaChengLogic::Now() + Values::Get().PlayerEditerTeamTimeout;
}

void TeamEditorUI_DiXiaCheng::UpdateView(const FrameTimer& ft) {
    if (!isEditTeam)
        return;
    handleTime += ft.deltaTime;
    if (handleTime < 1)
        return;
    // Subtracts a second instead of resetting to 0, so the remainder carries over: 0.98 plus a
    // frame of 0.05 gives 1.03 and leaves 0.03. The text itself is worked out from the clock, so a
    // long frame cannot make the shown time drift.
    handleTime -= 1;
    ShowTimeOut();
}

std::string TeamEditorUI_DiXiaCheng::TimeText(int remaining) {
    return MinutesSecondsText(CountdownText, remaining);
}

void TeamEditorUI_DiXiaCheng::ShowTimeOut() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    // An end time of 0 means that no count-down was started.
    if (EndEditTeamTime == 0 || !logic->allRoomsSet || !logic->allRoomsSet->GetRoomByID(roomGuid))
        return;
    const int remaining = EndEditTeamTime - IDiXiaChengLogic::Now();
    // A remaining time of 0 is still shown; the timeout counts only from -1 on.
    if (remaining < 0) {
        LeaveCausedByTimeOut();
        return;
    }
    SetText(EditTeamTimeOutTxt, TimeText(remaining));
}

// Closes an open question about leaving and sends no exit request itself. The ticking goes on
// after the timeout, so the handle is cleared to keep the next second from closing the same box
// again.
void TeamEditorUI_DiXiaCheng::LeaveCausedByTimeOut() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->EditRoomID.IsEmpty() && leaveRoomMessageBoxHandle) {
        leaveRoomMessageBoxHandle->Close();
        leaveRoomMessageBoxHandle = nullptr;
    }
}

// The buttons.

void TeamEditorUI_DiXiaCheng::RefreshBattleBtnState() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!currentBattleBtn || !cancelBattleBtn)
        return;
    const EGoToBattleState state = logic->GetGoToBattleState(logic->EditRoomID);
    const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
    switch (state) {
    case EGoToBattleState::Battle_OK:
    case EGoToBattleState::Prepare_OK:
        SetActive(currentBattleBtn, true);
        currentBattleBtn->SetShowEnable(true);
        if (effects)
            effects->ShowGray(currentBattleBtn->node(), false);
        SetActive(cancelBattleBtn, false);
        break;
    // The player is already prepared, so the cancel button takes the place of the current one.
    case EGoToBattleState::Cancel_AlreadyPrepare:
        SetActive(currentBattleBtn, false);
        SetActive(cancelBattleBtn, true);
        break;
    // Any other state keeps the button visible but grey, so the player sees that the battle cannot
    // start yet.
    default:
        SetActive(currentBattleBtn, true);
        currentBattleBtn->SetShowEnable(false);
        if (effects)
            effects->ShowGray(currentBattleBtn->node(), true);
        SetActive(cancelBattleBtn, false);
        break;
    }
}

// Chooses how to leave: at once when the room is gone or the player has no heroes in it, otherwise
// after a question. An owner is asked whatever the number of heroes.
void TeamEditorUI_DiXiaCheng::Leave() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->allRoomsSet)
        return;
    const Ref<RoomData> room = logic->allRoomsSet->GetRoomByID(logic->EditRoomID);
    if (!room) {
        // Nothing is left to confirm.
        logic->C_ExitRoom(logic->EditRoomID, true);
        return;
    }
    if (room->owner == logic->ownGuid()) {
        const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowSimpleMsgbox(OwnerLeaveBox, true);
        if (box)
            box->MessageBoxEvent.Add(this, [](eEvent event) {
                if (event == eEvent::eEventOK)
                    LeaveEditedRoom();
            });
        return;
    }
    const int count = logic->allRoomsSet->GetMyHerosCount(logic->EditRoomID);
    if (count == 0) {
        logic->C_ExitRoom(logic->EditRoomID, true);
        return;
    }
    // A negative count is no valid answer, so it is logged and the player stays in the room.
    if (count < 0) {
        MyLog::LogError("herosCount Error:room{0};herosCount:{1}", logic->EditRoomID, count);
        return;
    }
    // This box is remembered so that the count-down can close it when time runs out. The owner's
    // box above is not.
    leaveRoomMessageBoxHandle = MessageBoxMgr::singleton()->ShowReplaceMsgBox(LeaveWithHeroesBox, true);
    if (leaveRoomMessageBoxHandle)
        leaveRoomMessageBoxHandle->MessageBoxEvent.Add(this, [this](eEvent event) {
            // Cleared on either answer, before leaving, so that the timeout does not act on a box
            // that has been answered.
            leaveRoomMessageBoxHandle = nullptr;
            if (event == eEvent::eEventOK)
                LeaveEditedRoom();
        });
}

// Sends the request only when the room has a stage, -1 meaning none, and the stage has a table
// row. The buttons are left alone here; OnConfirm refreshes them when the room reports the
// confirmation.
void TeamEditorUI_DiXiaCheng::Apply() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->allRoomsSet)
        return;
    const int stage = logic->allRoomsSet->GetStageIDByRoom(logic->EditRoomID);
    if (stage == -1)
        return;
    if (OffStageTable::Find(stage))
        logic->C_Apply(logic->EditRoomID);
    else
        MyLog::LogError("DiXiaChengMainUI-ShowStage-offstage 不存在id：{0}", stage);
}

// As with Apply, the buttons follow from the room's event, here in OnCancelConfirm.
void TeamEditorUI_DiXiaCheng::CancelApply() {
    GetPlayerLogic<IDiXiaChengLogic>()->C_CancelApply(GetPlayerLogic<IDiXiaChengLogic>()->EditRoomID);
}

Task<> TeamEditorUI_DiXiaCheng::StartInvite() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<friends::IFriendLogic> friendLogic = GetPlayerLogic<friends::IFriendLogic>();
    const std::optional<List<PlayerInfoState>> players = co_await logic->GetInvitePlayer();
    // A failed request and an empty list look the same to the player: a tip, and no window.
    if (!players || players->IsEmpty()) {
        ShowTip(NobodyToInviteTip);
        co_return;
    }
    const Ref<friends::FriendInviteWindowData> window = New<friends::FriendInviteWindowData>();
    // The logic itself serves as the delegate of the invite window, so that window needs no
    // knowledge of dungeon rooms.
    window->inviteDelegate = As<friends::IInviteFriendDelegate>(logic);
    window->friendList = *players;
    friendLogic->OpenInviteView(window);
}

void TeamEditorUI_DiXiaCheng::KickPlayerByPos(int position) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->allRoomsSet)
        return;
    const Guid player = logic->allRoomsSet->GetPlayerAtPosInRoom(roomGuid, position);
    // An empty place and the player's own place are both ignored, so nobody can kick themselves.
    if (player.IsEmpty() || player == logic->ownGuid())
        return;
    const Ref<PlayerRoomData> record = logic->allRoomsSet->GetPlayer(roomGuid, player);
    if (!record)
        return;
    const Ref<MessgeBoxRequest> box =
        MessageBoxMgr::singleton()->ShowReplaceMsgBox(KickBox, true, record->plyInfo->name.str());
    // The callback captures the player's record instead of the position. If someone else takes the
    // place while the box is open, OK still refers to the player named in the question.
    if (box)
        box->MessageBoxEvent.Add(this, [record](eEvent event) {
            if (event == eEvent::eEventOK)
                GetPlayerLogic<IDiXiaChengLogic>()->KickOutPeople(record->netID());
        });
}

// What the slots hold.

Ref<hero::IHero> TeamEditorUI_DiXiaCheng::GetHero(int BoxID) const {
    // Gives null for an index outside the team as well as for an empty slot, so callers can pass a
    // box ID unchecked.
    if (!specialTeamData || BoxID < 0 || BoxID >= specialTeamData->team.Count())
        return nullptr;
    const Ref<hero::HeroBattleDataExt>& entry = specialTeamData->team[BoxID];
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<hero::IHeroLogic> heroes = logic->heroes();
    return entry && entry->dbHero && heroes ? heroes->GetTempHero(entry->dbHero) : nullptr;
}

int TeamEditorUI_DiXiaCheng::GetFrontHero(int index) const {
    const Ref<hero::IHero> hero = GetHero(index);
    return hero ? hero->resID() : -1;
}

// The result has MaxCardInRoom entries even without a room, and the index is the slot. Empty slots
// stay null, so callers must check each entry.
team::HeroBattleDataExts TeamEditorUI_DiXiaCheng::GetHeroExts() const {
    team::HeroBattleDataExts exts;
    for (int i = 0; i < Values::MaxCardInRoom; ++i)
        exts.Add(nullptr);
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<RoomData> room = logic->allRoomsSet ? logic->allRoomsSet->GetRoomByID(roomGuid) : nullptr;
    if (!room)
        return exts;
    // Refreshed before copying, so that the list takes over what the slots hold after the update.
    RefreshHeros(*room, logic->ownNetID(), logic->heroes());
    for (int i = 0; i < Values::MaxCardInRoom && i < room->heroes.Count(); ++i)
        exts[i] = room->heroes[i].hero;
    return exts;
}

// relationPos names the slots related to a change; opening the window passes null because no
// single slot has changed.
void TeamEditorUI_DiXiaCheng::UpdateJiBanEffect(const List<int>* relationPos) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!JiBanShowUI)
        return;
    // The room's slots decide, so that the other players' later heroes count too.
    ShowFetters(teamOrganizeUI.get(), [&](int id) { return logic->GetTeamHeroData(id); }, relationPos);
}

// Shows the list as it stands, so whoever changes an entry of playerNames has to call this
// afterwards.
void TeamEditorUI_DiXiaCheng::ShowNames() {
    if (teamPlayerNameUI && specialTeamData)
        teamPlayerNameUI->Show(specialTeamData->playerNames);
}

void TeamEditorUI_DiXiaCheng::RefreshStagePanel() {
    if (teamMsgShow)
        teamMsgShow->UpdateBattleValue();
    if (teamOrganizeUI)
        teamOrganizeUI->UpdateBattleValue();
}

// Placement.

void TeamEditorUI_DiXiaCheng::PlaceTeam() {
    if (!teamOrganizeUI)
        return;
    if (specialTeamData)
        teamOrganizeUI->ShowTeam(specialTeamData->team);
    // Clears the placement marks on all boxes, whatever was highlighted before.
    teamOrganizeUI->PlaceHeroState(false, TeamPosition::All, -1);
}

void TeamEditorUI_DiXiaCheng::HighLightCardAct(bool isShow, int cardID) {
    if (!teamOrganizeUI || !specialTeamData)
        return;
    // Marks left from a card highlighted earlier are cleared before the new card's are set,
    // otherwise both sets could show together.
    if (HighLightCard())
        teamOrganizeUI->PlaceHeroState(false, TeamPosition::All, -1);
    const Ref<hero_ITEM> row = PickedRow(cardID);
    if (!row)
        return;
    // When PutDownDeadCard reports that it dealt with the card, no box may stay marked as a target
    // for it.
    if (data && heroBackPack && team::PutDownDeadCard(*heroBackPack, data->myPros, NoHealthTip)) {
        teamOrganizeUI->PlaceHeroState(false, TeamPosition::All, -1);
        return;
    }
    // Marks depend on the row the hero may stand in and on the player's own lane.
    teamOrganizeUI->PlaceHeroState(isShow, static_cast<TeamPosition>(row->position), specialTeamData->myPos);
}

// Shows a placement that the room has accepted. The team record is changed first, so that if this
// fails neither the model nor the backpack has moved. previous is the hero who stood in the box
// before, or null.
bool TeamEditorUI_DiXiaCheng::ShowPlaced(const Ref<BoxUI_2>& box, const Ref<hero::IHero>& hero,
                                         const Ref<hero::IHero>& previous) {
    if (!AddHero(box->GetBoxID(), hero->guid())) {
        MyLog::LogError("specialTeamData addHeroError");
        return false;
    }
    box->Create3DModel(hero->resID(), false);
    if (heroBackPack) {
        if (previous) {
            // The replaced hero returns to the backpack before the new one is marked as placed.
            heroBackPack->HeroBack(previous->guid());
            heroBackPack->HeroUp(hero->guid());
            if (teamOrganizeUI)
                teamOrganizeUI->PlaceHeroState(false, TeamPosition::All, -1);
        } else {
            heroBackPack->HeroUp(hero->guid());
        }
    }
    return true;
}

Task<> TeamEditorUI_DiXiaCheng::BoxClick(Ref<BoxUI_2> box) {
    if (!box || !specialTeamData)
        co_return;
    // Each player may fill only the boxes of their own lane; a click elsewhere gives a tip and
    // sends nothing.
    if (!InOwnLane(box->GetBoxID(), specialTeamData->myPos)) {
        ShowTip(OtherLaneTip);
        co_return;
    }
    const Ref<hero_widgets::HeroHeadData> card = HighLightCard();
    if (!heroBackPack || heroBackPack->isFilterListOpen || !card || !card->hero)
        co_return;
    const Ref<hero::IHero> hero = card->hero;
    // A hero whose position is All fits any row. Others must match the row type of the box, so a
    // front hero clicked into a back box is dropped without a message.
    if (hero->BattlePostion() != static_cast<int>(TeamPosition::All) &&
        hero->BattlePostion() != static_cast<int>(GetPositionByPos(box->GetBoxID())))
        co_return;
    // Read before the request, because ShowPlaced overwrites the slot and the replaced hero could
    // no longer be found.
    const Ref<hero::IHero> previous = GetHero(box->GetBoxID());
    // While this is set, HeroBattleUp holds back guided placements, so that the two do not compete
    // for a box.
    isSend = true;
    const bool placed = co_await GetPlayerLogic<IDiXiaChengLogic>()->C_AddHero(roomGuid, hero->guid(), box->GetBoxID());
    // A refused placement lets later guided ones through.
    isSend = false;
    // The window may have been closed during the wait, so the boxes and panels are touched only
    // after this check.
    if (IsDestroyed())
        co_return;
    if (!placed) {
        MyLog::LogError("C_AddHero error,room:{0},boxid:{1}", roomGuid, box->GetBoxID());
        co_return;
    }
    if (!ShowPlaced(box, hero, previous))
        co_return;
    RefreshBattleBtnState();
    RefreshStagePanel();
    // Only slots related to the changed box are passed on as relations for the fetter display.
    const List<int> related = GetRelationSkillPos(box->GetBoxID());
    UpdateJiBanEffect(&related);
    UpdateCardJiBan();
}

// Gets the hero's battle record by building a temporary team that holds the hero at pos and empty
// IDs elsewhere. For pos 2 the list is empty, empty, hero and then empty to the end, and entry 2
// of the result is stored in the window's team.
bool TeamEditorUI_DiXiaCheng::AddHero(int pos, Guid heroId) {
    if (!specialTeamData)
        return false;
    const auto teams = GetPlayerLogic<team::ITeamLogic>();
    List<Guid> guids;
    for (int i = 0; i < Values::MaxCardInRoom; ++i)
        guids.Add(i == pos ? heroId : Guid());
    const Ref<team::ITeam> temp = teams->CreateTempTeam(guids);
    if (!temp || !temp->GetHeroBattleDataExts().HasIndex(pos))
        return false;
    return specialTeamData->AddHero(pos, temp->GetHeroBattleDataExts()[pos]);
}

// Swaps only the window's own record; the request to the room is made in ModelDragScussess.
void TeamEditorUI_DiXiaCheng::ExchangeHero(int from, int to) {
    if (specialTeamData)
        specialTeamData->ExchangeHeroPos(from, to);
}

// Both ends must lie in the player's lane. The heroes are passed on so that the shared rule can
// judge the swap; an empty target box is given as null.
bool TeamEditorUI_DiXiaCheng::CanDragDown(int fromPos, int toPos) {
    if (!specialTeamData || !InOwnLane(fromPos, specialTeamData->myPos) || !InOwnLane(toPos, specialTeamData->myPos))
        return false;
    Ref<hero::IHero> hero;
    Ref<hero::IHero> heroTo;
    if (fromPos >= 0 && fromPos < Values::MaxCardInRoom && toPos >= 0 && toPos < Values::MaxCardInRoom) {
        hero = GetHero(fromPos);
        heroTo = GetHero(toPos);
    }
    return team::CanDragDown_static(fromPos, toPos, hero, heroTo);
}

// Runs after the drag has already moved the models, and then asks the room to do the same. Panels
// and fetters are refreshed only once the room agrees.
Task<> TeamEditorUI_DiXiaCheng::ModelDragScussess(int formPos, int toPos) {
    if (heroBackPack)
        heroBackPack->HighLightCard_Off();
    if (teamOrganizeUI)
        teamOrganizeUI->PlaceHeroState(false, TeamPosition::All, -1);
    const bool moved = co_await GetPlayerLogic<IDiXiaChengLogic>()->C_ChangeCardPos(roomGuid, formPos, toPos);
    if (IsDestroyed())
        co_return;
    if (!moved) {
        // The models and the slots stay where the drag put them.
        MyLog::LogError("changeCardPos default,frompos:{0},topos:{1},room:{2}", formPos, toPos, roomGuid);
        co_return;
    }
    RefreshStagePanel();
    // A move affects both ends, so the relations of the old and the new slot are joined.
    List<int> related = GetRelationSkillPos(formPos);
    related.AddRange(GetRelationSkillPos(toPos));
    UpdateJiBanEffect(&related);
    UpdateCardJiBan();
}

void TeamEditorUI_DiXiaCheng::DoGuideEvent(guide::GuideEnum::EventType type, const List<int>& params) {
    if (static_cast<int>(type) != PlaceHeroGuideEvent)
        return;
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    // Parameters that yield no placement are ignored; otherwise the pair holds the slot first and
    // the hero's ID second.
    if (const auto placement = GuidedPlacement(params, logic->heroes()))
        StartRoutine(HeroBattleUp(placement->first, placement->second));
}

Routine TeamEditorUI_DiXiaCheng::HeroBattleUp(int pos, int heroID) {
    // The frame's delay lets a click handled in the same frame set isSend first; the guided
    // placement is then dropped, not queued.
    co_await NextFrame();
    if (!isSend)
        HeroBattleUpAsync(pos, heroID);
}

Task<> TeamEditorUI_DiXiaCheng::HeroBattleUpAsync(int pos, int heroID) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<hero::IHeroLogic> heroes = logic->heroes();
    const Ref<hero::IHero> hero = heroes ? heroes->FindHeroByResID(heroID) : nullptr;
    if (!hero)
        co_return;
    const Ref<hero::IHero> previous = GetHero(pos);
    // If the guide's hero already stands in the slot, no request is sent, so a repeated event
    // changes nothing.
    if (previous && previous->resID() == heroID)
        co_return;
    const Ref<BoxUI_2> box = teamOrganizeUI ? teamOrganizeUI->GetBox(pos) : nullptr;
    if (!box) {
        MyLog::LogError("box is null,pos : {0}", pos);
        co_return;
    }
    // A refusal ends the routine quietly, and so does a window closed during the wait.
    if (!co_await logic->C_AddHero(roomGuid, hero->guid(), box->GetBoxID()) || IsDestroyed())
        co_return;
    ShowPlaced(box, hero, previous);
}

// The room's pushes.

void TeamEditorUI_DiXiaCheng::Clear(Guid room, int position, Guid) {
    if (room != roomGuid)
        return;
    // A position of -1 names no lane, so the models and names stay, but battle values and buttons
    // are still refreshed.
    if (position != -1) {
        // Removes the models of the whole lane: for position 1, each slot for which
        // GetTeamRowByPos gives 1.
        for (int slot = 0; slot < Values::MaxCardInRoom; ++slot)
            if (GetTeamRowByPos(slot) == position && teamOrganizeUI)
                teamOrganizeUI->RemoveModel(slot);
        if (specialTeamData && specialTeamData->playerNames.HasIndex(position)) {
            // The name is blanked, not removed, because the index in the list is the player's
            // position and the others must keep theirs.
            specialTeamData->playerNames[position] = "";
            ShowNames();
        }
    }
    RefreshStagePanel();
    RefreshBattleBtnState();
}

void TeamEditorUI_DiXiaCheng::OnAddCard(Guid room, Guid player, const Ref<hero::HeroBattleDataExt>& hero, int slot) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    // The player's own additions are skipped, as ShowPlaced shows those when the request returns.
    if (room != roomGuid || player == logic->ownGuid() || !hero || !hero->dbHero)
        return;
    if (teamOrganizeUI)
        teamOrganizeUI->AddModel(slot, hero->dbHero->cardId);
    RefreshStagePanel();
    const List<int> related = GetRelationSkillPos(slot);
    UpdateJiBanEffect(&related);
}

// Has no player to filter by, so it handles removals of the player's own heroes as well as those
// of others.
void TeamEditorUI_DiXiaCheng::OnRemoveCard(Guid room, int slot) {
    if (room != roomGuid)
        return;
    if (teamOrganizeUI)
        teamOrganizeUI->RemoveModel(slot);
    RefreshStagePanel();
    const List<int> related = GetRelationSkillPos(slot);
    UpdateJiBanEffect(&related);
}

void TeamEditorUI_DiXiaCheng::OnChangeCardPos(Guid room, int from, int to) {
    if (room != roomGuid)
        return;
    if (teamOrganizeUI)
        teamOrganizeUI->ExchangeModel(from, to);
    RefreshStagePanel();
    List<int> related = GetRelationSkillPos(from);
    // Both slots may gain or lose relations through the swap, so both sets are passed on.
    related.AddRange(GetRelationSkillPos(to));
    UpdateJiBanEffect(&related);
}

void TeamEditorUI_DiXiaCheng::OnEnterRoom(Guid room, Guid player, int position) {
    if (room != roomGuid)
        return;
    // The position comes from the event, so it is checked against the number of heads before use.
    if (position >= 0 && position < playerHeads.Count() && playerHeads[position])
        playerHeads[position]->Init(player);
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<PlayerRoomData> record = logic->allRoomsSet ? logic->allRoomsSet->GetPlayer(roomGuid, player) : nullptr;
    // The name is taken from the room's record, so the old entry stays if the player cannot be
    // found there.
    if (record && record->plyInfo && specialTeamData && specialTeamData->playerNames.HasIndex(position)) {
        specialTeamData->playerNames[position] = record->plyInfo->name.str();
        ShowNames();
    }
}

void TeamEditorUI_DiXiaCheng::OnConfirm(Guid room, Guid) {
    if (room == roomGuid)
        RefreshBattleBtnState();
}

void TeamEditorUI_DiXiaCheng::OnCancelConfirm(Guid room, Guid) {
    if (room == roomGuid)
        RefreshBattleBtnState();
}

// The slot and hero in the event are not used; the refreshes below read the room again as a whole.
void TeamEditorUI_DiXiaCheng::OnUpdateBattleHero(Guid room, int, const Ref<hero::HeroBattleDataExt>&) {
    if (room != roomGuid)
        return;
    RefreshBattleBtnState();
    RefreshStagePanel();
}

} // namespace game::dungeon
