/*
 * Fills the boss room's screen from the player's dungeon logic, with `EditRoomID` as the key its
 * two panels share. The team panel turns the room's monster ids into 3D models, one per slot; the
 * advice panel goes from the room to its stage id and from there to the stage's text row. Both
 * fill themselves from `OnStart`, so `EditRoomID` has to be set before they start. The fight
 * button only opens the confirmation window, whose own button starts the boss.
 */
#include "modes/dungeon/ui/boss/BossRoomUI.h"

#include "battle/stage/api/DisplayModels.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "shell/player/Player.h"
#include "tables/rows/battle/MonsterTable.h"
#include "ui/windows/UIMgr.h"

namespace game::dungeon {

void BossRoomMainUI::Describe(Class<BossRoomMainUI>& c) {
    c.Base<View>();
    c.Method<&BossRoomMainUI::OnClickFight>();
}

void BossRoomMainUI::CreateImp() {
    title = money::AddTitleBar(*this, ClientText(TitleText));
}

void BossRoomMainUI::OnClickFight() {
    UIMgr::singleton()->OpenAsync(ChallengeBossConfirmName);
}

void BossTeamUI::Describe(Class<BossTeamUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BossTeamUI::monsterSlotArray>();
    c.Field<&BossTeamUI::model_3D_scale>();
}

void BossTeamUI::OnStart() {
    UIItemWidget::OnStart();
    PlaceMonster();
}

void BossTeamUI::PlaceMonster() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    // No value means the logic has no monster list for the room and is logged; an empty list
    // passes and just places nothing.
    const std::optional<List<int>> monsters = logic->GetMonsters(logic->EditRoomID);
    if (!monsters) {
        MyLog::LogError("没有怪物");
        return;
    }
    // The index counts formation places and slots alike, so a skipped monster leaves its slot
    // empty and the others don't move up: ids 0, 501, -1 put one model into slot 1.
    for (int i = 0; i < monsters->Count(); ++i) {
        if (i >= monsterSlotArray.Count()) {
            MyLog::LogError("怪物数量越界");
            return;
        }
        // An empty formation slot: -1, or 0 as the stage rows write it.
        const int id = (*monsters)[i];
        if (id <= 0 || !monsterSlotArray[i])
            continue;
        const Ref<monster_ITEM> row = MonsterTable::Find(id);
        if (!row) {
            MyLog::LogError("not exist the monster:id:{0} in table", id);
            continue;
        }
        const Ref<Node>& slot = monsterSlotArray[i];
        const Ref<stage::RoleSimple> model =
            stage::RoleManager::LoadRoleSimple(row->model, slot, Vector3::Zero, Vector3::Zero);
        if (!model)
            continue;
        // The layer goes to the whole subtree, since the model's child nodes carry layers of their
        // own.
        model->node()->SetLayerOfSubtree(slot->layer());
        model->node()->SetLocalScale({model_3D_scale, model_3D_scale, model_3D_scale});
    }
}

void BossBattleAdviceUI::Describe(Class<BossBattleAdviceUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BossBattleAdviceUI::ChapterName>();
    c.Field<&BossBattleAdviceUI::StageName>();
    c.Field<&BossBattleAdviceUI::BossAdvice>();
    c.Method<&BossBattleAdviceUI::GuanBi>();
}

void BossBattleAdviceUI::OnStart() {
    UIItemWidget::OnStart();
    ShowBattleAdvice();
}

void BossBattleAdviceUI::ShowBattleAdvice() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Guid room = logic->EditRoomID;
    if (room.IsEmpty()) {
        MyLog::LogError("EditRoomID is empty");
        return;
    }
    // A missing room set and an unknown room both end as null here and share the error below.
    const Ref<RoomData> data = logic->allRoomsSet ? logic->allRoomsSet->GetRoomByID(room) : nullptr;
    if (!data) {
        MyLog::LogError("room is null in allRoomsSet;当前编辑房间");
        return;
    }
    const Ref<offstage_s_ITEM> stage = OffStage_sTable::Find(data->tid);
    if (!stage) {
        MyLog::LogError("offStage is null ; stageID:{0}", data->tid);
        return;
    }
    SetText(StageName, stage->name);
    SetText(BossAdvice, stage->Raiders);
}

void BossBattleAdviceUI::GuanBi() {
    node()->SetActive(false);
}

} // namespace game::dungeon
