#include "base/Dict.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/keepsake/Conditions.h"
#include "records/keepsake/KeepsakeData.h"

namespace game::keepsake {

void KeepsakeData::Describe(Class<KeepsakeData>& c) {
    c.Field<&KeepsakeData::CollectStateDic>(1);
}

void KeepsakeInitData::Describe(Class<KeepsakeInitData>& c) {
    c.Field<&KeepsakeInitData::isGM>(2);
    c.Field<&KeepsakeInitData::CollectKeepsakesDic>(3);
    c.Field<&KeepsakeInitData::CollectPoints>(4);
}

void KeepsakeCollectCountActionData::Describe(Class<KeepsakeCollectCountActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(121);
}

} // namespace game::keepsake

void game::RegisterKeepsakeRecords(PublicSerializer& model) {
    using namespace keepsake;

    model.Add<KeepsakeCollectCountActionData>(199);
    model.Add<KeepsakeInitData>(463);
    model.Add<KeepsakeData>(464);

    model.Add<Dict<int, Ref<KeepsakeData>>>(867);
    model.Add<std::pair<int, Ref<KeepsakeData>>>(1014);
}
