/*
 * Sets the label to a plus sign and the count, then has the backpack build the item and its grid
 * under iconRoot.
 */
#include "social/city_walk/ui/heroes/CityWalkKeepsakeIconUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "shell/player/Player.h"

namespace game::city_walk {

void CityWalkKeepsakeIconUI::Describe(Class<CityWalkKeepsakeIconUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CityWalkKeepsakeIconUI::iconRoot>();
    c.Field<&CityWalkKeepsakeIconUI::countTxt>();
}

void CityWalkKeepsakeIconUI::InitKeepsake(int id, int count) {
    SetText(countTxt, "+" + std::to_string(count));
    const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
    // The label is already set here, so a widget without iconRoot still shows its count.
    if (!iconRoot)
        return;
    if (const Ref<backpack::IItem> item = bag->GeBackPackItem(id, count, backpack::ItemType::Item_Normal))
        bag->CreatGrid(item, iconRoot);
}

} // namespace game::city_walk
