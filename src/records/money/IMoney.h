#pragma once

#include "records/money/Enums.h"

#include <cstdint>

namespace game::money {

/// An amount of a currency, as a thing to show.
class IMoney {
public:
    virtual ~IMoney() = default;

    virtual int I_templateID() const = 0;
    virtual int I_count() const = 0;
    virtual MoneyEnum::TypeEnum I_type() const = 0;
};

/// The player's state of one currency.
class IMoneyDBData {
public:
    virtual ~IMoneyDBData() = default;

    virtual int64_t I_count() const = 0;
    virtual int64_t I_buyNum() const = 0;
    virtual int I_addLimit() const = 0;
    virtual int I_initValue() const = 0;
    virtual int64_t I_mLimit() const = 0;
    virtual int I_buyMoneyMaxNum() const = 0;
};

} // namespace game::money
