/*
 * Describes the push block as a subtype of PlayerLogicDataBase without fields of its own, and
 * registers it with the serializer.
 */
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/push/PushPublicDatas.h"

namespace game::push {

void PushPublicDatas::Describe(Class<PushPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(274);
}

} // namespace game::push

void game::RegisterPushRecords(PublicSerializer& model) {
    using namespace push;

    model.Add<PushPublicDatas>(144);
}
