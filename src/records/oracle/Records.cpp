/*
 * Numbers the fields of the board's records and adds those records, their enums and their
 * collections to the shared model. The saved tree runs from OraclePublicDatas through
 * FightDataTemp and BaseScene down to OracleMapGrid, whose payload is one of five subtypes. The
 * result records describe what comes back from operations on the board. Field, subtype and model
 * numbers are three separate sets, so one value may appear in more than one of them.
 */
#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/PublicSerializer.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/Conditions.h"
#include "records/oracle/Enums.h"
#include "records/oracle/GridData.h"
#include "records/oracle/OraclePublicDatas.h"
#include "records/oracle/Results.h"

namespace game::oracle {

void GridPosData::Describe(Class<GridPosData>& c) {
    c.Field<&GridPosData::layer>(1);
    c.Field<&GridPosData::pos>(2);
}

// Empty, but needed as the declared type of a tile's gridData. The kinds of payload are told apart
// by the subtype numbers 101 to 105 that they claim below.
void GridBaseData::Describe(Class<GridBaseData>&) {}

void BoxGridData::Describe(Class<BoxGridData>& c) {
    c.Base<GridBaseData>();
    c.Subtype<GridBaseData>(101);
    c.Field<&BoxGridData::boxId>(1);
}

void ItemGridData::Describe(Class<ItemGridData>& c) {
    c.Base<GridBaseData>();
    c.Subtype<GridBaseData>(102);
    c.Field<&ItemGridData::itemid>(1);
}

void MysticalData::Describe(Class<MysticalData>& c) {
    c.Base<GridBaseData>();
    c.Subtype<GridBaseData>(103);
    c.Field<&MysticalData::type>(1);
    c.Field<&MysticalData::divCount>(2);
    c.Field<&MysticalData::transactionCount>(3);
    c.Field<&MysticalData::stageID>(4);
    c.Field<&MysticalData::battleResult>(5);
    // The numbers go from 5 to 7; 6 is not in use here.
    c.Field<&MysticalData::shopRandomList>(7);
    c.Field<&MysticalData::alreadyBuyItemList>(8);
}

void MonsterData::Describe(Class<MonsterData>& c) {
    c.Base<GridBaseData>();
    c.Subtype<GridBaseData>(104);
    c.Field<&MonsterData::stageID>(1);
    c.Field<&MonsterData::showMonsterID>(2);
    c.Field<&MonsterData::battleResult>(3);
    c.Field<&MonsterData::lightningCount>(4);
}

void TransferDoorData::Describe(Class<TransferDoorData>& c) {
    c.Base<GridBaseData>();
    c.Subtype<GridBaseData>(105);
    // The only field of this record, yet its number is 3. Numbers need not start at 1 or follow
    // each other.
    c.Field<&TransferDoorData::gridPos>(3);
}

void OracleMapGrid::Describe(Class<OracleMapGrid>& c) {
    c.Field<&OracleMapGrid::pos>(1);
    c.Field<&OracleMapGrid::state>(2);
    c.Field<&OracleMapGrid::type>(3);
    // Declared as the base type, so a reader gets the concrete payload through accessors such as
    // MonsterData(), which check the kind.
    c.Field<&OracleMapGrid::gridData>(4);
}

// logicScene is deliberately absent, since it is a client helper. A layer built from received data
// starts with it null.
void BaseScene::Describe(Class<BaseScene>& c) {
    c.Field<&BaseScene::allGridDic>(1);
    // The numbers jump from 1 to 4 here.
    c.Field<&BaseScene::oracle_itemid>(4);
    c.Field<&BaseScene::oracle_formworkId>(5);
    c.Field<&BaseScene::layer>(6);
    c.Field<&BaseScene::allGridItemPool>(7);
}

// isFree is carried even when no offer is open, because ClearGoddessWeapon leaves it as it was.
void MagicalWeaponData::Describe(Class<MagicalWeaponData>& c) {
    c.Field<&MagicalWeaponData::magicalWeaponDic>(1);
    c.Field<&MagicalWeaponData::canUse>(2);
    c.Field<&MagicalWeaponData::goddessRandomWeaponList>(3);
    c.Field<&MagicalWeaponData::isFree>(4);
    c.Field<&MagicalWeaponData::alreadyBuyWeaponList>(5);
}

void FightDataTemp::Describe(Class<FightDataTemp>& c) {
    c.Field<&FightDataTemp::currentStage>(1);
    c.Field<&FightDataTemp::star>(2);
    c.Field<&FightDataTemp::heroProsPercent>(3);
    c.Field<&FightDataTemp::getItemDic>(4);
    c.Field<&FightDataTemp::allScene>(5);
    // Number 6 is passed over, so the weapons have 7.
    c.Field<&FightDataTemp::magicalWeapon>(7);
    c.Field<&FightDataTemp::curPos>(8);
    c.Field<&FightDataTemp::maxLayer>(9);
}

void OracleStage::Describe(Class<OracleStage>& c) {
    c.Field<&OracleStage::id>(1);
    c.Field<&OracleStage::star>(2);
    c.Field<&OracleStage::getRewardList>(3);
}

// The saved block has two fields of its own, numbered 6 and 7, and is subtype 253 of
// PlayerLogicDataBase, next to 205 for the currencies and 259 for the offline report.
void OraclePublicDatas::Describe(Class<OraclePublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(253);
    c.Field<&OraclePublicDatas::serverFightData>(6);
    c.Field<&OraclePublicDatas::throughStages>(7);
}

void OracleFightDataResult::Describe(Class<OracleFightDataResult>& c) {
    c.Field<&OracleFightDataResult::state>(1);
    c.Field<&OracleFightDataResult::data>(2);
}

// The numbers in use are 1, 2, 4, 5, 7, 10, 12 and 13. Read them from the calls; the position of a
// line does not give its number.
void ChallengeResult::Describe(Class<ChallengeResult>& c) {
    c.Field<&ChallengeResult::state>(1);
    c.Field<&ChallengeResult::allGridDic>(2);
    c.Field<&ChallengeResult::placeFightData>(4);
    c.Field<&ChallengeResult::heroPros>(5);
    c.Field<&ChallengeResult::getItemDic>(7);
    // The member is spelled this way in the record; the field is identified by 10.
    c.Field<&ChallengeResult::statr>(10);
    c.Field<&ChallengeResult::newScene>(12);
    c.Field<&ChallengeResult::challengeBossWeaponList>(13);
}

void ChallengeEndChange::Describe(Class<ChallengeEndChange>& c) {
    c.Field<&ChallengeEndChange::gridData>(1);
    c.Field<&ChallengeEndChange::newScene>(2);
}

void SetGridPosResult::Describe(Class<SetGridPosResult>& c) {
    c.Field<&SetGridPosResult::heroPros>(1);
    c.Field<&SetGridPosResult::getItemDic>(2);
    c.Field<&SetGridPosResult::isRevive>(3);
}

void UseItemData::Describe(Class<UseItemData>& c) {
    c.Field<&UseItemData::posData>(1);
    c.Field<&UseItemData::efItemId>(2);
    c.Field<&UseItemData::heroId>(3);
    c.Field<&UseItemData::oldId>(4);
}

void UseItemSkillResult::Describe(Class<UseItemSkillResult>& c) {
    c.Field<&UseItemSkillResult::isSucceed>(1);
    c.Field<&UseItemSkillResult::isEffect>(2);
    c.Field<&UseItemSkillResult::count>(3);
    c.Field<&UseItemSkillResult::allGridDic>(4);
    c.Field<&UseItemSkillResult::posidList>(5);
    c.Field<&UseItemSkillResult::heroList>(6);
    c.Field<&UseItemSkillResult::heroProsPercent>(7);
    c.Field<&UseItemSkillResult::goddessRandomWeaponList>(8);
}

// Has the same three field names and numbers as TransactionResult, but the two are distinct types
// with model numbers 494 and 492.
void GiveItemResult::Describe(Class<GiveItemResult>& c) {
    c.Field<&GiveItemResult::grid>(1);
    c.Field<&GiveItemResult::getItemDic>(2);
    c.Field<&GiveItemResult::itemId>(3);
}

void TransactionResult::Describe(Class<TransactionResult>& c) {
    c.Field<&TransactionResult::grid>(1);
    c.Field<&TransactionResult::getItemDic>(2);
    c.Field<&TransactionResult::itemId>(3);
}

void DivResult::Describe(Class<DivResult>& c) {
    c.Field<&DivResult::getItemDic>(1);
    c.Field<&DivResult::divGridType>(2);
}

void MysticalCurseLeaveResult::Describe(Class<MysticalCurseLeaveResult>& c) {
    c.Field<&MysticalCurseLeaveResult::grid>(1);
    // Number 5 directly after 1; nothing here uses 2 to 4.
    c.Field<&MysticalCurseLeaveResult::heroPros>(5);
}

void RewardSetInfo::Describe(Class<RewardSetInfo>& c) {
    c.Field<&RewardSetInfo::originalReward>(1);
    c.Field<&RewardSetInfo::AdditionRewards>(2);
}

void FastChallengeResult::Describe(Class<FastChallengeResult>& c) {
    c.Field<&FastChallengeResult::state>(1);
    c.Field<&FastChallengeResult::Rewards>(2);
}

// The 123 below is this type's place among the subtypes of ConditionActionData. Its model number
// is 201, and 123 in the model belongs to DBMoneyDatas.
void PassOracleIDStarNumActionData::Describe(Class<PassOracleIDStarNumActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(123);
    c.Field<&PassOracleIDStarNumActionData::oracle_id>(1);
}

} // namespace game::oracle

