/*
 * Turns a click on goods into a purchase. BuyShopItem checks the goods against ShopMgr and packs
 * them into a CommonItemBuyData, StartBuyShopItem may put the buy window in between, and
 * ProcessBuyItem picks the payment route by currency: real money goes to StartTrade, SystemYB asks
 * for a confirmation first, and the rest goes straight to the server. The server's answer then
 * updates the counts held on the client and may bring up the chip notice. A separate pair of
 * methods handles the refresh of the current shop that is paid for.
 */
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "economy/shop/ShopClientLogic.h"
#include "economy/shop/ShopMgr.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/Windows.h"
#include "framework/text/StringExt.h"
#include "records/shop/Remote.h"
#include "shell/payment/IPayClientLogic.h"
#include "tables/rows/texts/Msgbox_TableItem.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessageRows.h"
#include "ui/text/ClientString.h"

#include "base/Text.h"

namespace game::shop {
namespace {

constexpr int DiamondCostConfirm = 2203;
constexpr int ChipBox = 4814;
constexpr int ChipText = 306001;
constexpr int ChipTitle = 306002;

std::string NameOf(const Reward& reward) {
    return reward::RewardPublicPlugin::GetRewardName(reward);
}

} // namespace

// The item passed in supplies just its guid and template id. Validity, price and remaining count
// are read from the item that ShopMgr holds under that guid, so an old copy in a grid cannot
// decide the purchase.
void ShopClientLogic::BuyShopItem(const Ref<ShopItem>& itemToBuy, int count, bool bconfirm) {
    if (!itemToBuy)
        return LogError("{0}:BuyShopItem:pic is null", ToString());
    const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(*itemToBuy));
    if (!row)
        return LogError("{0}:ShopGrid-ClickBuy:ShopItem_table_item with id {1} is null", ToString(),
                        TemplateOf(*itemToBuy));
    const Ref<ShopItem> item = ShopMgr::singleton()->GetShopItem(GuidOf(*itemToBuy));
    // GetShopItem also finds goods that have been moved to the outdated list, so a non-null item
    // is not yet proof that it is on sale.
    const bool onSale = item && IsValid(*item);
    const int left = onSale ? CanBuyCount(*item) : 0;
    // The code below dereferences item without another null check. It relies on RefusalOf refusing
    // whenever onSale is false.
    if (const PurchaseRefusal refusal = RefusalOf(Purchase{.onSale = onSale, .count = count, .left = left});
        refusal != PurchaseRefusal::None) {
        ShowTip(TipOf(refusal, row->I_limit()));
        if (refusal == PurchaseRefusal::Gone)
            LogError("{0}:ShopGrid-ClickBuy:IShopItemPicture with guid {1} is null", ToString(), GuidOf(*itemToBuy));
        return;
    }
    const Ref<CommonItemBuyData> buyData = New<CommonItemBuyData>();
    buyData->guid = GuidOf(*item);
    buyData->itemCostPrice = CostPrice(*item);
    buyData->shopTemplate = row;
    buyData->buyType = BuyTipEnum::Shop;
    buyData->moneyType = row->I_moneyType();
    buyData->moneyCurrencyCode = item->money_code;
    buyData->buyCount = count;
    buyData->shopId = item->shopid;
    // A remaining count of -1 means no limit, so MostAtOnce caps the choice instead. With 3 left
    // the cap is 3.
    buyData->maxCount = left == -1 ? MostAtOnce : left;
    StartBuyShopItem(buyData, bconfirm);
}

// The window is used when the caller wants a confirmation and the shop row names a buy tip. A
// missing row or a buytip_res of mere blanks, such as "  ", trims to nothing and the purchase goes
// on at once.
void ShopClientLogic::StartBuyShopItem(const Ref<CommonItemBuyData>& buyData, bool bConfirm) {
    const Ref<shop_table_item> shop = shop_table::Find(buyData->shopId);
    if (bConfirm && shop && !Trim(shop->buytip_res.str()).empty()) {
        // From here the purchase continues in the callback alone. The window deals in the base
        // type ShopBuyData, so the result is cast back, and data of another kind ends the purchase
        // quietly.
        OpenItemBuyWindow(buyData, Bind(this, [this](const Ref<ShopBuyData>& chosen) {
                              if (const Ref<CommonItemBuyData> purchase = As<CommonItemBuyData>(chosen))
                                  ProcessBuyItem(purchase);
                          }));
        return;
    }
    ProcessBuyItem(buyData);
}

void ShopClientLogic::OpenItemBuyWindow(const Ref<ShopBuyData>& tobuy, BuyCallback callback) {
    const Ref<ItemBuyWindowData> data = New<ItemBuyWindowData>();
    data->item = tobuy;
    data->buyCallBack = std::move(callback);
    UIMgr::singleton()->OpenAsync(ItemGridBuyTipName, data);
}

