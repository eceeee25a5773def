/*
 * Numbers the fields of purchase orders and registers the platform records with the serializer.
 * The two derived classes add no fields, so their descriptions consist of a base and a subtype
 * number.
 */
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/platform/Enums.h"
#include "records/platform/OrderParam.h"
#include "records/platform/PlatformTolvanePublicDatas.h"

namespace game::platform {

void OrderParamBaseInfo::Describe(Class<OrderParamBaseInfo>& c) {
    c.Field<&OrderParamBaseInfo::orderId>(1);
    c.Field<&OrderParamBaseInfo::productId>(2);
    c.Field<&OrderParamBaseInfo::platId>(3);
    c.Field<&OrderParamBaseInfo::plyid>(4);
    c.Field<&OrderParamBaseInfo::account>(5);
    c.Field<&OrderParamBaseInfo::appid>(6);
    c.Field<&OrderParamBaseInfo::status>(7);
    c.Field<&OrderParamBaseInfo::shopId>(8);
    c.Field<&OrderParamBaseInfo::payMoney>(9);
    c.Field<&OrderParamBaseInfo::thirdOrderId>(10);
    c.Field<&OrderParamBaseInfo::currencyType>(11);
    c.Field<&OrderParamBaseInfo::otherInfo>(12);
    c.Field<&OrderParamBaseInfo::thirdProductId>(13);
    c.Field<&OrderParamBaseInfo::shopTempId>(14);
}

// The subtype number 101 is what sets a PC order apart from a plain one, since their fields are
// the same.
void OrderParamPCInfo::Describe(Class<OrderParamPCInfo>& c) {
    c.Base<OrderParamBaseInfo>();
    c.Subtype<OrderParamBaseInfo>(101);
}

// Even without fields the block needs its subtype number, because it is handled as a
// PlayerLogicDataBase.
void PlatformTolvanePublicDatas::Describe(Class<PlatformTolvanePublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(275);
}

} // namespace game::platform

void game::RegisterPlatformRecords(PublicSerializer& model) {
    using namespace platform;

    model.Add<PlatformTolvanePublicDatas>(145);
    model.Add<OrderParamPCInfo>(160);
    model.Add<OrderParamBaseInfo>(701);

    // The enum has an id of its own, apart from the order record whose status field uses it.
    model.Add<EOrderStatus>(914);
}
