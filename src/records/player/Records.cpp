#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/player/Enums.h"
#include "records/player/PlayerAsyncData.h"
#include "records/player/PlayerDetailData.h"
#include "records/player/PlayerInfo.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game {

void RankingBattleValueData::Describe(Class<RankingBattleValueData>& c) {
    c.Field<&RankingBattleValueData::maxBattleValue>(1);
    c.Field<&RankingBattleValueData::Second>(2);
}

void PlayerInfo::Describe(Class<PlayerInfo>& c) {
    c.Field<&PlayerInfo::app_id>(1);
    c.Field<&PlayerInfo::guid>(2);
    c.Field<&PlayerInfo::account>(3);
    c.Field<&PlayerInfo::name>(4);
    c.Field<&PlayerInfo::user_id>(5);
    c.Field<&PlayerInfo::level>(6);
    c.Field<&PlayerInfo::exp>(7);
    c.Field<&PlayerInfo::display_id>(8);
    c.Field<&PlayerInfo::lastOffLineTime>(9);
    c.Field<&PlayerInfo::lastOnLineTime>(10);
    c.Field<&PlayerInfo::createTime>(11);
    c.Field<&PlayerInfo::battleValue>(12);
    c.Field<&PlayerInfo::rankingBattleValue>(13);
    c.Field<&PlayerInfo::HeadImgID>(14);
    c.Field<&PlayerInfo::HeadFrameID>(15);
    c.Field<&PlayerInfo::arenaDefenseTeamBattleValue>(16);
}

void PlayerInfoState::Describe(Class<PlayerInfoState>& c) {
    c.Field<&PlayerInfoState::info>(1);
    c.Field<&PlayerInfoState::isOnLine>(2);
}

void PlayerUserDetail::Describe(Class<PlayerUserDetail>& c) {
    c.Field<&PlayerUserDetail::info>(1);
}

void PlayerLogicDataBase::Describe(Class<PlayerLogicDataBase>&) {}

void PlayerAsyncData::Describe(Class<PlayerAsyncData>& c) {
    c.Field<&PlayerAsyncData::baseInfo>(1);
    c.Field<&PlayerAsyncData::ServerOpenTime>(2);
    c.Field<&PlayerAsyncData::logicDatas>(3);
}

void PlayerDetailData::Describe(Class<PlayerDetailData>& c) {
    c.Field<&PlayerDetailData::playerInfo>(1);
    c.Field<&PlayerDetailData::arenaRank>(2);
    c.Field<&PlayerDetailData::heroCount>(3);
    c.Field<&PlayerDetailData::achivementPoint>(4);
    c.Field<&PlayerDetailData::tokenCollect>(5);
    c.Field<&PlayerDetailData::isOnline>(6);
    c.Field<&PlayerDetailData::Gold>(7);
    c.Field<&PlayerDetailData::SystemYB>(8);
    c.Field<&PlayerDetailData::MainLineStage>(9);
    c.Field<&PlayerDetailData::ReCharge>(10);
    c.Field<&PlayerDetailData::RechargeYB>(11);
    c.Field<&PlayerDetailData::ip>(12);
    c.Field<&PlayerDetailData::device>(13);
    c.Field<&PlayerDetailData::accountLock>(14);
    c.Field<&PlayerDetailData::chatLock>(15);
}

void ModelChangeResult::Describe(Class<ModelChangeResult>& c) {
    c.Field<&ModelChangeResult::error>(1);
    c.Field<&ModelChangeResult::resID>(2);
}

void RegisterPlayerRecords(PublicSerializer& model) {
    model.Add<PlayerInfo>(416);
    model.Add<PlayerUserDetail>(523);
    model.Add<ModelChangeResult>(529);
    model.Add<PlayerDetailData>(531);
    model.Add<PlayerAsyncData>(538);
    model.Add<PlayerLogicDataBase>(639);
    model.Add<PlayerInfoState>(672);
    model.Add<RankingBattleValueData>(899);

    model.Add<eAsyncPlayerStateType>(711);
    model.Add<PlayerPermissonEnum>(887);
    model.Add<NameCheckError>(890);
    model.Add<ModelCheckError>(907);

    model.Add<Dict<int, Ref<PlayerInfo>>>(668);
    model.Add<std::pair<int, Ref<PlayerInfo>>>(669);
    model.Add<List<PlayerInfoState>>(673);
    model.Add<List<Ref<PlayerInfo>>>(706);
    model.Add<Dict<Guid, Ref<PlayerLogicDataBase>>>(908);
    model.Add<std::pair<Guid, Ref<PlayerLogicDataBase>>>(975);
}

} // namespace game
