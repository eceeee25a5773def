/*
 * Describes the exploration records to the serializer by field number and registers them, with
 * their enum and containers, under fixed ids.
 */
#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/explore/Enums.h"
#include "records/explore/ExploreData.h"

namespace game::explore {

void StoreHouseGroupData::Describe(Class<StoreHouseGroupData>& c) {
    c.Field<&StoreHouseGroupData::group>(1);
    c.Field<&StoreHouseGroupData::Items>(2);
    c.Field<&StoreHouseGroupData::allStatus>(3);
}

void ExplorePublicDatas::Describe(Class<ExplorePublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    // Besides its own two fields, the record is tied to its base, under the subtype number 299.
    // That number is separate from the id 155 used at registration.
    c.Subtype<PlayerLogicDataBase>(299);
    c.Field<&ExplorePublicDatas::curGroup>(1);
    c.Field<&ExplorePublicDatas::groupData>(2);
}

void RewardSetInfo::Describe(Class<RewardSetInfo>& c) {
    c.Field<&RewardSetInfo::normalReward>(1);
    c.Field<&RewardSetInfo::specialRewards>(2);
    c.Field<&RewardSetInfo::tequanReward>(3);
}

void ExploreResultData::Describe(Class<ExploreResultData>& c) {
    c.Field<&ExploreResultData::isScucess>(1);
    c.Field<&ExploreResultData::Rewards>(2);
    c.Field<&ExploreResultData::shgDatas>(3);
    c.Field<&ExploreResultData::newestGroup>(4);
}

} // namespace game::explore

// These ids must also stay clear of those in RegisterDungeonRecords if both fill the same
// serializer.
void game::RegisterExploreRecords(PublicSerializer& model) {
    using namespace explore;

    model.Add<ExplorePublicDatas>(155);
    model.Add<StoreHouseGroupData>(427);
    model.Add<ExploreResultData>(428);
    model.Add<RewardSetInfo>(429);

    model.Add<ExploreTypeEnum>(671);

    model.Add<Dict<int, Ref<StoreHouseGroupData>>>(845);
    model.Add<List<Ref<RewardSetInfo>>>(846);
    // Key and value types match the dictionary added as 845, so change both together.
    model.Add<std::pair<int, Ref<StoreHouseGroupData>>>(1010);
}
