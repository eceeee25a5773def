/*
 * Describes the saved state of the growth targets and registers it in the serializer.
 */
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/growth_target/GrowthTargetPublicDatas.h"

namespace game::growth_target {

void GrowthTargetPublicDatas::Describe(Class<GrowthTargetPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    // 260 tells the class apart under PlayerLogicDataBase; 139 below is its number in the
    // serializer.
    c.Subtype<PlayerLogicDataBase>(260);
    c.Field<&GrowthTargetPublicDatas::fatchRewardDic>(1);
    c.Field<&GrowthTargetPublicDatas::enterPageDic>(2);
}

} // namespace game::growth_target

void game::RegisterGrowthTargetRecords(PublicSerializer& model) {
    using namespace growth_target;

    model.Add<GrowthTargetPublicDatas>(139);
}
