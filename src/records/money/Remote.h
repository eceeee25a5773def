/*
 * Declares the calls between client and server about currencies, as compile-time descriptors that
 * carry a signature, a method number and a name. Requests to buy or spend belong to the server
 * interface; pushes of the resulting state belong to the client interface. The numbers count
 * separately in each interface.
 */
#pragma once

#include "records/money/Enums.h"
#include "records/money/MoneyData.h"
#include "records/remote/Method.h"

#include <cstdint>

namespace game::money {

struct IMoneyServer {
    static constexpr RemoteInterface info{"Game.Money.IMoneyServer", "07651477-DBB2-490F-A4D2-C51B7917E465"};

    // This and the next method share the name "BuyMoney" and differ in number and parameters. C++
    // members cannot be overloaded as variables, hence the longer member name for the second. The
    // CheckBuyMoneyTip pair, 5 and 6, works the same way.
    static constexpr Method<bool(MoneyEnum::TypeEnum t, bool buyTip)> BuyMoney{info, 1, "BuyMoney"};
    static constexpr Method<bool(MoneyEnum::TypeEnum t, int addCount, MoneyEnum::TypeEnum costT, int costCount,
                                 bool buyTip)>
        BuyMoneyForCost{info, 2, "BuyMoney"};
    /// Stores whether the purchase tip is shown.
    static constexpr Method<void(MoneyEnum::TypeEnum t, bool b)> SyncMoneyBuyTip{info, 3, "SyncMoneyBuyTip"};
    static constexpr Method<void(MoneyEnum::TypeEnum t, int count)> AddMoney_GM{info, 4, "AddMoney_GM", remote::GmOnly};
    static constexpr Method<bool(MoneyEnum::TypeEnum t, bool buyTip)> CheckBuyMoneyTip{info, 5, "CheckBuyMoneyTip"};
    static constexpr Method<bool(MoneyEnum::TypeEnum t, int addCount, MoneyEnum::TypeEnum costT, int costCount)>
        CheckBuyMoneyTipForCost{info, 6, "CheckBuyMoneyTip"};
    static constexpr Method<bool(MoneyEnum::TypeEnum t, int64_t count)> CostMoney{info, 7, "CostMoney"};

    using Methods = MethodList<BuyMoney, BuyMoneyForCost, SyncMoneyBuyTip, AddMoney_GM, CheckBuyMoneyTip,
                               CheckBuyMoneyTipForCost, CostMoney>;
};

struct IMoneyClient {
    static constexpr RemoteInterface info{"Game.Money.IMoneyClient", "051690C0-6AB6-45A4-8B6C-1BF75FB2AD5C"};

    // The items come without mLimit, which has to be set after arrival.
    static constexpr Method<void(Ref<SC_Money_Data> data)> AllMoney{info, 1, "AllMoney"};
    static constexpr Method<void(Ref<SC_Money_Item> data)> ChangeMoney{info, 2, "ChangeMoney"};
    // Carries just the type and the count, so the buy numbers and limits of that currency are not
    // refreshed by it, unlike ChangeMoney.
    static constexpr Method<void(MoneyEnum::TypeEnum t, int64_t count)> ChangeMoneyCount{info, 3, "ChangeMoneyCount"};
    /// The player lacks premium currency.
    static constexpr Method<void()> YBNotEnough{info, 4, "YBNotEnough"};

    using Methods = MethodList<AllMoney, ChangeMoney, ChangeMoneyCount, YBNotEnough>;
};

} // namespace game::money
