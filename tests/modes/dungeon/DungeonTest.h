#pragma once

#include "base/Set.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "modes/dungeon/ui/room/TeamEditorUI_DiXiaCheng.h"
#include "records/dungeon/Remote.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/dungeon/DungeonAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::dungeon {

/// The stand-in's dungeon: stage 1 with rooms 101 (full), 102 (Oren), 103 (Guard Bot and Lio) and Nia's 201.
class DungeonTest : public GameTest {
protected:
    static Ref<DiXiaChengLogic> Logic() { return DiXiaChengLogic::singleton(); }
    static int BoxShown() {
        const Ref<MessgeBoxRequest>& box = MessageBoxMgr::singleton()->GetCurMessageBox();
        return box ? box->GetResID() : 0;
    }
    Guid RoomOf(int roomId) const { return answers->Room(roomId)->netGuid.guid; }
    /// Opens the hub and lets it settle on its stages.
    Ref<DiXiaChengMainUI> OpenHub() {
        Open(DiXiaChengMainName);
        StepUntil([] { return IsOpen(DiXiaChengMainName); });
        Settle();
        return UIMgr::singleton()->FindView<DiXiaChengMainUI>();
    }
    /// From the open hub, watches the first stage's rooms and enters room 102 at position 1 (slots 1, 4 and 7): its
    /// editor, or null when the entry is refused.
    Ref<TeamEditorUI_DiXiaCheng> EnterRoom102() {
        Logic()->NowStageID = 1;
        Await(Logic()->C_StartGetWatchRooms(1));
        if (!Await(Logic()->C_EnterWatchRoom(RoomOf(102), RoomForTeamType::MatchRoom)))
            return nullptr;
        StepUntil([] { return IsOpen(RoomMainUIName) && !IsOpen(DiXiaChengMainName); });
        Settle();
        return UIMgr::singleton()->FindView<TeamEditorUI_DiXiaCheng>();
    }
    /// The first boss challenge of each room is lost, with the sample record of a lost boss fight; the stand-in
    /// fights those after it.
    void LoseFirstBossOfEachRoom() {
        gate.On(IDiXiaChengService::StartChallengeBoss, [this, lost = Set<Guid>()](Guid room) mutable {
            if (lost.Contains(room))
                return answers->FightBoss(room);
            lost.Add(room);
            const auto reply = New<BossFightData>();
            reply->fightData = server.Get<standin::BattleAnswers>()->Record("dungeon-boss-loss");
            return reply;
        });
    }
    /// The player's heroes, in the stand-in's order.
    List<Guid> OwnHeroes() const {
        List<Guid> heroes;
        for (const auto& [guid, hero] : server.Get<standin::HeroAnswers>()->heroes->allHeroData)
            heroes.Add(guid);
        return heroes;
    }

    const Ref<standin::DungeonAnswers> answers = server.Get<standin::DungeonAnswers>();
};

} // namespace game::dungeon
