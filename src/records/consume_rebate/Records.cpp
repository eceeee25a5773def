/*
 * Describes the records of the spending rebate, adds them to the model and implements the copying
 * of a rebate activity. The live activity and its stored form are separate classes under separate
 * bases, but both hold the same type of step list.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/consume_rebate/ConumeRewardData.h"

namespace game::consume_rebate {

void DBConsumeRewardItem::Describe(Class<DBConsumeRewardItem>& c) {
    c.Field<&DBConsumeRewardItem::rewardList>(1);
    c.Field<&DBConsumeRewardItem::orderid>(2);
    c.Field<&DBConsumeRewardItem::num>(3);
}

void ConumeRewardActivity::Describe(Class<ConumeRewardActivity>& c) {
    c.Base<activity::BaseActivity>();
    c.Subtype<activity::BaseActivity>(108);
    c.Field<&ConumeRewardActivity::rebateList>(1);
}

void ConumeRewardActivity::Clone(const activity::BaseActivity& source) {
    // The base part is copied for any source, before the type of the source is looked at.
    BaseActivity::Clone(source);
    // The pointer form of dynamic_cast gives null for another kind of activity, in which case the
    // present rebateList is kept.
    if (const auto* rebate = dynamic_cast<const ConumeRewardActivity*>(&source))
        rebateList = rebate->rebateList;
}

void DBConumeReward::Describe(Class<DBConumeReward>& c) {
    c.Base<activity::DBActivity>();
    c.Subtype<activity::DBActivity>(107);
    c.Field<&DBConumeReward::rebateList>(1);
}

void ConumeRewardPublicDatas::Describe(Class<ConumeRewardPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(283);
    // The types of both maps, Dict<Guid, List<int>> and Dict<Guid, int>, are entered by
    // RegisterCommonRecords as 830 and 752, so they are not added again below.
    c.Field<&ConumeRewardPublicDatas::consumeRewardGetList>(1);
    c.Field<&ConumeRewardPublicDatas::consumeRewardSum>(2);
}

} // namespace game::consume_rebate

// A definition with a qualified name compiles only if game already declares the function, so a
// signature that drifts from its declaration is an error and not a new overload.
void game::RegisterConsumeRebateRecords(PublicSerializer& model) {
    using namespace consume_rebate;

    model.Add<ConumeRewardActivity>(114);
    model.Add<ConumeRewardPublicDatas>(149);
    model.Add<DBConumeReward>(175);
    model.Add<DBConsumeRewardItem>(395);

    model.Add<List<Ref<DBConsumeRewardItem>>>(829);
}
