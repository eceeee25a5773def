#pragma once

#include "records/money/Enums.h"
#include "ui/pictures/IconPath.h"

namespace game::money {

/// Its number is also the id of the currency's rows, and of a reward of it.
using Currency = MoneyEnum::TypeEnum;

class IMoneyTemplate {
public:
    virtual ~IMoneyTemplate() = default;

    virtual std::string I_iconset() const = 0;
    virtual std::string I_iconimg() const = 0;
    /// How many of the buys cost nothing.
    virtual int I_FreeBuyNumber() const = 0;
    /// The row of the refresh table by which it is reset.
    virtual int I_RefreshID() const = 0;
    virtual int64_t I_mLimit() const = 0;
    virtual std::string I_addDayReset() const = 0;
    virtual int64_t InitValue() const = 0;
    /// What it is paid with; 0 when it cannot be bought.
    virtual Currency I_buyMoneyType() const = 0;
    virtual int I_buyMoneyMaxNum() const = 0;
    virtual int I_CostMoneyMaxNum() const = 0;
    virtual int I_access_type() const = 0;

    std::string iconPath() const { return IconPath(I_iconset(), I_iconimg()); }
};

class IMoneySTemplate {
public:
    virtual ~IMoneySTemplate() = default;

    virtual std::string I_name() const = 0;
    virtual std::string I_tips() const = 0;
    virtual std::string I_funcTips() const = 0;
    /// Its name inside messages.
    virtual std::string I_tpname() const = 0;
    virtual std::string I_buyBoxTips() const = 0;
    virtual std::string I_buySucTips() const = 0;
};

} // namespace game::money
