/*
 * Shows the scouting of the player's current floor. OnCreate finds the floor's row and starts
 * Fetch, which asks the server for the monsters' remaining hit points and stores the answer in
 * IBabelLogic::scoutData. From that answer and the stage's monsters Fetch works out the progress
 * bar, then starts the enemy team. The team pages through the waves and hands one monster, or
 * null, to each head, and each head reads scoutData for itself. The answer must therefore be
 * stored before the team is drawn.
 */
#include "modes/tower/ui/ScoutUI.h"

#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "engine/canvas/controls/Slider.h"
#include "modes/tower/Tables.h"
#include "modes/tower/api/IBabelPublicLogic.h"
#include "records/tower/Remote.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/text/ClientString.h"

#include <cmath>
#include <optional>

namespace game::tower {
namespace {

using battle::ProType;
using replay::BattleMsgData;

constexpr int ZoneFloorText = 2200;

int CurrentLevel() {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    // 0 stands for "no tower data yet"; callers look the level up and handle a missing row.
    return logic->towerData ? logic->towerData->LevelID : 0;
}

std::string Written(double hp) {
    return battle::PlaceFightEnum::GetProValue(ProType::HP_Current, hp);
}

} // namespace

void TowerMonsterHeadUI::Describe(Class<TowerMonsterHeadUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TowerMonsterHeadUI::monsterHead>();
    c.Field<&TowerMonsterHeadUI::hpTxt>();
    c.Field<&TowerMonsterHeadUI::hpSlider>();
}

void TowerMonsterHeadUI::Init(const Ref<BattleMsgData>& monster) {
    if (!monster) {
        SetText(hpTxt, "");
        SetActive(hpSlider, false);
        SetActive(monsterHead, false);
        return;
    }
    // A head is used again for each wave, so the parts hidden for an empty position have to be
    // switched back on.
    SetActive(hpSlider, true);
    SetActive(monsterHead, true);
    InitMonster(monster->m_tmpid);
    const double* max = monster->m_pros.Find(ProType::HP_Max);
    if (!max) {
        MyLog::LogError("BabelClient-TowerMsonsterHeadUI-Init: monster hpMax not exist");
        return;
    }
    const Ref<ScoutData> scout = GetPlayerLogic<IBabelLogic>()->scoutData;
    // Without scout data the head keeps its picture but its hit points aren't written.
    if (!scout)
        return;
    const auto* entry = scout->monsterProps.Find(monster->m_guid);
    // Null when the monster has no entry or the entry has no current value; both draw a full bar.
    // A stored 0 is a real value and takes the other branch, which is why the pointer is tested
    // and not the number.
    const double* current = entry ? entry->Find(ProType::HP_Current) : nullptr;
    if (current) {
        if (*current == 0) {
            Dead();
            SetBar(hpSlider, 0);
        }
        // For 300 left of 1200 the label holds both values as GetProValue writes them, with a
        // slash between, and the bar gets 300 and 1200.
        SetText(hpTxt, Written(*current) + "/" + Written(*max));
        SetBar(hpSlider, *current, *max);
    } else {
        SetText(hpTxt, Written(*max) + "/" + Written(*max));
        SetBar(hpSlider, 1);
    }
}

// Goes from the monster's row to its model's row, which names the head image. A missing monster is
// logged; a missing model leaves the picture unchanged without a log.
void TowerMonsterHeadUI::InitMonster(int monsterID) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<monster_ITEM> monster = tables->_Monster->GetItemByID(monsterID);
    if (!monster) {
        MyLog::LogError("{0} BabelCient-TowermMonsetrHeadUI: not have the monster:iD:{1}", TableMgr::DataError(),
                        monsterID);
        return;
    }
    const Ref<model_ITEM> model = tables->_Model->GetItemByID(monster->model);
    if (model && monsterHead)
        UIResourceMgr::singleton()->LoadHeroHeadImg(monsterHead, model->headimg);
}

void TowerEnemyTeamUI::Describe(Class<TowerEnemyTeamUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TowerEnemyTeamUI::monsters>();
    c.Field<&TowerEnemyTeamUI::previousBtn>();
    c.Field<&TowerEnemyTeamUI::nextBtn>();
    c.Method<&TowerEnemyTeamUI::NextMstArr>();
    c.Method<&TowerEnemyTeamUI::LastMstArr>();
}

void TowerEnemyTeamUI::Init() {
    // InitMonsterTeam doesn't touch this field, so it is reset here to agree with the wave about
    // to be shown. The arrows count from it.
    wave = 0;
    InitMonsterTeam(0);
}

void TowerEnemyTeamUI::InitMonsterTeam(int arrIndex) {
    const Ref<Tower_ITEM> row = Tower_Table::Find(CurrentLevel());
    if (!row) {
        MyLog::LogError("{0} Tower Table not have the id:{1}", TableMgr::DataError(), CurrentLevel());
        return;
    }
    // Kept in the field so that the arrows can page through the waves without asking for the
    // monsters again.
    data = GetPlayerLogic<replay::IBattleClientLogic>()->GetStageMonsters(row->tower_stage, -1);
    if (data.IsEmpty()) {
        MyLog::LogError("BabelClient-TowerEnemyTeamUI-Init:battleLogic.GetStageMonsters is null,stage:{0}",
                        row->tower_stage);
        return;
    }
    ShowWave(arrIndex);
}

