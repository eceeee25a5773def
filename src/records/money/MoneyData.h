#pragma once

#include "base/Dict.h"
#include "base/Ref.h"
#include "records/money/IMoney.h"
#include "records/player/PlayerLogicDataBase.h"

#include <cstdint>

namespace game::money {

/// The saved state of one currency.
class MoneyData : public Object {
public:
    static void Describe(Class<MoneyData>& c);

    int templateID = 0;
    int64_t count = 0;
    int addTime = 0;
    int buyNum = 0;
    int64_t buyCount = 0;
    bool buyTip = true;
    int addLimit = 0;
    int initValue = 0;
    int addRefreshValue = 0;
    int costNum = 0;
    int buyMoneyMaxNum = -1;
};

/// The saved currencies.
class DBMoneyDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<DBMoneyDatas>& c);

    Dict<MoneyEnum::TypeEnum, Ref<MoneyData>> moneys;
};

/// An amount of a currency.
class MoneyItemData : public Object, public IMoney {
public:
    static void Describe(Class<MoneyItemData>& c);

    int I_templateID() const override { return templateID; }
    int I_count() const override { return count; }
    MoneyEnum::TypeEnum I_type() const override { return mType; }

    int templateID = 0;
    int count = 0;
    MoneyEnum::TypeEnum mType = {};
};

/// One currency as the server pushes it.
class SC_Money_Item : public Object, public IMoneyDBData {
public:
    static void Describe(Class<SC_Money_Item>& c);

    int64_t I_count() const override { return count; }
    int64_t I_buyNum() const override { return buyNum; }
    int I_addLimit() const override { return addLimit; }
    int I_initValue() const override { return initValue; }
    int64_t I_mLimit() const override { return mLimit; }
    int I_buyMoneyMaxNum() const override { return buyMoneyMaxNum; }

    /// No buy is left.
    bool NotEnough() const { return buyNum >= buyMoneyMaxNum; }

    MoneyEnum::TypeEnum mType = {};
    int64_t count = 0;
    bool buyTip = false; // the player wants to confirm each buy
    int64_t buyNum = 0;  // the buys so far, which select the next price
    int addLimit = 0;
    int initValue = 0;
    int addRefreshValue = 0;
    int costNum = 0;
    int buyMoneyMaxNum = -1;

    int64_t mLimit = 0; // not on the wire: copied from the currency's row on arrival
};

/// All currencies as the server pushes them.
class SC_Money_Data : public Object {
public:
    static void Describe(Class<SC_Money_Data>& c);

    Dict<MoneyEnum::TypeEnum, Ref<SC_Money_Item>> allMoney;
};

} // namespace game::money
