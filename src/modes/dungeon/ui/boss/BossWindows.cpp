/*
 * Runs the windows around the end of a boss fight. Confirming and giving up pass straight to the
 * dungeon logic, and a new try enters the room in `EditRoomID` again. The report works from a room
 * record handed over as window data: the controller casts it in `PrepareData`, and the view reads
 * it in `CreateImp` to set the boss marks, the bar and the rewards.
 */
#include "modes/dungeon/ui/boss/BossWindows.h"

#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/log/MyLog.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/main/StageUI.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "shell/player/Player.h"

namespace game::dungeon {

void BossBattleConfirmUI::Describe(Class<BossBattleConfirmUI>& c) {
    c.Base<View>();
    c.Method<&BossBattleConfirmUI::Confirm>();
}

void BossBattleConfirmUI::Confirm() {
    GetPlayerLogic<IDiXiaChengLogic>()->C_StartChallengeBoss(true);
}

void DiXiaChengChallengeFail::Describe(Class<DiXiaChengChallengeFail>& c) {
    c.Base<View>();
    c.Method<&DiXiaChengChallengeFail::GiveUpClick>();
    c.Method<&DiXiaChengChallengeFail::ReChallengeClick>();
}

Task<> DiXiaChengChallengeFail::GiveUpClick() {
    // Holds the window alive across the wait. It may have been closed in the meantime, hence the
    // `hasClose` test before closing it.
    const Ref<DiXiaChengChallengeFail> self(this);
    co_await GetPlayerLogic<IDiXiaChengLogic>()->GiveUpChallengeBoss();
    if (!self->hasClose())
        self->Close();
}

void DiXiaChengChallengeFail::ReChallengeClick() {
    GetPlayerLogic<IDiXiaChengLogic>()->EnterChallengeRoom(GetPlayerLogic<IDiXiaChengLogic>()->EditRoomID, {}, true,
                                                           false);
}

Task<> DiXiaChengReportController::PrepareData() {
    co_await Window::PrepareData();
    // Window data of another type gives null here, which `CreateImp` treats as having no room.
    data = As<CreateData>(windowData);
}

void DiXiaChengReport::Describe(Class<DiXiaChengReport>& c) {
    c.Base<View>();
    c.Field<&DiXiaChengReport::process>();
    c.Field<&DiXiaChengReport::bosss>();
    c.Field<&DiXiaChengReport::rewardRoot>();
}

void DiXiaChengReport::CreateImp() {
    controller = As<DiXiaChengReportController>(window());
    const Ref<ChallengeRoomData> room = controller && controller->data ? controller->data->roomData : nullptr;
    if (!room || !room->room)
        return;
    const Ref<offstage_ITEM> row = OffStageTable::Find(room->room->tid);
    if (!row) {
        MyLog::LogError("offstage_Item is not exist at stageID:{0}", room->room->tid);
        return;
    }
    const int index = room->wave ? room->wave->wave_index : 0;
    const bool finished = room->wave && room->wave->isFinish;
    // Stops at the shorter of the two lists; marks beyond the stage's waves are left as they are.
    for (int i = 0; i < row->Wellens.Count() && i < bosss.Count(); ++i) {
        if (!bosss[i])
            continue;
        // With index 2 and that wave unfinished, marks 0 and 1 are reached and mark 2 is not; once
        // it is finished, mark 2 is reached too.
        const bool reached = i < index || (i == index && finished);
        bosss[i]->SetBossState(reached ? EReportBoss::Reach : EReportBoss::Unreach);
    }
    if (process) {
        float value = 1;
        // The bar is full after a complete victory or on the last wave. Otherwise it ends at the
        // current mark, whose x counts from the bar's centre: width 400 and x -100 give (200 -
        // 100) / 400 = 0.25.
        if (!room->isAllVictory && index != row->Wellens.Count() - 1) {
            const float w = process->node()->sizeDelta().x;
            const float x = bosss.HasIndex(index) && bosss[index] ? bosss[index]->node()->anchoredPosition().x : 0;
            value = w > 0 ? (w / 2 + x) / w : 0;
        }
        process->SetValue(value);
    }
    if (rewardRoot)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(room->rewardGroupSet, rewardRoot, true);
    MyLog::Log("DiXiaChengReport");
}

} // namespace game::dungeon
