/*
 * Describes the growth fund's saved state and registers it in the serializer.
 */
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/growth_fund/GrowFundPublicDatas.h"

namespace game::growth_fund {

void GrowFundPublicDatas::Describe(Class<GrowFundPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    // Has to differ from the other subtypes of this base, such as 201, 260 and 265.
    c.Subtype<PlayerLogicDataBase>(287);
    c.Field<&GrowFundPublicDatas::AlreadyFetchFundReward>(1);
}

} // namespace game::growth_fund

void game::RegisterGrowthFundRecords(PublicSerializer& model) {
    using namespace growth_fund;

    model.Add<GrowFundPublicDatas>(151);
}
