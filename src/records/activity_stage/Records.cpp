#include "base/Dict.h"
#include "records/FeatureRecords.h"
#include "records/activity_stage/ActivityStageActivity.h"
#include "records/activity_stage/ActivityStageData.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/PublicSerializer.h"

namespace game::activity_stage {

void ActivityBindData::Describe(Class<ActivityBindData>& c) {
    c.Field<&ActivityBindData::activityStageID>(1);
    c.Field<&ActivityBindData::refActivityGuid>(2);
    c.Field<&ActivityBindData::stageIndex>(4);
    c.Field<&ActivityBindData::stageStars>(5);
    c.Field<&ActivityBindData::stageStartTalks>(6);
    c.Field<&ActivityBindData::stageEndTalks>(7);
    c.Field<&ActivityBindData::stageStarRewards>(8);
    c.Field<&ActivityBindData::lastRefTime>(9);
}

void ActivityStagePublicDatas::Describe(Class<ActivityStagePublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(277);
    c.Field<&ActivityStagePublicDatas::activityBindDic>(1);
}

void ActivityStageFightData::Describe(Class<ActivityStageFightData>& c) {
    c.Field<&ActivityStageFightData::isScucess>(1);
    c.Field<&ActivityStageFightData::fightData>(2);
    c.Field<&ActivityStageFightData::stageDrops>(3);
    c.Field<&ActivityStageFightData::Stars>(4);
}

void ActivityStageSweepData::Describe(Class<ActivityStageSweepData>& c) {
    c.Field<&ActivityStageSweepData::isScucess>(1);
    c.Field<&ActivityStageSweepData::stageDrops>(3);
}

void ActivityStageActivity::Describe(Class<ActivityStageActivity>& c) {
    c.Base<activity::BaseActivity>();
    c.Subtype<activity::BaseActivity>(102);
    c.Field<&ActivityStageActivity::activityStageID>(2);
}

void ActivityStageActivity::Clone(const activity::BaseActivity& source) {
    BaseActivity::Clone(source);
    if (const auto* stage = dynamic_cast<const ActivityStageActivity*>(&source))
        activityStageID = stage->activityStageID;
}

void DBActivityStage::Describe(Class<DBActivityStage>& c) {
    c.Base<activity::DBActivity>();
    c.Subtype<activity::DBActivity>(101);
    c.Field<&DBActivityStage::activityStageID>(2);
}

} // namespace game::activity_stage

void game::RegisterActivityStageRecords(PublicSerializer& model) {
    using namespace activity_stage;

    model.Add<ActivityStageActivity>(109);
    model.Add<ActivityStagePublicDatas>(146);
    model.Add<DBActivityStage>(170);
    model.Add<ActivityBindData>(296);
    model.Add<ActivityStageFightData>(297);
    model.Add<ActivityStageSweepData>(299);

    model.Add<Dict<int, Ref<ActivityBindData>>>(742);
    model.Add<std::pair<int, Ref<ActivityBindData>>>(1002);
}
