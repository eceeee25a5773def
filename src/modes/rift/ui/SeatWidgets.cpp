/*
 * Draws a seat's head and carries a tap on it through to a fight. Challenge applies the shared
 * request rules, then starts at once on an empty seat or asks the centre server for the holder's
 * heroes. OnSlotHeros reads that answer, and ChallengeHeld opens the pre-battle window, whose
 * start action sends the challenge. The smaller widgets bind a name plate to a 3D node and switch
 * a monster's reward mark.
 */
#include "modes/rift/ui/SeatWidgets.h"

#include "battle/team/api/ITeamLogic.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/ShiKongLieXiPreviewLogic.h"
#include "modes/rift/api/IShiKongLieXiClientLogic.h"
#include "modes/rift/api/RiftRules.h"
#include "records/rift/Rooms.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/layout/UIBind3D.h"

namespace game::rift {
namespace {

// Tips for refusals found on this side, before anything is sent.
constexpr int ClosedMsg = 430;
constexpr int NoTimeMsg = 434;
constexpr int HoldingMsg = 401;
// A failed answer's tip is this base plus the numeric value of its eShiKongLieXiResult, so a state
// of value 7 shows message 407. Renumbering that enum changes which texts appear.
constexpr int StateMsgBase = 400;
constexpr int HelperLineText = 637;

} // namespace

void HeadItem::Describe(Class<HeadItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HeadItem::HeadObjs>();
    c.Field<&HeadItem::NameTexts>();
    c.Field<&HeadItem::BattleTexts>();
    c.Field<&HeadItem::HeadIconTranss>();
    c.Field<&HeadItem::EmptyObj>();
    c.Field<&HeadItem::indexTxt>();
    c.Method<&HeadItem::Challenge>();
}

void HeadItem::OnCreate() {
    UIItemWidget::OnCreate();
    // Each list needs two entries: index 0 for the player's own seat, index 1 for another
    // holder's, as At picks them. A short list is only logged here; later reads check the index
    // and go without the element.
    if (HeadObjs.Count() < 2)
        MyLog::LogError("HeadObjs.Length < 2");
    if (NameTexts.Count() < 2)
        MyLog::LogError("NameTexts.Length < 2");
    if (BattleTexts.Count() < 2)
        MyLog::LogError("BattleTexts.Length < 2");
    if (HeadIconTranss.Count() < 2)
        MyLog::LogError("HeadIconTranss.Length < 2");
}

void HeadItem::Init(int _pos, const Ref<RoomSlotData>& _roomSlotData, const Ref<PlayerRoomData>& _playerRoomData,
                    int kind) {
    // Kept apart from RefreshUI, which does not take the kind: later refreshes go on using the one
    // given here.
    fractureid = kind;
    RefreshUI(_pos, _roomSlotData, _playerRoomData);
}

void HeadItem::RefreshUI(int _pos, const Ref<RoomSlotData>& _roomSlotData, const Ref<PlayerRoomData>& _playerRoomData) {
    pos = _pos;
    roomSlotData = _roomSlotData;
    playerRoomData = _playerRoomData;
    const Ref<PlayerInfo> holder = roomSlotData ? roomSlotData->playerInfo : nullptr;
    const Ref<Player> me = Player::Me();
    // Must be settled before NameText, BattleText and HeadIconTrans are asked below, since all
    // three choose their element by it.
    isMe = holder && me && holder->guid == me->guid();
    // Seats count from 0 in the data and from 1 on screen: position 0 reads "1".
    SetText(indexTxt, pos + 1);
    SetActive(EmptyObj, !holder);
    if (HeadObjs.HasIndex(0))
        SetActive(HeadObjs[0], holder && isMe);
    if (HeadObjs.HasIndex(1))
        SetActive(HeadObjs[1], holder && !isMe);
    // With no holder both heads are hidden by now, so their old name and icon can stay until the
    // next holder overwrites them.
    if (!holder)
        return;
    const Ref<Node> iconRoot = HeadIconTrans();
    // Each refresh creates a new icon; without this the former ones would pile up under the root.
    ClearChildren(iconRoot);
    SetText(NameText(), holder->name);
    if (roomSlotData->hero)
        SetText(BattleText(), roomSlotData->teamBattleValue);
    if (iconRoot)
        if (const Ref<profile::IPlayerIcon> icon = profile::PlayerUserClientPlugin::CreatePlayerIcon(iconRoot, holder))
            icon->SetClickCallback(Bind(this, [this](const Ref<profile::IPlayerIcon>&) { Challenge(); }));
}

// Gives an empty Guid as soon as one link of the chain to the room's simple data is missing.
Guid HeadItem::RoomGuid() const {
    return playerRoomData && playerRoomData->roomData && playerRoomData->roomData->simpleData
               ? playerRoomData->roomData->simpleData->guid
               : Guid();
}

// Decides on the state at the moment of the tap. A refusal ends here, mostly with a tip; otherwise
// the way splits by whether the seat is shown as held.
void HeadItem::Challenge() {
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    const Ref<PlayerInfo> holder = roomSlotData ? roomSlotData->playerInfo : nullptr;
    const Ref<Player> me = Player::Me();
    // The helper is asked when the fight starts, once the seat's heroes have been seen.
    switch (RefusalOf(SeatChallenge{.open = logic->ActivityIsOpen(),
                                    .hoursLeft = logic->GetLeftTime(),
                                    .holding = logic->IsOnHook(),
                                    .holder = holder ? holder->guid : Guid(),
                                    .me = me ? me->guid() : Guid()})) {
    // The helper is left empty in the question above, so HelperHolds cannot come back from
    // RefusalOf; it is listed to complete the switch.
    case ChallengeRefusal::None:
    case ChallengeRefusal::HelperHolds:
        break;
    case ChallengeRefusal::Closed:
        return ShowTip(ClosedMsg);
    case ChallengeRefusal::NoTime:
        return ShowTip(NoTimeMsg);
    // RefusalOf tests the own seat before the holding, so a tap on one's own seat stays silent
    // instead of showing the holding tip.
    case ChallengeRefusal::OwnSeat:
        return;
    case ChallengeRefusal::Holding:
        return ShowTip(HoldingMsg);
    }
    const Guid room = RoomGuid();
    // Nobody to preview on an empty seat: the challenge goes out directly, with an empty enemy
    // Guid.
    if (!roomSlotData || !roomSlotData->playerInfo) {
        logic->Challenge(fractureid, room, pos, Guid(), false);
        return;
    }
    // Copied into the callback, so that OnSlotHeros works with the seat that was asked about even
    // if a refresh changes `pos` before the answer arrives.
    const int seat = pos;
    Player::ToApp(logic->db()->ShiKongLieXiCenterServer_ID)
        .SendR(IShiKongLieXiCenterPlayer::GetSlotHerosData, room, seat)
        .SetCallback(Bind(this, [this, room, seat](bool, const Ref<SlotHerosDataResult>& answer) {
            OnSlotHeros(room, seat, answer);
        }));
}

void HeadItem::OnSlotHeros(Guid room, int seat, const Ref<SlotHerosDataResult>& answer) {
    if (!answer)
        return;
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    // The ending rift has a text of its own, joined from two parts, and must be tested before the
    // general rule of base plus state.
    if (answer->state == eShiKongLieXiResult::EndingActivity)
        return ShowTip(ClientText(613) + ClientText(614));
    if (answer->state != eShiKongLieXiResult::Success)
        return ShowTip(StateMsgBase + static_cast<int>(answer->state));
    // A successful answer without heroes is treated like an empty seat, although a holder was
    // shown when the player tapped.
    if (answer->enemys.IsEmpty()) {
        logic->Challenge(fractureid, room, seat, Guid(), false);
        return;
    }
    ChallengeHeld(answer->enemys);
}

// Takes the heroes by value: the coroutine waits on servers, and a reference into the answer could
// outlive it.
Task<> HeadItem::ChallengeHeld(List<Ref<hero::HeroBattleDataExt>> enemys) {
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    const Ref<team::ITeamLogic> teams = logic->teamLogic.Lock();
    if (!teams)
        co_return;
    // An empty helper Guid means that nobody helps; it decides both which heroes the preview shows
    // and whether the helper's name is added at the end.
    const ObjectNetGuid helper = logic->db()->helpData ? logic->db()->helpData->helpMePly : ObjectNetGuid::empty();
    const bool helped = !helper.guid.IsEmpty();
    Ref<ShiKongLieXiPreviewLogic> preview;
    if (!helped) {
        preview =
            New<ShiKongLieXiPreviewLogic>(team::TeamMapType::ShiKongLieXi, enemys, false, team::HeroProValues(), true);
    } else {
        // The helper's heroes are asked from the server named by the app id in his net guid, which
        // need not be the player's own.
        const Ref<SlotBattleHeroData> helperTeam =
            co_await Player::ToApp(helper.app_id).SendAsync(IShiKongLieXiGameService::GetHelpHerosData, helper.guid);
        // Without the helper's heroes there is nobody to show against the seat's: the room stays, as when the seat's
        // heroes do not come.
        if (!helperTeam)
            co_return;
        preview = New<ShiKongLieXiPreviewLogic>(helperTeam->battleHeroDatas, enemys, false, false);
    }
    // The room and this head close when the pre-battle window opens; the start works from the values of now.
    const Ref<PlayerInfo> holder = roomSlotData ? roomSlotData->playerInfo : nullptr;
    preview->starFightAction = [kind = fractureid, room = RoomGuid(), seat = pos,
                                enemy = holder ? holder->guid : Guid()] {
        // The logic is looked up when the fight starts, so the action keeps no reference to it.
        GetPlayerLogic<IShiKongLieXiClientLogic>()->Challenge(kind, room, seat, enemy, true);
    };
    const Ref<team::IBattlePreviewView> view = teams->OpenBattlePreview(preview);
    // Only a helped fight goes on to name the helper. The window is already open by then, so a
    // lookup without a result merely leaves that line out.
    if (!view || !helped)
        co_return;
    const PlayerInfoState state = co_await logic->GetPlayerInfo(helper);
    if (state.info)
        view->ShowFightEdditonTxt(ClientText(HelperLineText, state.info->name));
}

// Sends the same request as the preview's start action, but from the seat data at the time of the
// call.
void HeadItem::StartBattle() {
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    const Ref<PlayerInfo> holder = roomSlotData ? roomSlotData->playerInfo : nullptr;
    logic->Challenge(fractureid, RoomGuid(), pos, holder ? holder->guid : Guid(), true);
}

void PlayerName3D::Describe(Class<PlayerName3D>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PlayerName3D::bind3D>();
    c.Field<&PlayerName3D::indexTxt>();
    c.Field<&PlayerName3D::nameTxt>();
    c.Field<&PlayerName3D::heightOffset>();
}

// With a model height of 1.7 and the default heightOffset of 0.8 the plate floats 2.5 above the
// node. Without a binding or a node the former target stays.
void PlayerName3D::SetTrans3D(const Ref<Node>& trans, float height) {
    if (!bind3D || !trans)
        return;
    bind3D->m_trans_3D = trans;
    bind3D->m_offset_3D = {0, height + heightOffset, 0};
}

void PlayerName3D::SetCamera3D(const Ref<Camera>& camera3D) {
    if (bind3D)
        bind3D->m_camera_3D = camera3D;
}

void PlayerName3D::SetName(const std::string& name) {
    SetText(nameTxt, name);
}

// Shows the number as given; unlike the head, which adds 1 to its position, nothing is added here.
void PlayerName3D::SetIndex(int index) {
    SetText(indexTxt, index);
}

void PlayerName3D::Show(bool show) {
    node()->SetActive(show);
}

void MonsterItem::Describe(Class<MonsterItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MonsterItem::NameText>();
    c.Field<&MonsterItem::BattleText>();
    c.Field<&MonsterItem::ItemObj>();
    c.Field<&MonsterItem::rewardObj>();
    c.Method<&MonsterItem::Battle>();
}

void MonsterItem::Battle() {
    GetPlayerLogic<IShiKongLieXiClientLogic>()->ChallengeMonster(pos);
}

// Remembers the chest and shows the mark; GetReward undoes both, with -1 as the chest.
void MonsterItem::Reward(int _chest) {
    chest = _chest;
    SetActive(rewardObj, true);
}

void MonsterItem::GetReward() {
    chest = -1;
    SetActive(rewardObj, false);
}

} // namespace game::rift
