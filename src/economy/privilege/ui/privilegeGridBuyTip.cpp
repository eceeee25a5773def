/*
 * Fills the buy window of a privilege and shows how long the player's own one still runs. SetData
 * takes the shop's purchase data, finds the texts for it, and uses the id of the main item as the
 * privilege id for the cell, the duration and the time left. The checks that make it return early
 * stand before the first write, so data it can't use leaves the window unchanged.
 */
#include "economy/privilege/ui/privilegeGridBuyTip.h"

#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/privilege/api/PrivilegePublicPlugin.h"
#include "economy/shop/api/ShopPublicPlugin.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/Player.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::privilege {

constexpr int Day = 86400;

void privilegeGridBuyTip::Describe(Class<privilegeGridBuyTip>& c) {
    c.Base<UIItemWidget>();
    c.Field<&privilegeGridBuyTip::itemName>();
    c.Field<&privilegeGridBuyTip::itemDesc>();
    c.Field<&privilegeGridBuyTip::icon>();
    c.Field<&privilegeGridBuyTip::itemRoot>();
    c.Field<&privilegeGridBuyTip::duration>();
    c.Field<&privilegeGridBuyTip::leftTimeRoot>();
    c.Field<&privilegeGridBuyTip::leftTime>();
    c.Field<&privilegeGridBuyTip::offsetY>();
}

void privilegeGridBuyTip::SetData(const Ref<shop::ShopBuyData>& buyData) {
    const Ref<shop::ItemBuyData> item = As<shop::ItemBuyData>(buyData);
    if (!item || !item->rewards || !item->shopTemplate)
        return;
    const Ref<shop::IShopSTemplate> texts =
        shop::ShopPublicPlugin::GetShopSTemplate(item->shopTemplate->I_templateId());
    if (!texts)
        return;
    LoadImage(icon, UIResourceMgr::ICON_PATH + item->shopTemplate->I_mIcon());
    SetText(itemName, texts->I_name());
    SetText(itemDesc, texts->I_desc());
    const int privilegeId = item->shopTemplate->mainItem().id;
    GetPlayerLogic<IPrivilegeClientLogic>()->CreatGrid(privilegeId, itemRoot);
    // Whole days, rounded down: 2592000 seconds show 30, and 90000 show 1.
    if (const Ref<IPrivilegeTemplate> row = PrivilegePublicPlugin::GetPrivilegeTemplate(privilegeId))
        SetText(duration, Format("{0}", row->Duration() / Day));
    UpdateLeftPrivieTimeMsg(privilegeId);
}

void privilegeGridBuyTip::UpdateLeftPrivieTimeMsg(int priID) {
    const Ref<PrivilegeData> owned = GetPlayerLogic<IPrivilegeClientLogic>()->GetPrivilegeData(priID);
    if (!owned)
        return game::SetActive(leftTimeRoot, false);
    // A privilege that has run out keeps its record, so the difference can be 0 or less, and the
    // line is then hidden. With 100000 seconds left, LeftTimeText shows 100000 / 86400 + 1 = 2
    // days.
    const int left = owned->OverSecond - TimeMgr::singleton()->totalSecond();
    game::SetActive(leftTimeRoot, left > 0);
    if (left <= 0)
        return;
    SetText(leftTime, LeftTimeText(left));
}

} // namespace game::privilege
