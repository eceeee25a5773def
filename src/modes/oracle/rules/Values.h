#pragma once

// The board's tuning values, shared with the server's rules. Most are read from the rows of api/ValueRows.h in a fixed
// order; the few that no key sets, and the adjacency of the 3x3 board, are fixed. Several members serve only the
// shared rules and are read by nothing of the client.

#include "base/Dict.h"
#include "base/List.h"
#include "modes/oracle/api/ValueRows.h"
#include "modes/oracle/rules/Kinds.h"
#include "records/team/Enums.h"
#include "tables/values/TuningValues.h"

#include <optional>
#include <string>

namespace game::oracle {

struct Values : TuningValues<Values> {
    Values(TuningValues reader = {});

    /// The neighbours of a tile, rising; null outside 1 to 9.
    static const List<int>* GetNearPosArr(int pos);

    // Fixed.
    int Zero = 0;
    int GridNum = 9;
    int RandomGridNum = GridNum - 2;
    int InitOracleStageID = 1;
    int GridItemNum = 1;
    int SubTeamNum = 3; // rows of heads: hero n goes to row n mod 3
    int DefaultMonsterModelID = 3000;
    int DefaultBossModelID = 3001;
    int OracleGuide = 19;
    int MysticalLayerNum = 10000;
    int MainLayerNum = 1;
    int StartPos = 1;
    int BossPos = 9;
    double useItemHpValue = 0.5;
    team::TeamMapType teamMapType = team::TeamMapType::NewOracle;

    // Read in this order.
    int MysticalStartPos = Int(rows::MysticalStartPos, 1);
    int DesignStage = Int(rows::DesignStage, 1); // the tutorial chapter, which starts with a partial team unasked
    int DesignStageFindTreasureMonster = Int(rows::DesignStageFindTreasureMonster, 2);
    List<GridTypeItem> DesignStageGrids;
    int Design_Id = 6;
    int BuyLimitCount = 5; // trades that one merchant offers
    int InitMoney = 1;     // the first trade's price
    int UpRate = 2;        // and the factor with each trade
    int DivLimitCount = 3;
    int MysticalPersonInteractTime = 1;
    int MysticalPerson = 1; // the model of a mystical person's tile
    float Cost_Hp_Rate = 0.2f;
    int DivBoxWeight = 50;
    int DivMonsterWeight = 50;
    int DivSumWeight = 100;
    int BoxDivWeight = 50;
    int MonsterDivWeight = 50;
    int AllDivWeight = 100;
    std::optional<List<int>> TreasureSceneMysticalType;
    int CacodemonItemType = 3;
    int DivBoxPos = 8;
    double ReplyHP = 0.5;
    double ReplyHPByUseItem = 0.3;
    std::optional<List<int>> findTargetArr;
    int challengeBossRandWeaponCount = 3;
    int heroMostWeaponCount = 2;
    int MysteriousBuyItemId = 4; // the run's item that pays for weapons and goods
    int Monster_max_Lightning_count = 3;
    int singleMpValue = 50;
    int shopRandomItemCount = 3;
    int redDoorFormworkId = 1;
    int godessRandomWeaponCount = 6;
    int godFreeStarTalk = 30004;
    int godFreeEndTalk = -1;
    int godStartTalk = 30008;
    int godEndTalk = 30009;

    Dict<int, List<int>> step_rule;

private:
    void ReadDesignStageGrids(const std::string& text);
    void ReadDivWeights();
    void ReadLaterKeys();
    void FillStepRule();
};

} // namespace game::oracle
