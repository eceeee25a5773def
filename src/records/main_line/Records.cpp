#include "base/Format.h"
#include "records/FeatureRecords.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/PublicSerializer.h"
#include "records/main_line/Conditions.h"
#include "records/main_line/Enums.h"
#include "records/main_line/MainLineData.h"

namespace game::main_line {

std::string InitPushData::ToString() const {
    if (!rewards)
        return Format("rewards:null,levelId:{0},leftSecond:{1}", levelID, leftSecond);
    return Format("rewards.couut:{0},levelId:{1},leftSecond:{2}", rewards->Count(), levelID, leftSecond);
}

void DBMainData::Describe(Class<DBMainData>& c) {
    c.Field<&DBMainData::MainID>(1);
    c.Field<&DBMainData::leftSecond>(3);
    c.Field<&DBMainData::finalAddMoneyTime>(4);
    c.Field<&DBMainData::finalAddExpTime>(5);
    c.Field<&DBMainData::finalAddDropTime>(6);
    c.Field<&DBMainData::isCurrentLevelVictory>(7);
    c.Field<&DBMainData::offLineTimeSecond_drop>(8);
    c.Field<&DBMainData::offLineTimeSecond_goldAndExp>(9);
    c.Field<&DBMainData::TempRewards>(10);
    c.Field<&DBMainData::WillFetchRewards>(11);
    c.Field<&DBMainData::IsFastBubbleOver>(12);
    c.Field<&DBMainData::OnhookStartSecond>(13);
    c.Field<&DBMainData::OnHookID_eFirstVersion>(14);
    c.Field<&DBMainData::IsHandleOverFirstVersion>(15);
}

void InitPushData::Describe(Class<InitPushData>& c) {
    c.Field<&InitPushData::rewards>(1);
    c.Field<&InitPushData::levelID>(2);
    c.Field<&InitPushData::leftSecond>(3);
    c.Field<&InitPushData::isCurrentLevelVictory>(7);
    c.Field<&InitPushData::IsFastBattleBubbleOver>(8);
    c.Field<&InitPushData::oldOnhookID>(9);
}

void MainLineLevelData::Describe(Class<MainLineLevelData>& c) {
    c.Field<&MainLineLevelData::isAllowed>(1);
    c.Field<&MainLineLevelData::NewLevelID>(2);
    c.Field<&MainLineLevelData::leftsecond>(3);
}

void MainLineFightData::Describe(Class<MainLineFightData>& c) {
    c.Field<&MainLineFightData::status>(1);
    c.Field<&MainLineFightData::fightData>(3);
    c.Field<&MainLineFightData::dropData>(4);
    c.Field<&MainLineFightData::mainLineLevelData>(5);
}

void FetchRewardsBackData::Describe(Class<FetchRewardsBackData>& c) {
    c.Field<&FetchRewardsBackData::status>(1);
    c.Field<&FetchRewardsBackData::goldCount>(4);
    c.Field<&FetchRewardsBackData::expCount>(5);
    c.Field<&FetchRewardsBackData::rewards>(7);
}

void MainTeamData::Describe(Class<MainTeamData>& c) {
    c.Field<&MainTeamData::status>(1);
    c.Field<&MainTeamData::randomHeros>(2);
}

void MainLineStagegActionData::Describe(Class<MainLineStagegActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(122);
    c.Field<&MainLineStagegActionData::mainLineId>(1);
}

} // namespace game::main_line

void game::RegisterMainLineRecords(PublicSerializer& model) {
    using namespace main_line;

    model.Add<MainLineStagegActionData>(200);
    model.Add<DBMainData>(468);
    model.Add<MainLineFightData>(469);
    model.Add<MainLineLevelData>(470);
    model.Add<MainTeamData>(471);
    model.Add<InitPushData>(472);
    model.Add<FetchRewardsBackData>(473);

    model.Add<MainLineFightStatus>(868);
}
