/*
 * Fills the item part of the purchase tips from a ShopBuyData and opens the list of heroes that
 * need an item. The common tip picks its layout by purchase type and then by reward type, while
 * the gift tip shows an icon with all the rewards of its template. A backpack item shown by the
 * common tip is remembered in curItem, and a click on detail passes its template to the hero
 * window, which builds its cards once on creation.
 */
#include "economy/shop/ui/buy/GridBuyTips.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "economy/shop/api/ShopPublicPlugin.h"
#include "economy/shop/api/Windows.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "shell/player/Player.h"
#include "ui/windows/UIMgr.h"

namespace game::shop {
namespace {

// Client text that takes the number the player owns as its argument.
constexpr int OwnedText = 3363;

} // namespace

void CommonGridBuyTip::Describe(Class<CommonGridBuyTip>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CommonGridBuyTip::itemName>();
    c.Field<&CommonGridBuyTip::itemDesc>();
    c.Field<&CommonGridBuyTip::itemDesc2>();
    c.Field<&CommonGridBuyTip::itemRoot>();
    c.Field<&CommonGridBuyTip::icon>();
    c.Field<&CommonGridBuyTip::objicon>();
    c.Field<&CommonGridBuyTip::detailObj>();
    c.Field<&CommonGridBuyTip::plyItemCountObj>();
    c.Field<&CommonGridBuyTip::plyItemCount>();
    c.Field<&CommonGridBuyTip::offsetY>();
    c.Method<&CommonGridBuyTip::OnClickDetail>();
}

// Handles gold purchases first, then backpack items, then money; whatever remains is described by
// the shop template's own texts. Data that is not an ItemBuyData leaves the widget as it was.
void CommonGridBuyTip::SetData(const Ref<ShopBuyData>& data) {
    if (!As<ItemBuyData>(data))
        return;
    const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
    // The template's main item wins over the reward list. Without a template, the list must exist
    // and hold at least one entry, since its first is read directly.
    const Reward reward = data->shopTemplate ? data->shopTemplate->mainItem() : (*data->rewards)[0];
    game::SetActive(detailObj, GetPlayerLogic<IShopClientLogic>()->CheckNeedDetail(data->shopTemplate));
    // Hidden up front, so that only the backpack branch, for items that are not single, brings the
    // owned count back.
    game::SetActive(plyItemCountObj, false);
    // Tested before the reward type, so a gold purchase gets the plain reward grid whatever its
    // mainType.
    if (data->buyType == BuyTipEnum::BuyGold) {
        game::SetActive(itemRoot, true);
        game::SetActive(objicon, false);
        rewards->CreateRewardGrid(reward, itemRoot, true);
        if (const auto texts = money::MoneyPublicPlugin::GetMoneySTemplate(money::Currency{reward.id})) {
            SetText(itemName, texts->I_name());
            SetText(itemDesc, texts->I_tips());
        }
        game::SetActive(itemDesc2, false);
        return;
    }
    if (reward.mainType == eRewardType::BackPack) {
        game::SetActive(itemRoot, true);
        game::SetActive(objicon, false);
        const Ref<backpack::IBackPackLogic> bag = GetPlayerLogic<backpack::IBackPackLogic>();
        const auto kind = backpack::ItemType{reward.subType};
        // The item is requested with the count on offer, while the label below shows the stock.
        // Example: for an offer of 5 with 12 in the bag, 5 is passed here and 12 goes into
        // OwnedText.
        curItem = bag->GeBackPackItem(reward.id, reward.count, kind);
        const Ref<backpack::BackPackPublicPlugin> templates = backpack::BackPackPublicPlugin::singleton();
        const bool single = templates->IsSingleItem(kind, reward.id);
        game::SetActive(plyItemCountObj, !single);
        if (!single)
            SetText(plyItemCount, ClientText(OwnedText, bag->GetItemCount(reward.id, kind)));
        const Ref<backpack::IITemSTemplate> texts = templates->GetItemSTemplate(kind, reward.id);
        // The owned count is already set by now; without texts or an item, the grid, name and
        // descriptions are left untouched.
        if (!texts || !curItem)
            return;
        if (const Ref<backpack::IItemGrid> grid = bag->CreatGrid(curItem, itemRoot)) {
            grid->SetTipsVisible(false);
            // The number on the grid needs both the caller's consent and a count above zero.
            grid->SetCountVisible(!data->hideCount && curItem->I_count() > 0);
        }
        SetText(itemName, texts->I_name());
        SetText(itemDesc, texts->I_tips());
        SetText(itemDesc2, texts->I_funcTips());
        return;
    }
    if (reward.mainType == eRewardType::Money) {
        // Money puts its function text into itemDesc, so the second description is emptied to drop
        // what an earlier item left there.
        SetText(itemDesc2, "");
        game::SetActive(itemRoot, true);
        game::SetActive(objicon, false);
        const Ref<money::IMoneyLogic> purse = GetPlayerLogic<money::IMoneyLogic>();
        const Ref<money::IMoney> amount = purse->GetMoneyItem(reward.id, reward.count);
        const auto texts = money::MoneyPublicPlugin::GetMoneySTemplate(money::Currency{reward.id});
        if (!texts || !amount)
            return;
        if (const Ref<money::IMoneyGrid> grid = purse->CreatGrid(amount, itemRoot))
            grid->SetCountVisible(!data->hideCount && reward.count > 0);
        SetText(itemName, texts->I_name() + "\n");
        SetText(itemDesc, texts->I_tips() + "\n" + texts->I_funcTips() + "\n");
        return;
    }
    SetText(itemDesc2, "");
    const int templateId = data->shopTemplate ? data->shopTemplate->I_templateId() : 0;
    const Ref<IShopSTemplate> texts = ShopPublicPlugin::GetShopSTemplate(templateId);
    if (!texts)
        return MyLog::LogError("CommonGridBuyTip SetData id={0} IShopSTemplate==null", templateId);
    const std::string iconName = data->shopTemplate->I_mIcon();
    // Exactly one of the two is shown: the picture when the template names an icon, otherwise a
    // grid of the reward in itemRoot.
    game::SetActive(itemRoot, iconName.empty());
    game::SetActive(objicon, !iconName.empty());
    if (iconName.empty())
        rewards->CreateRewardGrid(reward, itemRoot, true);
    else
        LoadImage(icon, "UI/Dynamic/" + iconName);
    SetText(itemName, texts->I_name());
    SetText(itemDesc, texts->I_desc());
}

// Needs the curItem that the backpack branch of SetData stores; while there is none, the click
// does nothing.
void CommonGridBuyTip::OnClickDetail() {
    if (!curItem)
        return;
    const Ref<ItemHeroNeedWindowData> data = New<ItemHeroNeedWindowData>();
    data->item =
        backpack::BackPackPublicPlugin::singleton()->GetItemTemplate(curItem->I_itemType(), curItem->I_templateID());
    UIMgr::singleton()->OpenAsync(ItemHeroNeedUIName, data);
}

void GiftGridBuyTip::Describe(Class<GiftGridBuyTip>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GiftGridBuyTip::itemName>();
    c.Field<&GiftGridBuyTip::itemDesc>();
    c.Field<&GiftGridBuyTip::icon>();
    c.Field<&GiftGridBuyTip::itemRoot>();
    c.Field<&GiftGridBuyTip::detailObj>();
    c.Field<&GiftGridBuyTip::offsetY>();
}

// Needs both the rewards and the template, although the grids are built from the template's
// rewards.
void GiftGridBuyTip::SetData(const Ref<ShopBuyData>& data) {
    if (!As<ItemBuyData>(data) || !data->rewards || !data->shopTemplate)
        return;
    const Ref<IShopSTemplate> texts = ShopPublicPlugin::GetShopSTemplate(data->shopTemplate->I_templateId());
    if (!texts)
        return;
    LoadImage(icon, "UI/Dynamic/" + data->shopTemplate->I_mIcon());
    SetText(itemName, texts->I_name());
    SetText(itemDesc, texts->I_desc());
    GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(data->shopTemplate->rewards(), itemRoot, true);
    // The detail button appears for shops of type Gift only. If the shop id has no table row, the
    // button keeps its present state.
    if (const Ref<shop_table_item> shop = shop_table::Find(data->shopId))
        game::SetActive(detailObj, shop->Type() == Shop_Enum::Gift);
}

void ItemHeroNeedUI::Describe(Class<ItemHeroNeedUI>& c) {
    c.Base<View>();
    c.Field<&ItemHeroNeedUI::bgObj>();
    c.Field<&ItemHeroNeedUI::itemRoot>();
    c.Field<&ItemHeroNeedUI::itemText>();
    c.Field<&ItemHeroNeedUI::objTitle>();
    c.Field<&ItemHeroNeedUI::objEmpty>();
}

// Title and empty notice exclude each other: with no heroes only the notice shows and no card is
// made. Opened without its data, the window leaves both as they are.
void ItemHeroNeedUI::CreateImp() {
    const Ref<ItemHeroNeedWindowData> data = Data<ItemHeroNeedWindowData>();
    if (!data)
        return;
    const List<Ref<hero::IHero>> heroes = GetPlayerLogic<IShopClientLogic>()->GetHeroNeed(data->item);
    game::SetActive(objTitle, !heroes.IsEmpty());
    game::SetActive(objEmpty, heroes.IsEmpty());
    for (const Ref<hero::IHero>& hero : heroes)
        hero->CreateHeadCard(itemRoot, resources(), true);
}

} // namespace game::shop
