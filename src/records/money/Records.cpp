/*
 * Gives the money records their numbers in two steps. Each Describe ties a record's fields to
 * field numbers, and RegisterMoneyRecords adds the records, the currency enum and the dictionary
 * types to the shared model under model numbers. The two kinds of number are independent:
 * MoneyData is 480 in the model, while its fields run from 1 to 11.
 */
#include "base/Dict.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/money/Enums.h"
#include "records/money/MoneyData.h"

namespace game::money {

void MoneyData::Describe(Class<MoneyData>& c) {
    c.Field<&MoneyData::templateID>(1);
    c.Field<&MoneyData::count>(2);
    c.Field<&MoneyData::addTime>(3);
    c.Field<&MoneyData::buyNum>(4);
    c.Field<&MoneyData::buyCount>(5);
    c.Field<&MoneyData::buyTip>(6);
    c.Field<&MoneyData::addLimit>(7);
    c.Field<&MoneyData::initValue>(8);
    c.Field<&MoneyData::addRefreshValue>(9);
    c.Field<&MoneyData::costNum>(10);
    c.Field<&MoneyData::buyMoneyMaxNum>(11);
}

// The saved block is reached through its base, so it names itself as subtype 205 of
// PlayerLogicDataBase besides its own field.
void DBMoneyDatas::Describe(Class<DBMoneyDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(205);
    c.Field<&DBMoneyDatas::moneys>(1);
}

void MoneyItemData::Describe(Class<MoneyItemData>& c) {
    c.Field<&MoneyItemData::templateID>(1);
    c.Field<&MoneyItemData::count>(2);
    c.Field<&MoneyItemData::mType>(3);
}

// mLimit is left out on purpose: an arriving item holds 0 there until the receiver fills it in
// from the currency's row.
void SC_Money_Item::Describe(Class<SC_Money_Item>& c) {
    c.Field<&SC_Money_Item::mType>(1);
    c.Field<&SC_Money_Item::count>(2);
    c.Field<&SC_Money_Item::buyTip>(3);
    c.Field<&SC_Money_Item::buyNum>(4);
    c.Field<&SC_Money_Item::addLimit>(5);
    c.Field<&SC_Money_Item::initValue>(6);
    c.Field<&SC_Money_Item::addRefreshValue>(7);
    c.Field<&SC_Money_Item::costNum>(8);
    c.Field<&SC_Money_Item::buyMoneyMaxNum>(9);
}

void SC_Money_Data::Describe(Class<SC_Money_Data>& c) {
    c.Field<&SC_Money_Data::allMoney>(1);
}

} // namespace game::money

void game::RegisterMoneyRecords(PublicSerializer& model) {
    using namespace money;

    model.Add<DBMoneyDatas>(123);
    model.Add<MoneyData>(480);
    model.Add<MoneyItemData>(481);
    model.Add<SC_Money_Item>(482);
    model.Add<SC_Money_Data>(483);

    model.Add<MoneyEnum::TypeEnum>(697);

    // Each dictionary is added together with the pair of its key and value, under unrelated
    // numbers: 874 goes with 988, and 875 with 971.
    model.Add<Dict<MoneyEnum::TypeEnum, Ref<MoneyData>>>(874);
    model.Add<Dict<MoneyEnum::TypeEnum, Ref<SC_Money_Item>>>(875);
    model.Add<std::pair<MoneyEnum::TypeEnum, Ref<SC_Money_Item>>>(971);
    model.Add<std::pair<MoneyEnum::TypeEnum, Ref<MoneyData>>>(988);
}
