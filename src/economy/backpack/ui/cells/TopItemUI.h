/*
 * Declares a widget that the title bar can handle through ITopItemUI alone, asking for its item
 * and showing or hiding it.
 */
#pragma once

#include "economy/backpack/api/Enums.h"
#include "economy/money/api/ITopMoneyTitle.h"

namespace game::backpack {

/// The title bar's counter of an item. It follows the bag.
class TopItemUI final : public UIItemWidget, public money::ITopItemUI {
public:
    static void Describe(Class<TopItemUI>& c);

    void Init(BackPackEnum::ItemType type, int itemid, bool showDefaultIcon);
    void UpdateCount(int count);

    int ItemID() const override { return itemId; }
    int ItemType() const override { return ToNumber(itemType); }
    void Show() override { node()->SetActive(true); }
    void Hide() override { node()->SetActive(false); }

private:
    Ref<UINodeNumberRunTween> itemCount;
    Ref<Node> itemContent;

    // Until Init has run, this and itemId are both zero, and so are the answers of ItemType and
    // ItemID.
    BackPackEnum::ItemType itemType = {};
    int itemId = 0;
};

} // namespace game::backpack
