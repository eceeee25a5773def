/*
 * Fills the two room panels that compare battle values with what the stage asks for.
 * StageMsgInTeam_DiXiaCheng looks up the room being edited again at each update, while
 * TeamEditRoomInfoUI takes its room from a challenge once, in Init, and keeps it in refRoom. Both
 * call RefreshHeros before adding up the slots, and both load the stage's advice before colouring
 * the player's own value, because the colour depends on it.
 */
#include "modes/dungeon/ui/room/StageMsgInTeam_DiXiaCheng.h"

#include "base/Format.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "ui/core/Setters.h"
#include "ui/windows/UIMgr.h"

namespace game::dungeon {
namespace {

/// A battle value as the default text of a number: without decimals when it is whole.
std::string ValueText(double value) {
    return Format("{0}", value);
}

// Writes the advice as "/5000" for a MinBattleValue of 5000, so that it can stand behind the
// current value. Without a row neither the label nor advice changes, so an advice still at its
// initial 0 makes a value of 0 or more count as met.
void ShowAdvice(const Ref<Label>& label, int tid, int& advice) {
    if (const Ref<offstage_ITEM> row = OffStageTable::Find(tid)) {
        SetText(label, Format("/{0}", row->MinBattleValue));
        advice = row->MinBattleValue;
    } else {
        MyLog::LogError("OffStage_Item is null,id:{0}", tid);
    }
}

void ShowStageName(const Ref<Label>& label, int tid) {
    if (const Ref<offstage_s_ITEM> row = OffStage_sTable::Find(tid))
        SetText(label, row->Stage);
    else
        MyLog::LogError("OffStageS_Item is null,id:{0}", tid);
}

} // namespace

void StageMsgInTeam_DiXiaCheng::Describe(Class<StageMsgInTeam_DiXiaCheng>& c) {
    c.Base<UIItemWidget>();
    c.Field<&StageMsgInTeam_DiXiaCheng::stageName>();
    c.Field<&StageMsgInTeam_DiXiaCheng::sumBattleValue>();
    c.Field<&StageMsgInTeam_DiXiaCheng::adviceBattleValue>();
    c.Field<&StageMsgInTeam_DiXiaCheng::nowBattleValue>();
    c.Method<&StageMsgInTeam_DiXiaCheng::CheckStageMsg>();
}

// The advice has to be loaded before the closing UpdateBattleValue, which compares the player's
// value with mAdviceBattleValue. pos stays -1 when the player has no record in the room.
void StageMsgInTeam_DiXiaCheng::OnStart() {
    UIItemWidget::OnStart();
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<RoomData> room = logic->allRoomsSet ? logic->allRoomsSet->GetRoomByID(logic->EditRoomID) : nullptr;
    if (room) {
        ShowStageName(stageName, room->tid);
        ShowAdvice(adviceBattleValue, room->tid, mAdviceBattleValue);
        if (const Ref<PlayerRoomData> self = logic->allRoomsSet->GetPlayer(logic->EditRoomID, logic->ownGuid()))
            pos = self->PosInRoom;
    }
    UpdateBattleValue();
}

// The total is added up here over the slots of the whole room, while the player's share comes from
// the rooms set. Without a room the total is shown as 0.
void StageMsgInTeam_DiXiaCheng::UpdateBattleValue() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<RoomData> room = logic->allRoomsSet ? logic->allRoomsSet->GetRoomByID(logic->EditRoomID) : nullptr;
    double total = 0;
    if (room) {
        RefreshHeros(*room, logic->ownNetID(), logic->heroes());
        for (const RoomData::Slot& slot : room->heroes)
            if (slot.hero)
                total += static_cast<double>(slot.hero->battleValue);
    }
    SetText(sumBattleValue, ValueText(total));
    // Without the rooms set there is no share to ask for, so the own value keeps its last text and
    // colour.
    if (!logic->allRoomsSet)
        return;
    const int64_t now = logic->allRoomsSet->GetBattleValueForPlayerInRoom(logic->EditRoomID, logic->ownGuid(),
                                                                          logic->ownNetID(), logic->heroes());
    SetText(nowBattleValue, now);
    // Reaching the advice exactly is enough: with an advice of 5000, 4999 is low and 5000 is met.
    if (nowBattleValue)
        nowBattleValue->SetColor(now < mAdviceBattleValue ? BattleValueLow : BattleValueMet);
}

