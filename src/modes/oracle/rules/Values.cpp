/*
 * Fills the board's tuning values from the value table, with a fallback for each key, and answers
 * which tiles adjoin a given one. The member initialisers in the header read the first keys, the
 * constructor's body reads the next, and two chained helpers read the last. A list of weights that
 * is too short ends that chain early, so the members behind it stay at the header's starting
 * values. The adjacency is filled at the end and depends on no key.
 */
#include "modes/oracle/rules/Values.h"

#include "base/Parse.h"
#include "framework/log/MyLog.h"
#include "modes/oracle/api/OracleRules.h"
#include "tables/CellLists.h"

namespace game::oracle {

namespace {

// Without a value table the text reads as this, which marks the starting values: they have no tutorial tiles.
constexpr std::string_view NoTable = "\x01";

} // namespace

// The reader has to be in the base first: the initialisers of MysticalStartPos, DesignStage and
// DesignStageFindTreasureMonster call Int while the members are set up, ahead of this body.
Values::Values(TuningValues reader) : TuningValues(reader) {
    if (const std::string grids = String(rows::DesignStageGrids, "", NoTable); grids != NoTable)
        ReadDesignStageGrids(grids);
    Design_Id = Int(rows::Design_Id, 6);
    BuyLimitCount = Int(rows::BuyLimitCount, rows::TradesOtherwise);
    InitMoney = Int(rows::InitMoney, rows::FirstPriceOtherwise);
    UpRate = Int(rows::UpRate, rows::PriceFactorOtherwise);
    DivLimitCount = Int(rows::DivLimitCount, rows::DivinationsOtherwise);
    MysticalPersonInteractTime = Int(rows::MysticalPersonInteractTime, 1);
    // The same key once more, as the shared rules read it: a list of two gives the second pair of weights.
    if (const List<int> pair = Ints(rows::DivLimitCount, "3"); pair.Count() >= 2) {
        BoxDivWeight = pair[0];
        MonsterDivWeight = pair[1];
        // A pair of 30 and 70 gives 100 here. With a single number in the key, the three members
        // stay at 50, 50 and 100.
        AllDivWeight = BoxDivWeight + MonsterDivWeight;
    }
    MysticalPerson = Int(rows::MysticalPerson, 1);
    Cost_Hp_Rate = Float(rows::Cost_Hp_Rate, 0.2f);
    ReadDivWeights();
    FillStepRule();
}

// A piece is a type alone or a type and an id around a colon: 3:12 gives gridType 3 and id 12,
// while a bare 3 leaves the id at its default. A piece that does not parse is logged and dropped
// and the rest are still read, so later tiles move up one place in the list.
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
    const List<int> weights = Ints(rows::DivWeights, "0", "50#50");
    if (weights.Count() < 2) {
        // The later keys keep their starting values, as the shared rules read them.
        static_assert(rows::DivWeights == 2133, "the line names the key");
        MyLog::LogError("valuesTable 2133 length<2");
        return;
    }
    DivMonsterWeight = weights[1];
    DivBoxWeight = weights[0];
    DivSumWeight = DivBoxWeight + DivMonsterWeight;
    ReadLaterKeys();
}

void Values::ReadLaterKeys() {
    TreasureSceneMysticalType = Ints(rows::TreasureSceneMysticalType, "0");
    CacodemonItemType = Int(rows::CacodemonItemType, 1, 3);
    DivBoxPos = Int(rows::DivBoxPos, 8);
    // The key holds whole percents. Dividing by 100.0 and not by 100 keeps the fraction, so 50
    // becomes 0.5 instead of 0.
    ReplyHP = Int(rows::ReplyHP, 50) / 100.0;
    ReplyHPByUseItem = Int(rows::ReplyHPByUseItem, 30) / 100.0;
    findTargetArr = Ints(rows::findTargetArr, "0");
    challengeBossRandWeaponCount = Int(rows::challengeBossRandWeaponCount, 3);
    heroMostWeaponCount = Int(rows::heroMostWeaponCount, 2);
    MysteriousBuyItemId = Int(rows::MysteriousBuyItemId, rows::MoneyItemOtherwise, 4);
    Monster_max_Lightning_count = Int(rows::Monster_max_Lightning_count, 3);
    singleMpValue = Int(1040, 50);
    shopRandomItemCount = Int(rows::shopRandomItemCount, 3);
    redDoorFormworkId = Int(rows::redDoorFormworkId, rows::MysticalLayoutOtherwise, 1);
    godessRandomWeaponCount = Int(rows::godessRandomWeaponCount, 6);
    godFreeStarTalk = Int(rows::godFreeStarTalk, 30004);
    godFreeEndTalk = Int(rows::godFreeEndTalk, -1);
    godStartTalk = Int(rows::godStartTalk, 30008);
    godEndTalk = Int(rows::godEndTalk, 30009);
}

// Filled whatever the keys hold: path finding and the scene's neighbours need all nine.
void Values::FillStepRule() {
    for (int pos = 1; pos <= 9; ++pos)
        step_rule.Set(pos, Neighbours(pos));
}

// The pointer leads into the shared instance's step_rule, so the caller may read the list but does
// not own it.
const List<int>* Values::GetNearPosArr(int pos) {
    return Get().step_rule.Find(pos);
}

} // namespace game::oracle
