/*
 * Draws what a shop item gives and, for hero goods, applies their own rules for blocking and
 * buying. CommonShopGrid::SetData lets ShopGrid fill in price and limits, then picks one of four
 * looks: the item's own picture, a backpack item, money, or a general reward grid. Taps on the
 * inner grids lead to the virtual ClickBuy, so HeroShopGrid's version applies to them as well.
 * HeroShopGrid::SetData runs last and corrects the block that ShopGrid has set.
 */
#include "economy/shop/ui/grids/CommonShopGrid.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "economy/shop/api/ShopPublicPlugin.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::shop {
namespace {

// SoldOutText is defined with the same value in ShopGrid.cpp, and both write it to textBlock, so
// the two must change together.
constexpr int SoldOutText = 304200, CompleteText = 304201;
constexpr int LimitReached = 2201, HeroComplete = 4814;

} // namespace

void CommonShopGrid::Describe(Class<CommonShopGrid>& c) {
    c.Base<ShopGrid>();
    c.Field<&CommonShopGrid::textName>();
    c.Field<&CommonShopGrid::objicon>();
    c.Field<&CommonShopGrid::icon>();
    c.Field<&CommonShopGrid::itemCount>();
}

bool CommonShopGrid::SetData(const Ref<ShopItem>& data) {
    // The result is ignored on purpose of the flow below: goods for which ShopGrid stops early,
    // such as sold-out timed ones, still get their name and picture.
    ShopGrid::SetData(data);
    const int templateId = TemplateOf(*data);
    const Ref<IShopTemplate> shopTemplate = ShopPublicPlugin::GetShopTemplate(templateId);
    const Ref<IShopSTemplate> texts = ShopPublicPlugin::GetShopSTemplate(templateId);
    if (!shopTemplate) {
        MyLog::LogError("{0} SetData id={1} IShopTemplate==null", ToString(), templateId);
        return false;
    }
    // Goods without rewards are refused without a log entry, unlike a missing template. The check
    // also guards the access to the first reward below.
    if (!data->rewards || data->rewards->Count() == 0)
        return false;
    if (!texts) {
        MyLog::LogError("{0} SetData id={1} IShopSTemplate==null", ToString(), templateId);
        return false;
    }
    // Only the first reward decides the look; further ones are not drawn here.
    const Reward reward = (*data->rewards)[0];
    // A picture of the item's own wins over whatever the reward is. The two roots are switched as
    // a pair, so a grid that is filled again does not show both.
    if (!shopTemplate->I_mIcon().empty()) {
        game::SetActive(itemRoot, false);
        game::SetActive(objicon, true);
        LoadImage(icon, "UI/Dynamic/" + shopTemplate->I_mIcon());
        SetText(textName, texts->I_name());
        SetText(itemCount, "");
        return true;
    }
    game::SetActive(itemRoot, true);
    game::SetActive(objicon, false);
    if (reward.mainType == eRewardType::BackPack) {
        const Ref<backpack::IBackPackLogic> bag = GetPlayerLogic<backpack::IBackPackLogic>();
        const auto kind = backpack::ItemType{reward.subType};
        const Ref<backpack::IItem> item = bag->GeBackPackItem(reward.id, reward.count, kind);
        // An inner grid is made once and then refilled, so a second SetData neither stacks another
        // picture nor adds a second handler that would buy twice on one tap.
        if (itemGrid) {
            itemGrid->SetData(item);
        } else if (item) {
            itemGrid = bag->CreatGrid(item, itemRoot);
            if (itemGrid)
                itemGrid->checkClick.Add(this, [this](const Ref<backpack::IItemGrid>&) {
                    ClickBuy();
                    return false;
                });
        }
        if (const Ref<backpack::IITemSTemplate> name =
                backpack::BackPackPublicPlugin::singleton()->GetItemSTemplate(kind, reward.id))
            SetText(textName, name->I_name());
        else
            MyLog::LogError("{0} SetData BackPackPublicPlugin.singleton.GetItemSTemplate {1} {2} is null", ToString(),
                            ToText(kind), reward.id);
        if (itemGrid)
            itemGrid->SetCountVisible(true);
        // The inner grid shows the count itself, so the separate label is hidden.
        game::SetActive(itemCount, false);
        return true;
    }
    if (reward.mainType == eRewardType::Money) {
        const Ref<money::IMoneyLogic> purse = GetPlayerLogic<money::IMoneyLogic>();
        const Ref<money::IMoney> amount = purse->GetMoneyItem(reward.id, reward.count);
        // Works as for backpack items: refill the grid if there is one, otherwise create it and
        // attach the tap once.
        if (moneyGrid) {
            moneyGrid->SetData(amount);
        } else if (amount) {
            moneyGrid = purse->CreatGrid(amount, itemRoot);
            if (moneyGrid)
                moneyGrid->clickAction.Add(this, [this] { ClickBuy(); });
        }
        if (const Ref<money::IMoneySTemplate> name =
                money::MoneyPublicPlugin::GetMoneySTemplate(money::Currency{reward.id}))
            SetText(textName, name->I_name());
        else
            MyLog::LogError("{0} SetData MoneyPublicPlugin.singleton.GetMoneySTemplate {1}  is null", ToString(),
                            reward.id);
        if (moneyGrid)
            moneyGrid->SetCountVisible(true);
        game::SetActive(itemCount, false);
        return true;
    }
    if (!mGrid) {
        mGrid = GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrid(reward, itemRoot, true);
        if (mGrid)
            mGrid->OnClickOnlyAction.Add(this, [this] { ClickBuy(); });
    }
    // Other reward kinds have no name lookup here, so the name comes from the shop's own text row.
    SetText(textName, texts->I_name());
    SetText(itemCount, "");
    return true;
}

