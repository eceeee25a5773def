#pragma once

// The small components inside an item's cell.

#include "economy/backpack/api/ItemTemplates.h"
#include "ui/core/UIItemWidget.h"

namespace game::backpack {

class ItemGridOfHolyMark final : public UIItemWidget {
public:
    static void Describe(Class<ItemGridOfHolyMark>& c);
    void SetData(ItemQualityEnum quality);

private:
    Ref<Image> QualityIcon;
};

/// An awakening crystal, which stands in for the cell's icon.
class ItemGridOfJueXing final : public UIItemWidget {
public:
    static void Describe(Class<ItemGridOfJueXing>& c);
    void SetData(ItemChildType childType, const IITemTemplate& row);

private:
    Ref<Image> JueXingImg;
    Ref<Node> JueXingLow;
    Ref<Node> JueXingHigh;
};

struct ItemGridIconScaleValue {
    static void Describe(Class<ItemGridIconScaleValue>& c);

    ItemType itemType = ItemType::Item_Normal;
    float scale = 1;
};

/// How large the icons of each kind of item are. The one that a scene made last holds for all cells.
class ItemGridIconScaleData final : public Component {
public:
    static void Describe(Class<ItemGridIconScaleData>& c);

    /// Null while there is none.
    static Ref<ItemGridIconScaleData> singion() { return current; }
    /// 1 for a kind that is not listed.
    float GetItemGridIconScale(ItemType type) const;

    List<ItemGridIconScaleValue> ItemGridIconScaleValues;

private:
    void OnCreate() override { current = this; }

    static inline Weak<ItemGridIconScaleData> current;
};

/// Scales the icon that it is on, while there is an ItemGridIconScaleData.
class ItemGridIconScale final : public Component {
public:
    void SetItemType(ItemType type);
    /// Applies the scale again, and complains when there is none.
    void Sync();

private:
    ItemType curItemType = ItemType::Item_Normal;
};

} // namespace game::backpack
