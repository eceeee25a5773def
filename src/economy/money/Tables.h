#pragma once

#include "base/NullableString.h"
#include "base/Set.h"
#include "economy/money/api/MoneyTemplates.h"
#include "tables/SingletonTable.h"

namespace game::money {

/// The price and the yield of one buy.
struct BuyMoneyData {
    /// The amount that the player gains, which for gold grows with the level.
    int buyMoneyAddCount() const;

    int buyMoneyCount = 0; // the cost
    int rawAddCount = 0;
    Currency addMoneyType = {};
};

struct money_ITEM : TableItem, IMoneyTemplate {
    static constexpr int buyLen = 8;

    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    /// The tier of the buy that follows `buyNum` earlier ones; the last one repeats. Nothing without any tier.
    std::optional<BuyMoneyData> Tier(int64_t buyNum) const;

    std::string I_iconset() const override { return iconset; }
    std::string I_iconimg() const override { return iconimg; }
    int I_FreeBuyNumber() const override;
    int I_RefreshID() const override { return dayReset; }
    int64_t I_mLimit() const override { return mLimit; }
    std::string I_addDayReset() const override { return addDayReset; }
    int64_t InitValue() const override { return initValue; }
    Currency I_buyMoneyType() const override { return Currency{buyMoneyType}; }
    int I_buyMoneyMaxNum() const override { return buyMoneyMaxNum; }
    int I_CostMoneyMaxNum() const override { return costMoneyMaxNum; }
    int I_access_type() const override { return access_type; }

    int ID = 0;
    int64_t mLimit = 0;
    int dayReset = 0;
    int initValue = 0;
    NullableString addDayReset;
    std::string iconset;
    std::string iconimg;
    int buyMoneyType = 0;
    int costMoneyMaxNum = 0;
    int buyMoneyMaxNum = 0;
    int buyMoneyConfirm = 0; // from 1 on, the server and then the player are asked before a buy
    List<int> buyMoneyCounts;
    List<int> buyMoneyAddCounts;
    int access_type = 0;

    // Only the server acts on these.
    int addSecond = 0;
    int addValue = 0;
    int addLimit = 0;
    int addRefreshValue = 0;
    int buyReset = 0;
    int forceInit = 0;
    int outPutLog = 0;
    int buyMoneyMaxCount = 0;
    int buyMoneyTip = 0;
    int initOpenType = 0;

    // Derived by Init.
    List<BuyMoneyData> buyMoneyDatas;
    Set<int> addDayResets;
};

struct money_s_ITEM : TableItem, IMoneySTemplate {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    std::string I_name() const override { return name; }
    std::string I_tips() const override { return tips; }
    std::string I_funcTips() const override { return funcTips; }
    std::string I_tpname() const override { return tpname; }
    std::string I_buyBoxTips() const override { return buyBoxTips; }
    std::string I_buySucTips() const override { return buySucTips; }

    int ID = 0;
    std::string name;
    std::string tips;
    std::string funcTips;
    std::string buyBoxTips; // a format of the cost, the amount and the buys left
    std::string buySucTips;
    std::string tpname;
};

struct moneyTable : SingletonTable<moneyTable, money_ITEM> {};
struct money_s_Table : SingletonTable<money_s_Table, money_s_ITEM> {};

} // namespace game::money
