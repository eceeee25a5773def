/*
 * Gives the item and the saved backpack their field numbers and registers them, with their enums
 * and the item dictionary, under type numbers.
 */
#include "base/Dict.h"
#include "records/FeatureRecords.h"
#include "records/backpack/Enums.h"
#include "records/backpack/ItemData.h"
#include "records/codec/PublicSerializer.h"

namespace game::backpack {

// IItem is not declared as a base because it has no data: its getters only return the fields
// numbered here.
void ItemData::Describe(Class<ItemData>& c) {
    c.Field<&ItemData::UUID>(1);
    c.Field<&ItemData::quality>(2);
    c.Field<&ItemData::templateID>(3);
    c.Field<&ItemData::count>(4);
    c.Field<&ItemData::itemType>(5);
    c.Field<&ItemData::single>(6);
}

void DBItemDatas::Describe(Class<DBItemDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(226);
    c.Field<&DBItemDatas::items>(1);
    c.Field<&DBItemDatas::changeItemVersion>(2);
}

} // namespace game::backpack

void game::RegisterBackpackRecords(PublicSerializer& model) {
    using namespace backpack;

    model.Add<DBItemDatas>(126);
    model.Add<ItemData>(650);

    model.Add<BackPackEnum::ItemQualityEnum>(649);
    model.Add<BackPackEnum::ItemType>(651);

    model.Add<Dict<Guid, Ref<ItemData>>>(757);
    // The dictionary's entry type is registered under its own number, beside the dictionary
    // itself.
    model.Add<std::pair<Guid, Ref<ItemData>>>(989);
}