void ShopClientLogic::ProcessBuyItem(const Ref<CommonItemBuyData>& buyData) {
    const Ref<IShopTemplate> shopTemplate = buyData->shopTemplate;
    if (!shopTemplate)
        return;
    // The platform row may be null. It is passed on as it is, and ProcessRMBBuy then leaves the
    // store id empty.
    const Ref<shopPlatform_table_item> platform =
        shopPlatform_table::GetShopPlatformIdentifier(shopTemplate->I_templateId(), CurPlat());
    const money::Currency currency = shopTemplate->I_moneyType();
    // Real money leaves the method here even if the pay logic is gone. Falling through would send
    // an ordinary BuyShopItem request without any payment.
    if (ToNumber(currency) == RMBMoney) {
        if (payLogic.Lock())
            StartTrade(buyData->guid, buyData, shopTemplate, platform);
        return;
    }
    const Ref<money::IMoneyLogic> money = moneyLogic.Lock();
    // Goods that cost 0 need no confirmation and drop to the direct purchase at the end, as does a
    // purchase made while the money logic is gone.
    if (currency == money::MoneyEnum::TypeEnum::SystemYB && buyData->itemCostPrice > Decimal(0) && money) {
        // The text stays empty if the message row is missing, and the confirmation is still asked
        // for.
        std::string text;
        if (const Ref<Msgbox_TableItem> row = MessageRow(DiamondCostConfirm)) {
            const Ref<money::IMoneySTemplate> diamond = money::MoneyPublicPlugin::GetMoneySTemplate(currency);
            text =
                StringExt::SafeFormat(row->m_msg, buyData->ItemCost().ToString() + (diamond ? diamond->I_tpname() : ""),
                                      NameOf(shopTemplate->mainItem()));
        }
        // The lambda holds its own Ref to buyData, which keeps the data alive until the player
        // answers. Declining sends nothing.
        money->TryYBCostConfirm(text, Bind(this, [this, buyData](bool agreed) {
                                    if (agreed)
                                        BuyShopItem(buyData);
                                }));
        return;
    }
    BuyShopItem(buyData);
}

// The Ref is taken by value because the coroutine is suspended at the co_await, when a reference
// to a caller's variable could already dangle.
Task<> ShopClientLogic::BuyShopItem(Ref<CommonItemBuyData> buyData) {
    const Ref<ShopBuyResult> result = co_await SendR(IShopServer::BuyShopItem, buyData->guid, buyData->buyCount);
    if (!result || !result->result || !result->buyItem)
        co_return;
    // CheckItemChip reads the buy count from the item in ShopMgr, not from the answer, so the
    // answer has to be applied first.
    UpdateShopItem(result->buyItem);
    CheckItemChip(result->buyItem);
}

void ShopClientLogic::CheckItemChip(const Ref<ShopItem>& target) {
    const Ref<ShopItem> item = ShopMgr::singleton()->GetShopItem(GuidOf(*target));
    if (!item || item->money_id != CardPointMoney)
        return;
    const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(*item));
    if (!row)
        return LogError("{0} CheckItemChip shopItem_table id = {1} is null", ToString(), TemplateOf(*item));
    // For goods paid in CardPointMoney the price column is a row id in shop_chip_table, not an
    // amount.
    if (const Ref<shop_chip_table_item> ladder = shop_chip_table::Find(row->price);
        ladder && ladder->ReachNextChip(BuyCount(*item)))
        ShowShopChipUpdate(target);
}

// Gives the notice text together with the cost of the next chip, or nullopt if a row is missing or
// the ladder has no further step.
std::optional<std::pair<std::string, int>> ShopClientLogic::ChipUpdateText(const ShopItem& item) {
    const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(item));
    if (!row)
        return std::nullopt;
    const Ref<shop_chip_table_item> ladder = shop_chip_table::Find(row->price);
    if (!ladder) {
        MyLog::LogError("ShopChipDescription Open with chip id ={0} error", row->price);
        return std::nullopt;
    }
    const Ref<ShopChip> next = ladder->ReachNextChip(BuyCount(item));
    if (!next)
        return std::nullopt;
    const std::string name = NameOf(row->mainItem());
    // With 3 bought and a next cost of 20, the text receives name, 3, name, 1, 20, and the second
    // half of the pair is 20.
    return std::pair(ClientText(ChipText, name, BuyCount(item), name, 1, next->chipCost), next->chipCost);
}

void ShopClientLogic::ShowShopChipUpdate(const Ref<ShopItem>& item) {
    const auto notice = ChipUpdateText(*item);
    if (!notice)
        return;
    const Ref<MessgeBoxRequest> box = New<MessgeBoxRequest>(ChipBox, ClientText(ChipTitle), notice->first, false);
    box->bSingle = true; // not queued again while one is queued or shown
    MessageBoxMgr::singleton()->AddToOpen(box);
}

// Pays for new goods in the current shop, unlike the overload with a shop id, which redraws grids.
// The request to the server waits until ConfirmShopRefresh is called with true.
void ShopClientLogic::RefreshShop() {
    const Ref<ShopMgr> mgr = ShopMgr::singleton();
    const Ref<shop_table_item> row = shop_table::Find(mgr->CurrentShopID());
    if (!row)
        return LogError("{0}:ShopClientLogic-RefreshShop:shopItem_table-GetItemByID {1} is null", ToString(),
                        mgr->CurrentShopID());
    if (const Ref<money::IMoneyLogic> money = moneyLogic.Lock())
        money->BuyMoney(money::Currency{row->money_id}, true, Bind<&ShopClientLogic::ConfirmShopRefresh>(this));
}

// The shop id is read when the answer comes in, so the request names the shop that is current at
// that moment.
void ShopClientLogic::ConfirmShopRefresh(bool buy) {
    if (buy)
        SendR(IShopServer::AskRefreshShop, ShopMgr::singleton()->CurrentShopID());
}

money::BuyMoneyNowData ShopClientLogic::GetRefreshPrice(int moneyid) const {
    const Ref<money::IMoneyLogic> money = moneyLogic.Lock();
    return money ? money->GetBuyMoneyData(money::Currency{moneyid}) : money::BuyMoneyNowData{};
}

} // namespace game::shop
