#pragma once

#include "base/Dict.h"
#include "framework/Singleton.h"
#include "records/platform/OrderParam.h"

namespace game::pay {

/// The orders that the pay service has not settled, of every player on this device. They are one encrypted text in the
/// preferences, read at construction and rewritten whole at every change. A text that cannot be read counts as no
/// orders, and stays until the next change.
class OrderSaveMgr final : public Singleton<OrderSaveMgr> {
public:
    using Orders = Dict<Guid, Ref<platform::OrderParamBaseInfo>>;
    static constexpr const char* PreferenceKey = "ORDER_KEY_FLG";

    OrderSaveMgr() { LoadData(); }

    /// By order id.
    const Orders& AllOrder() const { return allOrderDic; }
    /// Adds the order, or replaces the one with its id.
    void Save(const Ref<platform::OrderParamBaseInfo>& param);
    void Delete(Guid key);

private:
    void LoadData();
    void Save() const;

    Orders allOrderDic;
};

} // namespace game::pay
