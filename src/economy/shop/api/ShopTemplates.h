#pragma once

// The rows of the shop tables as other features read them.

#include "base/Enum.h"
#include "economy/money/api/MoneyTemplates.h"
#include "records/reward/Reward.h"
#include "records/reward/RewardSet.h"
#include "records/shop/Enums.h"

#include <optional>
#include <string>

namespace game::shop {

/// The kinds of group tab.
GAME_ENUM(Shop_Group_Enum, None = 0, Other = 1, Privilege = 2, Gift = 3, Limit = 4, Diamond = 5);

/// A "shop_item" row: goods and their price.
class IShopTemplate {
public:
    virtual ~IShopTemplate() = default;

    virtual std::string I_mIcon() const = 0;
    virtual int I_price() const = 0;
    virtual int I_limit() const = 0;
    virtual money::Currency I_moneyType() const = 0;
    virtual int I_templateId() const = 0;
    virtual Reward mainItem() const = 0;
    virtual Ref<RewardSet> rewards() const = 0;
    virtual bool CanbeFoundInShop(Shop_Enum type) const = 0;
    virtual int I_conditionId() const = 0;
};

/// A "shop_item_s" row: the texts of goods.
class IShopSTemplate {
public:
    virtual ~IShopSTemplate() = default;

    virtual std::string I_name() const = 0;
    virtual std::string I_desc() const = 0;
};

/// A "shop_platform" row: the store's product of goods, per platform.
class IShopPlatform {
public:
    virtual ~IShopPlatform() = default;

    /// Nothing when the platform does not sell them.
    virtual std::optional<std::string> GetIdentifierByPlatid(int shopPlatId) const = 0;
};

/// A "shop_rule" row: one shop.
class IShop {
public:
    virtual ~IShop() = default;

    virtual Shop_Enum Type() const = 0;
};

} // namespace game::shop
