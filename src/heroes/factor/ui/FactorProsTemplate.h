/*
 * Two widgets that show a factor: the tip fills in its name and texts and hands the item to the
 * template found on prosTransform, which writes the attribute rows.
 */
#pragma once

#include "battle/rules/properties/PlaceFightEnum.h"
#include "economy/backpack/api/IItemGrid.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
}

namespace game::factor {

/// A factor's attributes, one row per type above zero.
class FactorProsTemplate final : public UIItemWidget {
public:
    static void Describe(Class<FactorProsTemplate>& c);

    void SetData(const Ref<Node>& prosContent, const Ref<backpack::IItem>& item);
    void SetData(const Ref<Node>& prosContent, const battle::PropertySet* values);

    // The three lists run in parallel: index i of each belongs to row i.
    List<Ref<Node>> attr;
    List<Ref<Label>> titleText;
    List<Ref<Label>> valueText;
    // The order here is the order of the rows from the top index down; types at zero are skipped.
    const List<battle::ProType> proTypeList{battle::ProType::Attack, battle::ProType::HP_Max,
                                            battle::ProType::Attack_Assist, battle::ProType::HP_Assist};
};

/// The factor section of the backpack's item tip.
class FactorGridTip final : public UIItemWidget, public backpack::IItemGridTip {
public:
    static void Describe(Class<FactorGridTip>& c);

    void SetData(const Ref<backpack::IItem>& item) override;

    Ref<Node> prosTransform;
    Ref<Node> itemRoot;
    Ref<Label> itemName;
    Ref<Label> tipTxt;
    Ref<Label> functionTipTxt;
};

} // namespace game::factor
