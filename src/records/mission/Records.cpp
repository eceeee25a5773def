#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/mission/Enums.h"
#include "records/mission/MissionData.h"

namespace game::mission {

void MissionConditionData::Describe(Class<MissionConditionData>& c) {
    c.Field<&MissionConditionData::id>(1);
    c.Field<&MissionConditionData::value>(2);
}

void MissionItemData::Describe(Class<MissionItemData>& c) {
    c.Field<&MissionItemData::id>(1);
    c.Field<&MissionItemData::reach_condition>(2);
    c.Field<&MissionItemData::appear_condition>(3);
}

void MissionData::Describe(Class<MissionData>& c) {
    c.Field<&MissionData::items>(1);
    c.Field<&MissionData::finished>(2);
}

void MissionActiveCountItemData::Describe(Class<MissionActiveCountItemData>& c) {
    c.Field<&MissionActiveCountItemData::id>(1);
    c.Field<&MissionActiveCountItemData::bgot_reward>(2);
}

void MissionActiveCountData::Describe(Class<MissionActiveCountData>& c) {
    c.Field<&MissionActiveCountData::items>(1);
}

void MissionDatas::Describe(Class<MissionDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(204);
    c.Field<&MissionDatas::missionDatas>(1);
    c.Field<&MissionDatas::missionActiveCountDatas>(2);
}

void GetMisssRewardResult::Describe(Class<GetMisssRewardResult>& c) {
    c.Field<&GetMisssRewardResult::succeed>(1);
    c.Field<&GetMisssRewardResult::rewardSet>(2);
}

} // namespace game::mission

void game::RegisterMissionRecords(PublicSerializer& model) {
    using namespace mission;

    model.Add<MissionDatas>(122);
    model.Add<MissionData>(474);
    model.Add<MissionItemData>(475);
    model.Add<MissionConditionData>(476);
    model.Add<MissionActiveCountData>(477);
    model.Add<MissionActiveCountItemData>(478);
    model.Add<GetMisssRewardResult>(479);

    model.Add<MissionEnum::eMissionMainType>(696);

    model.Add<Dict<MissionEnum::eMissionMainType, Ref<MissionData>>>(869);
    model.Add<Dict<MissionEnum::eMissionMainType, Ref<MissionActiveCountData>>>(870);
    model.Add<List<Ref<MissionItemData>>>(871);
    model.Add<List<Ref<MissionConditionData>>>(872);
    model.Add<List<Ref<MissionActiveCountItemData>>>(873);
    model.Add<std::pair<MissionEnum::eMissionMainType, Ref<MissionData>>>(986);
    model.Add<std::pair<MissionEnum::eMissionMainType, Ref<MissionActiveCountData>>>(987);
}
