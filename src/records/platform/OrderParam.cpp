/*
 * Converts purchase orders to JSON text and back.
 */
#include "records/platform/OrderParam.h"

#include "base/Json.h"

namespace game::platform {

// ToJson is handed a Ref, so the order is first copied into a new object.
std::string OrderParamBaseInfo::GetJsonSerializeStr() const {
    return ToJson(New<OrderParamBaseInfo>(*this));
}

template <class Order>
Ref<Order> OrderParamBaseInfo::CreateFormJson(std::string_view json) {
    return FromJson<Ref<Order>>(json);
}

// The template's body is visible only in this source file, so an order class without such a line
// fails to link.
template Ref<OrderParamBaseInfo> OrderParamBaseInfo::CreateFormJson(std::string_view);
template Ref<OrderParamPCInfo> OrderParamBaseInfo::CreateFormJson(std::string_view);

} // namespace game::platform
