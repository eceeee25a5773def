/*
 * Fills the small parts inside a cell and sizes its icon. The two mark widgets keep nothing of
 * what they are given: SetData turns it straight into pictures and visible nodes. The icon's size
 * takes another path, from the list in ItemGridIconScaleData, reached through its static
 * `current`, to the node that carries ItemGridIconScale.
 */
#include "economy/backpack/ui/cells/ItemGridParts.h"

#include "base/Log.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::backpack {

void ItemGridOfHolyMark::Describe(Class<ItemGridOfHolyMark>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ItemGridOfHolyMark::QualityIcon>();
}

void ItemGridOfHolyMark::SetData(ItemQualityEnum quality) {
    SetPicture(QualityIcon, Numbered(UIResourceMgr::HOLYMARK_PATH, "holymark_Quality_", ToNumber(quality)));
}

void ItemGridOfJueXing::Describe(Class<ItemGridOfJueXing>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ItemGridOfJueXing::JueXingImg>();
    c.Field<&ItemGridOfJueXing::JueXingLow>();
    c.Field<&ItemGridOfJueXing::JueXingHigh>();
}

void ItemGridOfJueXing::SetData(ItemChildType childType, const IITemTemplate& row) {
    // Both nodes are set at each call, so a widget that changes from low to high does not keep the
    // old mark. A child type that is neither hides both.
    SetActive(JueXingLow, childType == ItemChildType::JueXingLow);
    SetActive(JueXingHigh, childType == ItemChildType::JueXingHigh);
    SetPicture(JueXingImg, row.iconPath());
}

void ItemGridIconScaleValue::Describe(Class<ItemGridIconScaleValue>& c) {
    c.Field<&ItemGridIconScaleValue::itemType>();
    c.Field<&ItemGridIconScaleValue::scale>();
}

void ItemGridIconScaleData::Describe(Class<ItemGridIconScaleData>& c) {
    c.Base<Component>();
    c.Field<&ItemGridIconScaleData::ItemGridIconScaleValues>();
}

float ItemGridIconScaleData::GetItemGridIconScale(ItemType type) const {
    return ItemGridIconScaleValues.Find([type](const auto& entry) { return entry.itemType == type; }).scale;
}

void ItemGridIconScale::SetItemType(ItemType type) {
    // Stored before the lookup, so that the type is not lost while there is no scale data and Sync
    // can apply it later.
    curItemType = type;
    if (const Ref<ItemGridIconScaleData> scales = ItemGridIconScaleData::singion())
        node()->SetLocalScale(Vector3::One * scales->GetItemGridIconScale(type));
}

void ItemGridIconScale::Sync() {
    // Only logs. The call below still runs, and without scale data it leaves the node's scale as
    // it was.
    if (!ItemGridIconScaleData::singion())
        console::Error("ItemGridScaleData No Have!");
    SetItemType(curItemType);
}

} // namespace game::backpack
