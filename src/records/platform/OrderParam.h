#pragma once

#include "base/Decimal.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/platform/Enums.h"

namespace game::platform {

/// A purchase order as it is exchanged with the pay service.
class OrderParamBaseInfo : public Object {
public:
    static void Describe(Class<OrderParamBaseInfo>& c);

    std::string GetJsonSerializeStr() const;
    /// As an order of that class. Throws a format Error for a text that is none.
    template <class Order = OrderParamBaseInfo>
    static Ref<Order> CreateFormJson(std::string_view json);

    Guid orderId;
    int productId = 0;
    int platId = 0;
    Guid plyid;
    NullableString account;
    int appid = 0;
    EOrderStatus status = EOrderStatus::None;
    Guid shopId;
    Decimal payMoney;
    NullableString thirdOrderId;
    NullableString currencyType;
    NullableString otherInfo;
    NullableString thirdProductId;
    int shopTempId = 0;
};

/// A purchase order of the PC channel.
class OrderParamPCInfo : public OrderParamBaseInfo {
public:
    static void Describe(Class<OrderParamPCInfo>& c);
};

} // namespace game::platform