void TowerEnemyTeamUI::ShowWave(int arrIndex) {
    // Runs over the heads and not over the monsters, so positions beyond the end of a short wave
    // get null and are emptied instead of keeping the previous wave's monster.
    for (int i = 0; i < monsters.Count(); ++i) {
        Ref<BattleMsgData> monster;
        if (arrIndex < data.Count() && i < data[arrIndex].Count())
            monster = data[arrIndex][i];
        if (monsters[i])
            monsters[i]->Init(monster);
    }
    SetActive(previousBtn, arrIndex != 0);
    // With three waves, wave 0 shows only the next arrow (0 < 2), wave 1 shows both, and wave 2
    // shows only the previous one.
    SetActive(nextBtn, arrIndex < data.Count() - 1);
}

void TowerEnemyTeamUI::NextMstArr() {
    // The check comes before the increment, so wave stays a valid index: with three waves it stops
    // at 2.
    if (data.IsEmpty() || wave + 1 >= data.Count())
        return;
    ShowWave(++wave);
}

void TowerEnemyTeamUI::LastMstArr() {
    if (data.IsEmpty() || wave <= 0)
        return;
    ShowWave(--wave);
}

void EnemyTeamUI::Describe(Class<EnemyTeamUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&EnemyTeamUI::monsters>();
}

void ScoutUI::Describe(Class<ScoutUI>& c) {
    c.Base<View>();
    c.Field<&ScoutUI::LevelTxt>();
    c.Field<&ScoutUI::JinDuSlider>();
    c.Field<&ScoutUI::JinDuTxt>();
    c.Field<&ScoutUI::enemyTeam>();
}

void ScoutUI::OnCreate() {
    View::OnCreate();
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    // Before the server has sent the tower there is nothing to scout.
    if (!logic->towerData)
        return;
    const int levelID = CurrentLevel();
    const Ref<Tower_ITEM> row = Tower_Table::Find(levelID);
    if (!row) {
        MyLog::LogError("BabelClient-ScoutUI-Awake:towerITEM is null; id:{0}", levelID);
        return;
    }
    SetText(LevelTxt, ClientText(ZoneFloorText, row->zone, row->tower));
    Fetch(levelID, row->tower_stage);
}

Task<> ScoutUI::Fetch(int levelID, int stage) {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    // The result has two layers: an empty optional means no answer came, while a null reference
    // inside it means the server answered without data, which is logged.
    const std::optional<Ref<ScoutData>> answer =
        co_await Player::Me()->SendR(IBabelServer::GetScoutData, levelID).Reply();
    // A call without an answer does nothing further.
    if (IsDestroyed() || !answer)
        co_return;
    const Ref<ScoutData>& reply = *answer;
    if (!reply) {
        MyLog::LogError("BabelClient-ScoutUI-Awake: BabelServer.v.GetScoutData,result is null");
        co_return;
    }
    // Must come before enemyTeam->Init() below, because the heads read this field.
    logic->scoutData = reply;
    // The reply may come after a relogin took the player away.
    const auto battle = FindPlayerLogic<replay::IBattleClientLogic>();
    const List<List<Ref<BattleMsgData>>> waves =
        battle ? battle->GetStageMonsters(stage, -1) : List<List<Ref<BattleMsgData>>>{};
    if (waves.IsEmpty()) {
        MyLog::LogError("BabelClient-ScoutUI-Awake:mstData is null");
        co_return;
    }
    // Flattens the waves into one list, without the empty positions, so each guid can be looked up
    // whatever wave its monster is in.
    List<Ref<BattleMsgData>> all;
    for (const List<Ref<BattleMsgData>>& wave : waves)
        for (const Ref<BattleMsgData>& monster : wave)
            if (monster)
                all.Add(monster);
    if (!reply->monsterProps.IsEmpty()) {
        double lost = 0;
        for (const auto& [guid, pros] : reply->monsterProps) {
            Ref<BattleMsgData> found;
            for (const Ref<BattleMsgData>& monster : all)
                if (monster->m_guid == guid)
                    found = monster;
            if (!found) {
                MyLog::LogError("BabelClient-ScoutUI-Awake:mstD is null;monster:{0}", guid);
                continue;
            }
            const double* max = found->m_pros.Find(ProType::HP_Max);
            const double* current = pros.Find(ProType::HP_Current);
            // Only monsters the server has an entry for can add to the loss; one with 500 at most
            // and 200 left adds 300.
            lost += (max ? *max : 0) - (current ? *current : 0);
        }
        if (!battle::BattlePublic::singleton())
            MyLog::LogError("BattlePublic.singleton is null");
        const double total = battle::BattlePublic::GetStageAllMonsterHP(stage);
        // With 2000 in total and 500 lost this is 0.75, shown as 75%. A total of 0 would divide by
        // zero and counts as untouched. The text cuts the fraction off, so 99.6 reads 99%.
        const double standing = total > 0 ? 1 - lost / total : 1;
        SetBar(JinDuSlider, standing);
        SetText(JinDuTxt, Format("{0}%", static_cast<int64_t>(std::trunc(standing * 100))));
    } else {
        SetBar(JinDuSlider, 1);
        SetText(JinDuTxt, "100%");
    }
    if (enemyTeam)
        enemyTeam->Init();
}

} // namespace game::tower
