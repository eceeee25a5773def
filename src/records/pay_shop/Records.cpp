/*
 * Describes the payment activities and the saved purchases field by field, then registers them
 * with the serializer. A derived record names its base and its subtype number under that base
 * before its own fields, which are numbered from 1. Subtype numbers and registration ids are
 * separate series: PayRebateActivity is subtype 107 but has id 113.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/pay_shop/PayShopData.h"

namespace game::pay_shop {

void DBPayRebateItem::Describe(Class<DBPayRebateItem>& c) {
    c.Field<&DBPayRebateItem::rewardList>(1);
    c.Field<&DBPayRebateItem::orderid>(2);
    c.Field<&DBPayRebateItem::num>(3);
}

void PayRebateActivity::Describe(Class<PayRebateActivity>& c) {
    c.Base<activity::BaseActivity>();
    c.Subtype<activity::BaseActivity>(107);
    c.Field<&PayRebateActivity::rebateList>(1);
}

// The base part is handled for any source. For another kind of activity the cast gives null, and
// rebateList stays as it was.
void PayRebateActivity::Clone(const activity::BaseActivity& source) {
    BaseActivity::Clone(source);
    if (const auto* rebate = dynamic_cast<const PayRebateActivity*>(&source))
        rebateList = rebate->rebateList;
}

void DBPayRebate::Describe(Class<DBPayRebate>& c) {
    c.Base<activity::DBActivity>();
    c.Subtype<activity::DBActivity>(106);
    c.Field<&DBPayRebate::rebateList>(1);
}

void SorvelOfficialPayActivity::Describe(Class<SorvelOfficialPayActivity>& c) {
    c.Base<activity::BaseActivity>();
    c.Subtype<activity::BaseActivity>(110);
    c.Field<&SorvelOfficialPayActivity::reducedRate>(1);
}

// The rate is copied by value, so a later change in the source doesn't reach this object. A
// PayRebateActivity as the source leaves the rate alone, which is 0 on a new object.
void SorvelOfficialPayActivity::Clone(const activity::BaseActivity& source) {
    BaseActivity::Clone(source);
    if (const auto* official = dynamic_cast<const SorvelOfficialPayActivity*>(&source))
        reducedRate = official->reducedRate;
}

void DBSorvelOfficialPay::Describe(Class<DBSorvelOfficialPay>& c) {
    c.Base<activity::DBActivity>();
    c.Subtype<activity::DBActivity>(109);
    c.Field<&DBSorvelOfficialPay::reducedRate>(1);
}

void PayShopPublicDatas::Describe(Class<PayShopPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(269);
    c.Field<&PayShopPublicDatas::buyList>(1);
    c.Field<&PayShopPublicDatas::payShopVersion>(2);
    c.Field<&PayShopPublicDatas::sumDiamond>(3);
    c.Field<&PayShopPublicDatas::IsFetchFirstPayReward>(4);
    c.Field<&PayShopPublicDatas::sumMoney>(5);
    c.Field<&PayShopPublicDatas::payRebateGetRewardList>(6);
    c.Field<&PayShopPublicDatas::sumPayDiamond>(7);
    c.Field<&PayShopPublicDatas::allDiaBuyTimeDic>(8);
}

} // namespace game::pay_shop

void game::RegisterPayShopRecords(PublicSerializer& model) {
    using namespace pay_shop;

    model.Add<PayRebateActivity>(113);
    model.Add<SorvelOfficialPayActivity>(116);
    model.Add<PayShopPublicDatas>(143);
    model.Add<DBPayRebate>(174);
    model.Add<DBSorvelOfficialPay>(177);
    model.Add<DBPayRebateItem>(504);

    // The list type has an id of its own besides that of its element, 504. Both rebateList fields
    // are of this type.
    model.Add<List<Ref<DBPayRebateItem>>>(885);
}
