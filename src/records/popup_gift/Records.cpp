#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/popup_gift/EjectGiftData.h"

namespace game::popup_gift {

void EjectGiftData::Describe(Class<EjectGiftData>& c) {
    c.Field<&EjectGiftData::ejectId>(1);
    c.Field<&EjectGiftData::giftUID>(2);
    c.Field<&EjectGiftData::poped>(3);
}

void EjectGiftPublicDatas::Describe(Class<EjectGiftPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(284);
    c.Field<&EjectGiftPublicDatas::conditionFinished>(1);
}

} // namespace game::popup_gift

void game::RegisterPopupGiftRecords(PublicSerializer& model) {
    using namespace popup_gift;

    model.Add<EjectGiftPublicDatas>(150);
    model.Add<EjectGiftData>(426);

    model.Add<List<Ref<EjectGiftData>>>(670);
}
