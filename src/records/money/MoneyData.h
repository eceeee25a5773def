#pragma once

#include "base/Dict.h"
#include "base/Ref.h"
#include "records/money/Enums.h"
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
class MoneyItemData : public Object {
public:
    static void Describe(Class<MoneyItemData>& c);

    int templateID = 0;
    int count = 0;
    MoneyEnum::TypeEnum mType = {};
};

/// One currency as the server pushes it.
class SC_Money_Item : public Object {
public:
    static void Describe(Class<SC_Money_Item>& c);

    MoneyEnum::TypeEnum mType = {};
    int64_t count = 0;
    bool buyTip = false;
    int64_t buyNum = 0;
    int addLimit = 0;
    int initValue = 0;
    int addRefreshValue = 0;
    int costNum = 0;
    int buyMoneyMaxNum = -1;
};

/// All currencies as the server pushes them.
class SC_Money_Data : public Object {
public:
    static void Describe(Class<SC_Money_Data>& c);

    Dict<MoneyEnum::TypeEnum, Ref<SC_Money_Item>> allMoney;
};

} // namespace game::money