void HeroShopGrid::Describe(Class<HeroShopGrid>& c) {
    c.Base<CommonShopGrid>();
}

bool HeroShopGrid::SetData(const Ref<ShopItem>& data) {
    // Must run first: it sets mitem and the usual block, which the code below overrides.
    if (!CommonShopGrid::SetData(data))
        return false;
    const Ref<IShopTemplate> shopTemplate = ShopPublicPlugin::GetShopTemplate(TemplateOf(*data));
    if (!shopTemplate) {
        MyLog::LogError("{0} SetData id={1} IShopTemplate==null", ToString(), TemplateOf(*data));
        return false;
    }
    if (!objBlock)
        return true;
    // Completion is tested before the count, so a complete hero shows CompleteText even if the
    // goods are also sold out.
    if (GetPlayerLogic<IShopClientLogic>()->HeroStarCheck(shopTemplate->I_conditionId())) {
        game::SetActive(objBlock, true);
        SetText(textBlock, ClientText(CompleteText));
    } else {
        // ShopGrid blocks at 0, but here only a negative count blocks. At 0 the block just set by
        // the base is taken off again and the goods stay buyable; at -1 it is put on.
        const bool blocked = CanBuyCount(*data) < 0;
        game::SetActive(objBlock, blocked);
        if (blocked)
            SetText(textBlock, ClientText(SoldOutText));
    }
    return true;
}

void HeroShopGrid::ClickBuy() {
    if (!mitem)
        return;
    const Ref<shopItem_table_item> row = RowToBuy();
    const Ref<IShopClientLogic> logic = GetPlayerLogic<IShopClientLogic>();
    // Without a row the completion check is skipped, and the count alone decides.
    if (row && logic->HeroStarCheck(row->I_conditionId()))
        ShowTip(HeroComplete);
    else if (CanBuyCount(*mitem) >= 0)
        logic->BuyShopItem(mitem, 1);
    else
        ShowTip(LimitReached);
}

} // namespace game::shop
