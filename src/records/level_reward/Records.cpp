#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/level_reward/LevelRewardPublicDatas.h"

namespace game::level_reward {

void LevelRewardPublicDatas::Describe(Class<LevelRewardPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(241);
    c.Field<&LevelRewardPublicDatas::fatchRewardDic>(1);
}

} // namespace game::level_reward

void game::RegisterLevelRewardRecords(PublicSerializer& model) {
    using namespace level_reward;

    model.Add<LevelRewardPublicDatas>(132);
}
