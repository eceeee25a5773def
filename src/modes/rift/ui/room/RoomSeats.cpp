/*
 * Creates a head and a name plate for each seat, then keeps them in step with the room's slot
 * data. Both are stored in lists of the window, where the position in the list is the seat's
 * index; refreshing and the effects for a taken seat find their widgets through that index.
 */
#include "modes/rift/ui/room/RoomSeats.h"

#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Tables.h"
#include "modes/rift/ui/SeatWidgets.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"

namespace game::rift {
namespace {

constexpr const char* HeadPath = "UI/ShiKongLieXi/HeadItem";
constexpr const char* NamePath = "UI/ShiKongLieXi/PlayerName3D";

} // namespace

// Needs room data and the room's configuration to be set, and both widget lists to be empty: the
// widgets are appended, so only then does entry i belong to seat i.
void RoomSeats::Build(const Ref<PlayerRoomData>& room) {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui)
        return;
    ClearChildren(ui->headContent);
    const List<Ref<RoomSlotData>>& slots = room->roomData->roomSlotDatas;
    for (int i = 0; i < slots.Count(); ++i) {
        const Ref<HeadItem> head = ui->AddWidget<HeadItem>(HeadPath, ui->headContent);
        head->node()->SetName(Format("seat{0}", i));
        head->Init(i, slots[i], room, ui->fractureCfg->ID);
        ui->HeadList.Add(head);
        const Ref<PlayerName3D> plate = ui->AddWidget<PlayerName3D>(NamePath, ui->playerNameRoot);
        plate->node()->SetName(Format("plate{0}", i));
        // Plates count from one, so seat 0 gets index 1.
        plate->SetIndex(i + 1);
        plate->SetCamera3D(ui->camera3D);
        ui->playerName3Ds.Add(plate);
    }
}

void RoomSeats::Refresh(const Ref<PlayerRoomData>& room, int ownIndex, const Ref<RoomSlotData>& own) {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui || !room->roomData)
        return;
    const List<Ref<RoomSlotData>>& slots = room->roomData->roomSlotDatas;
    for (int i = 0; i < slots.Count(); ++i) {
        // The player's own slot is passed in separately and replaces the list's entry at ownIndex.
        // An index that matches no seat, such as -1, leaves each slot as the room has it.
        const Ref<RoomSlotData> slot = i == ownIndex ? own : slots[i];
        // The data may name more seats than Build made widgets for; the surplus is skipped.
        if (ui->HeadList.HasIndex(i))
            ui->HeadList[i]->RefreshUI(i, slot, room);
        if (ui->playerName3Ds.HasIndex(i)) {
            // A seat counts as held only with player info and a non-empty id. For a free seat the
            // name is cleared as well as hidden, so no former holder's name lingers.
            const bool held = slot && slot->playerInfo && !slot->playerInfo->guid.IsEmpty();
            ui->playerName3Ds[i]->SetName(held ? std::string(slot->playerInfo->name) : std::string());
            ui->playerName3Ds[i]->Show(held);
        }
    }
}

void RoomSeats::PlayTakenEffects(const List<Ref<RoomSlotData>>& slots) {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui)
        return;
    const Guid me = Player::Me()->guid();
    for (int i = 0; i < slots.Count(); ++i) {
        const Ref<RoomSlotData>& slot = slots[i];
        if (!slot || !slot->playerInfo || slot->playerInfo->guid != me)
            continue;
        const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
        const List<Ref<Node>>& stands = ui->HeroPosTemp;
        // The glow's offset is 0.4 times the stand's own local position: a stand at x 100 gives
        // the glow a local x of 40.
        if (stands.HasIndex(i) && stands[i])
            if (const Ref<UIEffect> glow = effects->CreateEffect("Ui_JiBanGuang_Ty_02", stands[i]))
                glow->node()->SetLocalPosition(stands[i]->localPosition() * 0.4f);
        if (ui->HeadList.HasIndex(i))
            if (const Ref<UIEffect> swap = effects->CreateEffect("Ui_tihuan_01", ui->HeadList[i]->node()))
                swap->node()->SetLocalPosition({});
        break;
    }
}

} // namespace game::rift
