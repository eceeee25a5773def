/*
 * Defines how the rows of the two currency tables are read and what is derived from them.
 * CollectCustomFields ties columns to fields, and Init then builds tiers, reset ids and display
 * texts from those fields, so it needs them filled. Tier later picks the price and yield of a buy
 * from the list that Init made.
 */
#include "economy/money/Tables.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "economy/money/MoneyClientLogic.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game::money {

int BuyMoneyData::buyMoneyAddCount() const {
    if (addMoneyType != Currency::Gold)
        return rawAddCount;
    const Ref<MoneyClientLogic> purse = MoneyClientLogic::singleton();
    // Worked out at each call, so it follows the current factor: 500 gold at 1.5 give 750. Without
    // a MoneyClientLogic the factor is 1 and 500 stays 500.
    return ToInt(static_cast<float>(rawAddCount) * (purse ? purse->GetPlayerLvGoldFix() : 1));
}

void money_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(mLimit, "mLimit");
    c.FieldTitle(addSecond, "addSecond");
    c.FieldTitle(addValue, "addValue");
    c.FieldTitle(addLimit, "addLimit");
    c.FieldTitle(dayReset, "dayReset");
    c.FieldTitle(initValue, "initValue");
    c.FieldTitle(addDayReset, "addDayReset");
    c.FieldTitle(addRefreshValue, "addRefreshValue");
    c.FieldTitle(buyReset, "buyReset");
    c.FieldTitle(forceInit, "forceInit");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    c.FieldTitle(outPutLog, "outPutLog");
    c.FieldTitle(buyMoneyType, "buyMoneyType");
    c.FieldTitle(costMoneyMaxNum, "costMoneyMaxNum");
    c.FieldTitle(buyMoneyMaxNum, "buyMoneyMaxNum");
    c.FieldTitle(buyMoneyMaxCount, "buyMoneyMaxCount");
    c.FieldTitle(buyMoneyConfirm, "buyMoneyConfirm");
    c.FieldTitle(buyMoneyTip, "buyMoneyTip");
    c.FieldTitle(initOpenType, "initOpenType");
    // Both arrays use buyLen because Init walks them with one index; the cost and the yield of a
    // tier share their position.
    c.ArrayTitles(buyMoneyCounts, "buyMoneyCount{0}", buyLen);
    c.ArrayTitles(buyMoneyAddCounts, "buyMoneyAddCount{0}", buyLen);
    c.FieldTitle(access_type, "access_type");
}

void money_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // A cost of 0 is a valid free tier, but a negative cost or a yield below 1 drops the pair.
    // Costs 0, 50, -1 with yields 100, 100, 0 leave two tiers. Later pairs move up, so a tier's
    // index can differ from its column.
    for (int k = 0; k < buyMoneyCounts.Count(); ++k)
        if (buyMoneyCounts[k] >= 0 && buyMoneyAddCounts[k] >= 1)
            buyMoneyDatas.Add({buyMoneyCounts[k], buyMoneyAddCounts[k], Currency{ID}});
    if (!addDayReset.IsNull())
        for (const int refreshId : CommonUtils::SplitArrayInt(addDayReset))
            addDayResets.Add(refreshId);
}

void money_ITEM::CheckImp(AssertContont& check) {
    // The enum checks run only when the tables are initialised for the server; other kinds of
    // initialisation skip them.
    if (check.initType() != TableInitType::Server)
        return;
    check.CheckEnum<Currency>(ToText(ID), "");
    check.CheckEnum<Currency>(ToText(buyMoneyType), "");
}

std::optional<BuyMoneyData> money_ITEM::Tier(int64_t buyNum) const {
    // Has to come first: with an empty list the upper bound below would be -1.
    if (buyMoneyDatas.IsEmpty())
        return {};
    // With three tiers, buyNum 0 gives index 0, 2 gives 2 and 7 gives 2 again. Clamping before the
    // cast keeps a large 64-bit count from being cut to a wrong index.
    return buyMoneyDatas[static_cast<int>(Clamp(buyNum, 0, buyMoneyDatas.Count() - 1))];
}

int money_ITEM::I_FreeBuyNumber() const {
    return static_cast<int>(std::ranges::count(buyMoneyCounts, 0));
}

void money_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(name, "name");
    c.FieldTitle(tips, "tips");
    c.FieldTitle(buyBoxTips, "buyBoxTips");
    c.FieldTitle(buySucTips, "buySucTips");
    c.FieldTitle(tpname, "tpname");
}

void money_s_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // The cells spell a line break as a backslash and an n, which become one real break here.
    for (std::string* text : {&tips, &buyBoxTips, &buySucTips})
        *text = Replace(*text, "\\n", "\n");
    // Comes after the replacement, so both parts have real line breaks; tips keeps just the first
    // part.
    std::tie(tips, funcTips) = CommonUtils::SplitTips(tips);
}

} // namespace game::money
