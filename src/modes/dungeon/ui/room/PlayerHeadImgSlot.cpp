#include "modes/dungeon/ui/room/PlayerHeadImgSlot.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "modes/dungeon/api/DungeonRules.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "shell/player/Player.h"
#include "ui/core/Setters.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace game::dungeon {
namespace {

/// The smallest size a seated player's name shrinks to.
constexpr int MinNameSize = 12;
/// The gap between the name's end and the seat's edge.
constexpr float NameMargin = 6;

/// The name line of a seat's player plate, and how wide, in the line's own units, the seat leaves it room for.
struct SeatName {
    Ref<Label> label;
    float room = 0;
};

std::optional<SeatName> NameIn(const Node& seat, const Ref<Node>& head) {
    const Ref<Node> line = head && head->activeInTree() ? head->FindBelow("textName") : nullptr;
    const Ref<Label> name = line ? line->Get<Label>() : nullptr;
    if (!name || line->rect().width <= 0)
        return std::nullopt;
    const Rect seatRect = ScreenRectOf(seat);
    const Rect lineRect = ScreenRectOf(*line);
    const float screenPerUnit = lineRect.width / line->rect().width;
    if (screenPerUnit <= 0)
        return std::nullopt;
    return SeatName{name, (seatRect.right() - NameMargin - lineRect.x) / screenPerUnit};
}

/// Cuts the name, a whole character at a time, until it ends inside its room.
void CutToFit(const SeatName& seat) {
    std::string kept = seat.label->text();
    while (seat.label->preferredWidth() > seat.room && !kept.empty()) {
        kept.pop_back();
        while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80)
            kept.pop_back();
        seat.label->SetText(kept + "...");
    }
}

} // namespace

void PlayerHeadImgSlot::FitNames(const Node& row) {
    // The player plate's name line is wider than a seat, and a long name ran into the next seat. Every seated name
    // shows at one size, the largest at which each ends inside its seat; what still does not fit at the smallest
    // size is cut.
    std::vector<SeatName> names;
    int size = 0;
    for (const Ref<Node>& child : row.children()) {
        const Ref<PlayerHeadImgSlot> slot = child->Get<PlayerHeadImgSlot>();
        if (!slot || !slot->playerUserUI || slot->nameSize <= 0)
            continue;
        const std::optional<SeatName> name = NameIn(*slot->node(), slot->playerHead);
        if (!name)
            continue;
        name->label->SetText(slot->fullName);
        size = size == 0 ? slot->nameSize : std::min(size, slot->nameSize);
        names.push_back(*name);
    }
    const auto fits = [&names](int at) {
        return std::ranges::all_of(names, [at](const SeatName& name) {
            name.label->SetFontSize(at);
            return name.label->preferredWidth() <= name.room;
        });
    };
    while (size > MinNameSize && !fits(size))
        --size;
    for (const SeatName& name : names) {
        name.label->SetFontSize(size);
        CutToFit(name);
    }
}

void PlayerHeadImgSlot::Describe(Class<PlayerHeadImgSlot>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PlayerHeadImgSlot::ConfirmIcon>();
    c.Field<&PlayerHeadImgSlot::playerHead>();
    c.Field<&PlayerHeadImgSlot::InviteImg>();
    c.Field<&PlayerHeadImgSlot::deleteMark>();
}

void PlayerHeadImgSlot::OnStart() {
    UIItemWidget::OnStart();
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    logic->ConfirmOrApplyEvent.Add<&PlayerHeadImgSlot::Confirm>(this);
    logic->CancelConfirmEvent.Add<&PlayerHeadImgSlot::CancelConfirm>(this);
    logic->SomeOneExitRoom.Add<&PlayerHeadImgSlot::SomeOneExitRoom>(this);
}

void PlayerHeadImgSlot::Init(Guid player) {
    plyGuid = player;
    // A slot filled without the dungeon logic says so in its own error line.
    const Ref<IDiXiaChengLogic> logic = FindPlayerLogic<IDiXiaChengLogic>();
    if (!logic) {
        MyLog::LogError("PlayerHeadImgSlot Init player={0} DiXiaChengLogic.singleton==null", player);
        return;
    }
    if (!logic->allRoomsSet) {
        MyLog::LogError("PlayerHeadImgSlot Init player={0} DiXiaChengLogic.singleton.allRoomsSet==null", player);
        return;
    }
    const Ref<PlayerRoomData> record = logic->allRoomsSet->GetPlayer(logic->EditRoomID, player);
    const Ref<RoomData> room = logic->allRoomsSet->GetRoomByID(logic->EditRoomID);
    if (!room) {
        MyLog::LogError("PlayerHeadImgSlot Init player={0} roomid={1} room==null", player, logic->EditRoomID);
        return;
    }
    const bool owner = room->owner == logic->ownGuid();
    if (!record) {
        SetActive(playerHead, false);
        SetActive(InviteImg, owner);
        SetActive(ConfirmIcon, false);
        SetActive(deleteMark, false);
        return;
    }
    SetActive(ConfirmIcon, record->state == eState::Apply || record->state == eState::Confirm);
    SetActive(deleteMark, MaySendOut(owner, player == logic->ownGuid()));
    SetActive(InviteImg, false);
    if (!playerHead)
        return;
    playerHead->SetActive(true);
    ClearChildren(playerHead);
    playerUserUI = profile::PlayerUserClientPlugin::CreatePlayerUserUI(
        playerHead, record->plyInfo, profile::PlayerUIStyle::Dixiacheng,
        static_cast<profile::PlayerUserUIFlag>(profile::PlayerUserUIFlag_Icon | profile::PlayerUserUIFlag_Name));
    if (!playerUserUI)
        return;
    if (!record->isRealPlayer())
        playerUserUI->SetRobot(true, RobotTip);
    playerUserUI->SetIconWH(playerHead->size());
    fullName = record->plyInfo ? record->plyInfo->name : "";
    nameSize = 0;
    if (const Ref<TimeMgr> time = TimeMgr::singleton())
        time->NextFrame(Bind(this, [this] {
            if (!playerUserUI)
                return;
            playerUserUI->SetIconScaleWithParent();
            const Ref<Node> line = playerHead ? playerHead->FindBelow("textName") : nullptr;
            const Ref<Label> name = line ? line->Get<Label>() : nullptr;
            nameSize = name ? name->fontSize() : 0;
            if (node()->parent())
                FitNames(*node()->parent());
        }));
}

void PlayerHeadImgSlot::Confirm(Guid room, Guid ply) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (room == logic->EditRoomID && ply == plyGuid)
        SetActive(ConfirmIcon, true);
}

void PlayerHeadImgSlot::CancelConfirm(Guid room, Guid ply) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (room == logic->EditRoomID && ply == plyGuid)
        SetActive(ConfirmIcon, false);
}

void PlayerHeadImgSlot::SomeOneExitRoom(Guid room, int, Guid ply) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (room != logic->EditRoomID || ply != plyGuid)
        return;
    plyGuid = Guid();
    SetActive(playerHead, false);
    SetActive(deleteMark, false);
    SetActive(ConfirmIcon, false);
    playerUserUI = nullptr;
    // The names left may show larger again.
    if (node()->parent())
        FitNames(*node()->parent());
    const Ref<RoomData> edited = logic->allRoomsSet ? logic->allRoomsSet->GetRoomByID(logic->EditRoomID) : nullptr;
    if (edited && edited->owner == logic->ownGuid())
        SetActive(InviteImg, true);
}

} // namespace game::dungeon
