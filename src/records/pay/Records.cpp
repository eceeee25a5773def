/*
 * Gives the two fields of PaySwitchData their numbers and registers the class with the serializer
 * under id 503.
 */
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/pay/PaySwitchData.h"

namespace game::pay {

void PaySwitchData::Describe(Class<PaySwitchData>& c) {
    c.Field<&PaySwitchData::isOpen>(1);
    c.Field<&PaySwitchData::msg>(2);
}

} // namespace game::pay

void game::RegisterPayRecords(PublicSerializer& model) {
    using namespace pay;

    model.Add<PaySwitchData>(503);
}
