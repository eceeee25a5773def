/*
 * Swaps the room window and the pre-battle window so that one stands in for the other. Both
 * constructors pass their teams to `BattlePreviewLogic` and then close the room; `Return` lets the
 * base finish first, then reopens the room and fills it from `ShiKongLieXiLogic`.
 */
#include "modes/rift/ShiKongLieXiPreviewLogic.h"

#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/api/Windows.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "ui/windows/UIMgr.h"

namespace game::rift {

ShiKongLieXiPreviewLogic::ShiKongLieXiPreviewLogic(team::TeamMapType attackTeam, team::HeroBattleDataExts enemyHeros,
                                                   bool isShowHp, team::HeroProValues myProps, bool CanEditTeam)
    : BattlePreviewLogic(attackTeam, std::move(enemyHeros), isShowHp, std::move(myProps), CanEditTeam) {
    CloseRoom();
}

ShiKongLieXiPreviewLogic::ShiKongLieXiPreviewLogic(team::HeroBattleDataExts attcker, team::HeroBattleDataExts defenster,
                                                   bool isShowHp, bool CanEditTeam)
    : BattlePreviewLogic(std::move(attcker), std::move(defenster), isShowHp, CanEditTeam) {
    CloseRoom();
}

void ShiKongLieXiPreviewLogic::CloseRoom() {
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->Close(ShiKongLieXiRoomName);
}

void ShiKongLieXiPreviewLogic::Return() {
    BattlePreviewLogic::Return();
    const Ref<View> view = UIMgr::singleton()->Open(ShiKongLieXiRoomName);
    const Ref<ShiKongLieXiLogic> logic = ShiKongLieXiLogic::singleton();
    // The reopened window is filled from the room kept in `playerRoomData`, without a new request
    // here. That room may be null after a missing answer.
    if (const auto room = As<ShiKongLieXiRoomUI>(view); room && logic)
        room->InitRoom(logic->playerRoomData);
}

} // namespace game::rift
