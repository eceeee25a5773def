#include "modes/oracle/rules/Values.h"

#include "base/Parse.h"
#include "framework/log/MyLog.h"
#include "tables/CellLists.h"

namespace game::oracle {

namespace {

// Without a value table the text reads as this, which marks the starting values: they have no tutorial tiles.
constexpr std::string_view NoTable = "\x01";

} // namespace

Values::Values(TuningValues reader) : TuningValues(reader) {
    if (const std::string grids = String(2122, "", NoTable); grids != NoTable)
        ReadDesignStageGrids(grids);
    Design_Id = Int(2126, 6);
    BuyLimitCount = Int(2129, 5);
    InitMoney = Int(2130, 1);
    UpRate = Int(2131, 2);
    DivLimitCount = Int(2132, 3);
    MysticalPersonInteractTime = Int(2137, 1);
    // The same key once more, as the shared rules read it: a list of two gives the second pair of weights.
    if (const List<int> pair = Ints(2132, "3"); pair.Count() >= 2) {
        BoxDivWeight = pair[0];
        MonsterDivWeight = pair[1];
        AllDivWeight = BoxDivWeight + MonsterDivWeight;
    }
    MysticalPerson = Int(2111, 1);
    Cost_Hp_Rate = Float(2113, 0.2f);
    ReadDivWeights();
    FillStepRule();
}

void Values::ReadDesignStageGrids(const std::string& text) {
    for (const std::string& piece : CommonUtils::SplitArray(text)) {
        GridTypeItem item;
        if (const size_t colon = piece.find(':'); colon != std::string::npos) {
            const std::string type = piece.substr(0, colon), id = piece.substr(colon + 1);
            int typeValue = 0;
            if (!TryParseInt(type, typeValue) || !TryParseInt(id, item.id)) {
                MyLog::LogError("Oracle Value Init str=" + type + "," + id + " is not int");
                continue;
            }
            item.gridType = static_cast<OracleEnum::eOracleGridType>(typeValue);
        } else {
            int typeValue = 0;
            if (!TryParseInt(piece, typeValue)) {
                MyLog::LogError("Oracle Value Init str=" + piece + " is not int");
                continue;
            }
            item.gridType = static_cast<OracleEnum::eOracleGridType>(typeValue);
        }
        DesignStageGrids.Add(item);
    }
}

void Values::ReadDivWeights() {
    const List<int> weights = Ints(2133, "0", "50#50");
    if (weights.Count() < 2) {
        // The later keys keep their starting values, as the shared rules read them.
        MyLog::LogError("valuesTable 2133 length<2");
        return;
    }
    DivMonsterWeight = weights[1];
    DivBoxWeight = weights[0];
    DivSumWeight = DivBoxWeight + DivMonsterWeight;
    ReadLaterKeys();
}

void Values::ReadLaterKeys() {
    TreasureSceneMysticalType = Ints(2141, "0");
    CacodemonItemType = Int(2142, 1, 3);
    DivBoxPos = Int(2143, 8);
    ReplyHP = Int(2135, 50) / 100.0;
    ReplyHPByUseItem = Int(2134, 30) / 100.0;
    findTargetArr = Ints(2136, "0");
    challengeBossRandWeaponCount = Int(2138, 3);
    heroMostWeaponCount = Int(2139, 2);
    MysteriousBuyItemId = Int(2144, 2, 4);
    Monster_max_Lightning_count = Int(2145, 3);
    singleMpValue = Int(1040, 50);
    shopRandomItemCount = Int(2146, 3);
    redDoorFormworkId = Int(2148, 2, 1);
    godessRandomWeaponCount = Int(2149, 6);
    godFreeStarTalk = Int(2150, 30004);
    godFreeEndTalk = Int(2151, -1);
    godStartTalk = Int(2152, 30008);
    godEndTalk = Int(2153, 30009);
}

// Filled whatever the keys hold: path finding and the scene's neighbours need all nine.
void Values::FillStepRule() {
    step_rule.Set(1, {2, 4});
    step_rule.Set(2, {1, 3, 5});
    step_rule.Set(3, {2, 6});
    step_rule.Set(4, {1, 5, 7});
    step_rule.Set(5, {2, 4, 6, 8});
    step_rule.Set(6, {3, 5, 9});
    step_rule.Set(7, {4, 8});
    step_rule.Set(8, {5, 7, 9});
    step_rule.Set(9, {6, 8});
}

const List<int>* Values::GetNearPosArr(int pos) {
    return Get().step_rule.Find(pos);
}

} // namespace game::oracle
