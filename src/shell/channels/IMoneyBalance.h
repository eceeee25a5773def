#pragma once

#include "records/money/Enums.h"

namespace game {

/// The player's currencies, as far as a channel has to report them. The money logic implements it.
class IMoneyBalance {
public:
    virtual ~IMoneyBalance() = default;
    virtual int64_t GetMoneyCount(money::MoneyEnum::TypeEnum t) const = 0;
};

} // namespace game