// The model is shared with the other features, and their numbers interleave: 484 is the offline
// report, between the currencies' 483 and 485 here. No model number repeats across the three
// functions, so a new entry has to look beyond this one.
void game::RegisterOracleRecords(PublicSerializer& model) {
    using namespace oracle;

    model.Add<OraclePublicDatas>(136);
    model.Add<PassOracleIDStarNumActionData>(201);
    // The five payload kinds have 265 to 269 here and 101 to 105 as subtypes, in the same order.
    model.Add<BoxGridData>(265);
    model.Add<ItemGridData>(266);
    model.Add<MysticalData>(267);
    model.Add<MonsterData>(268);
    model.Add<TransferDoorData>(269);
    model.Add<MagicalWeaponData>(485);
    model.Add<FightDataTemp>(486);
    model.Add<BaseScene>(487);
    model.Add<OracleMapGrid>(488);
    model.Add<OracleStage>(489);
    model.Add<MysticalCurseLeaveResult>(490);
    model.Add<DivResult>(491);
    model.Add<TransactionResult>(492);
    model.Add<SetGridPosResult>(493);
    model.Add<GiveItemResult>(494);
    model.Add<OracleFightDataResult>(495);
    model.Add<ChallengeResult>(496);
    model.Add<GridPosData>(497);
    model.Add<UseItemData>(498);
    model.Add<ChallengeEndChange>(499);
    model.Add<RewardSetInfo>(500);
    model.Add<FastChallengeResult>(501);
    model.Add<UseItemSkillResult>(502);
    // The payload base is added on its own, away from its subtypes.
    model.Add<GridBaseData>(880);

    model.Add<OracleEnum::MysticalPersonType>(881);
    model.Add<OracleEnum::eOracleGridState>(882);
    model.Add<OracleEnum::eOracleGridType>(883);
    model.Add<OracleEnum::eOracleResult>(884);

    // Each dictionary comes with its pair type, though the numbers are not always neighbours: 699
    // goes with 700, 877 with 1015, and 878 with 1016.
    model.Add<Dict<int, Ref<OracleMapGrid>>>(699);
    model.Add<std::pair<int, Ref<OracleMapGrid>>>(700);
    model.Add<Dict<int, Ref<OracleStage>>>(877);
    model.Add<Dict<int, Ref<BaseScene>>>(878);
    // Needed for BaseScene::allGridItemPool. The collections added here involve a type of this
    // feature; plain ones, such as the Dict<int, int> of getItemDic, are not among them.
    model.Add<List<OracleEnum::eOracleGridType>>(879);
    model.Add<std::pair<int, Ref<OracleStage>>>(1015);
    model.Add<std::pair<int, Ref<BaseScene>>>(1016);
}
