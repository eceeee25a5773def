#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/power_ranking/RankingData.h"

namespace game::power_ranking {

void RankingPlayer::Describe(Class<RankingPlayer>& c) {
    c.Field<&RankingPlayer::info>(1);
}

void RankingPlayerDataBase::Describe(Class<RankingPlayerDataBase>& c) {
    c.Field<&RankingPlayerDataBase::guid>(1);
    c.Field<&RankingPlayerDataBase::info>(2);
}

void RankingPlayerTemp::Describe(Class<RankingPlayerTemp>& c) {
    c.Field<&RankingPlayerTemp::rPlay>(1);
    c.Field<&RankingPlayerTemp::pos>(2);
}

void RankingPlayerInfoChange::Describe(Class<RankingPlayerInfoChange>& c) {
    c.Base<AsyncValueBase>();
    c.Subtype<AsyncValueBase>(108);
    c.Field<&RankingPlayerInfoChange::plyGuid>(1);
    c.Field<&RankingPlayerInfoChange::changeV>(2);
    c.Field<&RankingPlayerInfoChange::newTime>(3);
    c.Field<&RankingPlayerInfoChange::stateType>(4);
}

void RankingDataResult::Describe(Class<RankingDataResult>& c) {
    c.Field<&RankingDataResult::version>(1);
    c.Field<&RankingDataResult::isChange>(2);
    c.Field<&RankingDataResult::rankingList>(3);
    c.Field<&RankingDataResult::changeList>(4);
}

void BattleValueRankingPublicDatas::Describe(Class<BattleValueRankingPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(289);
}

} // namespace game::power_ranking

void game::RegisterPowerRankingRecords(PublicSerializer& model) {
    using namespace power_ranking;

    model.Add<BattleValueRankingPublicDatas>(152);
    model.Add<RankingPlayerInfoChange>(169);
    model.Add<RankingPlayer>(376);
    model.Add<RankingPlayerDataBase>(377);
    model.Add<RankingPlayerTemp>(378);
    model.Add<RankingDataResult>(379);

    model.Add<List<Ref<RankingPlayer>>>(821);
}
