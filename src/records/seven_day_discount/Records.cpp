/*
 * Describes the saved discount state to the codec field by field and registers the class under
 * type id 148.
 */
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/seven_day_discount/SevenDateDiscountPublicDatas.h"

namespace game::seven_day_discount {

void SevenDateDiscountPublicDatas::Describe(Class<SevenDateDiscountPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    // 281 marks this class among the subtypes of PlayerLogicDataBase; it is separate from the type
    // id 148 below.
    c.Subtype<PlayerLogicDataBase>(281);
    c.Field<&SevenDateDiscountPublicDatas::IsAlreadyFetchFinaleward>(1);
    c.Field<&SevenDateDiscountPublicDatas::AlreadyBuyPackList>(2);
    c.Field<&SevenDateDiscountPublicDatas::GM_buyPackPermission>(3);
}

} // namespace game::seven_day_discount

void game::RegisterSevenDayDiscountRecords(PublicSerializer& model) {
    using namespace seven_day_discount;

    model.Add<SevenDateDiscountPublicDatas>(148);
}
