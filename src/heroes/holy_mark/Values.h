#pragma once

#include "heroes/holy_mark/api/ValueRows.h"
#include "tables/values/TuningValues.h"

#include <array>

namespace game::holy_mark {

struct Values : TuningValues<Values> {
    // Only the server acts on these.
    float AttackPowerFactor = Float(1901, 6.75f, 0);
    float Attack_A_PowerFactor = Float(1902, 8.4375f, 0);
    float HPPowerFactor = Float(1903, 1, 0);
    float HP_A_PowerFactor = Float(1904, 1.25f, 0);
    int LuckyStoneConsumeType = Int(2323, 8, 1);
    int RandomMax = Int(2, 1000000);
    int Make_HolyMark_Max_count = Int(2317, 20);
    std::string HolyMarkRefineBubble = String(5413, "");
    float seniorLuckAddition = Float(2335, 1.5f);
    int HolyMark_MaxLevel = 10;

    /// The currency and price per mark of feeding a holy core.
    int HolyCore_UnitConsumeMoneyType = Int(rows::HolyCore_UnitConsumeMoneyType, rows::FeedCurrencyOtherwise);
    int HolyCore_UnitConsumeMoney = Int(rows::HolyCore_UnitConsumeMoney, rows::FeedPriceOtherwise);
    /// Make modes that stand for a random type of the common or the special list.
    int HolyMark_Common = Int(2301, 11);
    int HolyMark_Special = Int(2302, 12);
    List<int> HolyMark_CommonList = Ints(2311, "", "1#2#3#4");
    List<int> HolyMark_SpecialList = Ints(2312, "", "5#6#7#8#9#10");
    /// The value kind of rare lines.
    int RareSubAttrType = Int(rows::RareSubAttrType, rows::RareKindOtherwise);
    /// The refine currencies: normal, high and highest stones, and gold.
    std::array<int, 4> RefineConsumeMoneyIDs{Int(rows::RefineConsumeMoneyIDs[0], rows::RefineCurrenciesOtherwise[0]),
                                             Int(rows::RefineConsumeMoneyIDs[1], rows::RefineCurrenciesOtherwise[1]),
                                             Int(rows::RefineConsumeMoneyIDs[2], rows::RefineCurrenciesOtherwise[2]),
                                             Int(rows::RefineConsumeMoneyIDs[3], rows::RefineCurrenciesOtherwise[3])};
    /// The attributes of the tab's overview.
    List<int> HolyMark_BaseProsList = Ints(2333, "", "2#5#6#7#3#4#9#14");
    List<int> HolyMark_GrowProsList = Ints(2334, "", "36#37#38#39");
    /// The tutorial guide of making, and the mark whose level every level tab picks while it runs.
    int Design_HolyMark_Id = Int(2318, 13001);
    int Design_Id = Int(2319, 12);
    /// The share of the refine charge that a fed mark gives back.
    float RefineConsumeMoneyReturnPercentage =
        Float(rows::RefineConsumeMoneyReturnPercentage, rows::ReturnShareOtherwise);

    // Fixed.
    int HolyMarkNum = 6;
    int HolyCore_InitLevel = 1;
    int Attribute_Value = 1;
    int Attribute_Percent = 2;
    int HolyMarkSystemOpenID = 9;
    int HolyMarkMarkDepthChangeFlag = 5;
    int HolyMarkMakeMinDepth = 1;
    int HolyMarkMakeMaxDepth = 120;

    /// A random type of the list that the mode stands for; any other mode as it is.
    int GetHolyMarkModByTemplate(int mod) const;
    /// In [0, 1).
    float RandomValue() const;
};

} // namespace game::holy_mark
