/*
 * Describes the drop records and adds them to the model, together with the two list types that
 * only hold drop records.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/drop/DropNetData.h"

namespace game::drop {

void DropNetMoney::Describe(Class<DropNetMoney>& c) {
    c.Field<&DropNetMoney::templateID>(1);
    c.Field<&DropNetMoney::count>(2);
    c.Field<&DropNetMoney::type>(3);
}

void DropNetItem::Describe(Class<DropNetItem>& c) {
    c.Field<&DropNetItem::quality>(1);
    // The template is field 2 here but field 1 in DropNetMoney; the numbers belong to each class
    // and cannot be carried over.
    c.Field<&DropNetItem::templateID>(2);
    c.Field<&DropNetItem::itemType>(3);
    c.Field<&DropNetItem::count>(4);
}

void DropNetData::Describe(Class<DropNetData>& c) {
    c.Field<&DropNetData::moneys>(1);
    c.Field<&DropNetData::items>(2);
    // List<int> is a shared type that RegisterCommonRecords enters as 640, so it is missing from
    // the list additions below.
    c.Field<&DropNetData::heros>(3);
    c.Field<&DropNetData::rewards>(4);
}

} // namespace game::drop

void game::RegisterDropRecords(PublicSerializer& model) {
    using namespace drop;

    model.Add<DropNetData>(422);
    model.Add<DropNetMoney>(423);
    model.Add<DropNetItem>(424);

    // The lists have numbers apart from those of their elements: DropNetMoney is 423 and a list of
    // it 841.
    model.Add<List<Ref<DropNetMoney>>>(841);
    model.Add<List<Ref<DropNetItem>>>(842);
}