void StageMsgInTeam_DiXiaCheng::CheckStageMsg() {
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->OpenAsync(DiXiaChengLevelMsgName);
}

void TeamEditRoomInfoUI::Describe(Class<TeamEditRoomInfoUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TeamEditRoomInfoUI::stageName>();
    c.Field<&TeamEditRoomInfoUI::sumBattleValueText>();
    c.Field<&TeamEditRoomInfoUI::adviceBattleValueText>();
    c.Field<&TeamEditRoomInfoUI::nowBattleValueText>();
    c.Field<&TeamEditRoomInfoUI::playerHeadRoots>();
}

// Returns before touching a label when the challenge or its room is missing. UpdateBattleValue
// relies on refRoom, so it does nothing until one Init has got past that check.
void TeamEditRoomInfoUI::Init(Guid challengeRoomID) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<ChallengeRoomData> challenge =
        logic->challengeRoomsSet ? logic->challengeRoomsSet->GetChallengeRoomByID(challengeRoomID) : nullptr;
    if (!challenge || !challenge->room)
        return;
    refRoom = challenge->room;
    RefreshHeros(*refRoom, logic->ownNetID(), logic->heroes());
    ShowStageName(stageName, refRoom->tid);
    ShowAdvice(adviceBattleValueText, refRoom->tid, adviceBattleValue);
    const Ref<PlayerRoomData> self =
        refRoom->players.Find([&](const Ref<PlayerRoomData>& p) { return p && p->guid() == logic->ownGuid(); });
    pos = self ? self->PosInRoom : 0;
    double total = 0;
    double own = 0;
    otherBV = 0;
    for (int i = 0; i < Values::MaxCardInRoom && i < refRoom->heroes.Count(); ++i) {
        const Ref<hero::HeroBattleDataExt>& hero = refRoom->heroes[i].hero;
        if (!hero)
            continue;
        // A slot belongs to the player when its index modulo 3 equals pos. With pos 1 and values
        // 100, 200 and 300 in slots 0 to 2, own is 200, otherBV 400 and the total 600.
        total += static_cast<double>(hero->battleValue);
        (i % 3 == pos ? own : otherBV) += static_cast<double>(hero->battleValue);
    }
    SetText(sumBattleValueText, ValueText(total));
    ShowOwn(own);
    if (playerHeadRoots.IsEmpty())
        return;
    // Heads from an earlier Init are removed first, otherwise a second call would stack new ones
    // on them.
    for (const Ref<Node>& root : playerHeadRoots)
        ClearChildren(root);
    // Heads follow the order of the players list, not PosInRoom; players beyond the number of
    // roots get no head.
    for (int i = 0; i < refRoom->players.Count() && i < playerHeadRoots.Count(); ++i) {
        const Ref<PlayerRoomData>& player = refRoom->players[i];
        if (!player || !playerHeadRoots[i])
            continue;
        const Ref<profile::IPlayerUserUI> ui = profile::PlayerUserClientPlugin::CreatePlayerUserUI(
            playerHeadRoots[i], player->plyInfo, profile::PlayerUIStyle::Dixiacheng,
            static_cast<profile::PlayerUserUIFlag>(profile::PlayerUserUIFlag_Icon | profile::PlayerUserUIFlag_Name));
        if (!ui)
            continue;
        ui->SetWH(playerHeadRoots[i]->size());
        if (!player->isRealPlayer())
            ui->SetRobot(true, RobotTip);
    }
}

// Derives the player's share by subtracting the otherBV stored by Init: a new sum of 650 with
// otherBV 400 shows 250. This holds only while the other players' heroes stay as they were at
// Init.
void TeamEditRoomInfoUI::UpdateBattleValue(double sumBV) {
    if (!refRoom)
        return;
    SetText(sumBattleValueText, ValueText(sumBV));
    ShowOwn(sumBV - otherBV);
}

void TeamEditRoomInfoUI::ShowOwn(double own) {
    SetText(nowBattleValueText, ValueText(own));
    if (nowBattleValueText)
        nowBattleValueText->SetColor(own >= adviceBattleValue ? BattleValueMet : BattleValueLow);
}

} // namespace game::dungeon
