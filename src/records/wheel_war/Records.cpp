#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/battle/record/BattleSetup.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/PublicSerializer.h"
#include "records/hero/DBHero.h"
#include "records/wheel_war/Ranking.h"
#include "records/wheel_war/WheelWarData.h"

namespace game::wheel_war {

void MatchPlayerInfo::Describe(Class<MatchPlayerInfo>& c) {
    c.Field<&MatchPlayerInfo::name>(1);
    c.Field<&MatchPlayerInfo::battle>(2);
    c.Field<&MatchPlayerInfo::level>(3);
    c.Field<&MatchPlayerInfo::showHeroId>(4);
    c.Field<&MatchPlayerInfo::heros>(5);
    c.Field<&MatchPlayerInfo::battleExts>(6);
}

void WheelWarInfo::Describe(Class<WheelWarInfo>& c) {
    c.Field<&WheelWarInfo::getScroe>(1);
    c.Field<&WheelWarInfo::battleCount>(3);
    c.Field<&WheelWarInfo::usedSpHeroList>(4);
    c.Field<&WheelWarInfo::equipHeroList>(5);
    c.Field<&WheelWarInfo::startTime>(6);
    c.Field<&WheelWarInfo::joinBattleHeroList>(8);
    c.Field<&WheelWarInfo::matchPlayer>(9);
    c.Field<&WheelWarInfo::challengeCount>(10);
    c.Field<&WheelWarInfo::starCount>(11);
    c.Field<&WheelWarInfo::isFail>(12);
}

void WheelWarPublicDatas::Describe(Class<WheelWarPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(292);
    c.Field<&WheelWarPublicDatas::toDayMaxScore>(1);
    c.Field<&WheelWarPublicDatas::weekScore>(3);
    c.Field<&WheelWarPublicDatas::toDayGerRewardCount>(9);
    c.Field<&WheelWarPublicDatas::curWheelWar>(10);
    c.Field<&WheelWarPublicDatas::toDayBattle>(11);
    c.Field<&WheelWarPublicDatas::centerServerID>(13);
}

void BattleResult::Describe(Class<BattleResult>& c) {
    c.Field<&BattleResult::fightData>(1);
    c.Field<&BattleResult::score>(2);
    c.Field<&BattleResult::allScore>(3);
    c.Field<&BattleResult::battleCount>(4);
    c.Field<&BattleResult::rewardId>(5);
    c.Field<&BattleResult::matchPlayer>(6);
    c.Field<&BattleResult::toDayGerRewardCount>(7);
    c.Field<&BattleResult::teamHeros>(9);
    c.Field<&BattleResult::challengeCount>(10);
    c.Field<&BattleResult::starCount>(11);
}

void RankingPlayerInfo::Describe(Class<RankingPlayerInfo>& c) {
    c.Field<&RankingPlayerInfo::netID>(1);
    c.Field<&RankingPlayerInfo::score>(3);
    c.Field<&RankingPlayerInfo::pos>(4);
    c.Field<&RankingPlayerInfo::playerInfo>(5);
}

void ScoreRankingResult::Describe(Class<ScoreRankingResult>& c) {
    c.Field<&ScoreRankingResult::isSuccess>(1);
    c.Field<&ScoreRankingResult::rankId>(2);
    c.Field<&ScoreRankingResult::rankingPlayerInfo>(3);
    c.Field<&ScoreRankingResult::rankingPlayerInfos>(4);
}

void ScoreRankChangeBaseData::Describe(Class<ScoreRankChangeBaseData>&) {}

void RankAddData::Describe(Class<RankAddData>& c) {
    c.Base<ScoreRankChangeBaseData>();
    c.Subtype<ScoreRankChangeBaseData>(101);
    c.Field<&RankAddData::netId>(1);
    c.Field<&RankAddData::battle>(2);
    c.Field<&RankAddData::score>(3);
}

void RankChangeData::Describe(Class<RankChangeData>& c) {
    c.Base<ScoreRankChangeBaseData>();
    c.Subtype<ScoreRankChangeBaseData>(102);
    c.Field<&RankChangeData::netId>(1);
    c.Field<&RankChangeData::battle>(2);
    c.Field<&RankChangeData::score>(3);
}

} // namespace game::wheel_war

void game::RegisterWheelWarRecords(PublicSerializer& model) {
    using namespace wheel_war;

    model.Add<RankAddData>(107);
    model.Add<RankChangeData>(108);
    model.Add<WheelWarPublicDatas>(153);
    model.Add<ScoreRankChangeBaseData>(631);
    model.Add<WheelWarInfo>(632);
    model.Add<MatchPlayerInfo>(633);
    model.Add<BattleResult>(634);
    model.Add<RankingPlayerInfo>(635);
    model.Add<ScoreRankingResult>(636);

    model.Add<Dict<int, Ref<MatchPlayerInfo>>>(732);
    model.Add<std::pair<int, Ref<MatchPlayerInfo>>>(733);
    model.Add<List<Ref<RankingPlayerInfo>>>(957);
}
