/*
 * Fills the gift pop-up from its window data and keeps it in step with the shop. CreateImp hands
 * the first gift to Refresh, which finds the shop item behind it and then the rows of the two gift
 * tables; three shop events then redraw the time or close the window. The clicks and events work
 * on the giftPicture and mData that Refresh stored. However the window goes, DestroyImp confirms
 * the gift it held.
 */
#include "economy/popup_gift/ui/UIEjectGift.h"

#include "economy/money/api/MoneyCostUI.h"
#include "economy/popup_gift/Tables.h"
#include "economy/popup_gift/api/IEjectGiftLogic.h"
#include "economy/popup_gift/api/Windows.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "economy/shop/api/ShopPublicPlugin.h"
#include "framework/log/MyLog.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "tables/SystemSwitchMgr.h"
#include "ui/widgets/text/TextGroup.h"

namespace game::popup_gift {
void UIEjectGift::Describe(Class<UIEjectGift>& c) {
    c.Base<View>();
    c.Field<&UIEjectGift::rewardRoot>();
    c.Field<&UIEjectGift::cost>();
    c.Field<&UIEjectGift::leftTime>();
    c.Field<&UIEjectGift::title>();
    c.Field<&UIEjectGift::publicity>();
    c.Field<&UIEjectGift::textObj>();
    c.Field<&UIEjectGift::iconObj>();
    c.Field<&UIEjectGift::rewardText>();
    c.Field<&UIEjectGift::switchText>();
    c.Method<&UIEjectGift::ClickClose>();
    c.Method<&UIEjectGift::OnClickShop>();
    c.Method<&UIEjectGift::OnClickBuy>();
}

void UIEjectGift::CreateImp() {
    // The data is read once: a gift handed over while open is not shown.
    if (const Ref<EjectGiftWindowData> data = Data<EjectGiftWindowData>(); data && !data->ejectGifts.IsEmpty())
        Refresh(data->ejectGifts[0]);
    const Ref<shop::IShopClientLogic> shops = GetPlayerLogic<shop::IShopClientLogic>();
    shops->RefreshShopItemEvent.Add<&UIEjectGift::OnShopItem>(this);
    shops->shopItemTimeChangeEvent.Add<&UIEjectGift::OnShopItemTime>(this);
    shops->shopItemRemoveEvent.Add<&UIEjectGift::OnShopItemRemove>(this);
}

// The logic is looked up with a null check because the player may already be gone; the gift then
// stays unconfirmed.
void UIEjectGift::DestroyImp() {
    // A relogin also closes the pop-up, as it tears the player down.
    if (const auto logic = FindPlayerLogic<IEjectGiftLogic>(); logic && mData)
        logic->ConfirmPopGift(mData);
    View::DestroyImp();
}

void UIEjectGift::Refresh(const Ref<EjectGiftData>& data) {
    // Stored before the shop item is looked up, so a gift whose goods are missing still counts as
    // shown once the window closes.
    mData = data;
    giftPicture = data ? GetPlayerLogic<shop::IShopClientLogic>()->GetShopItemPicture(data->giftUID) : nullptr;
    if (!giftPicture)
        return Close();
    if (cost && shop::IsValid(*giftPicture))
        cost->SetMoney(money::Currency{giftPicture->money_id}, shop::CostPrice(*giftPicture),
                       giftPicture->money_code.str());
    RefreshTime();
    // Price and time come from the shop item and are drawn even without a row; title, publicity
    // and rewards need it.
    const Ref<EjectGift_item> row = EjectGift_table::Find(data->ejectId);
    // Refresh is public and may run again, so the old panel goes first or two would lie on top of
    // each other. The exchange clears the field, which keeps it from pointing at a deleted node if
    // the method returns early below.
    if (publicityObj)
        DeleteInstance(std::exchange(publicityObj, nullptr));
    if (!row)
        return;
    SetText(title, ClientText(row->desc));
    if (!row->publicityRes.empty() && publicity)
        publicityObj = AddGameInstance(PublicityPath + row->publicityRes, publicity);
    ShowReward(row->showtype);
    const Ref<EjectGift_s_item> texts = EjectGift_s_table::Find(data->ejectId);
    if (!texts) {
        MyLog::Log("EjectGift_s_table item not exist id={0}", data->ejectId);
        return;
    }
    if (!texts->switchText.empty() && switchText)
        switchText->SetString(texts->switchText);
    if (publicityObj) {
        // A panel without text is hidden whole; otherwise the text goes to the text group found at
        // any depth below it.
        if (texts->publicity.empty())
            publicityObj->SetActive(false);
        else if (const Ref<LanguageTextGroup> group = publicityObj->GetBelow<LanguageTextGroup>(Search::All))
            group->SetString(texts->publicity);
    }
}

void UIEjectGift::RefreshTime() {
    if (giftPicture)
        SetText(leftTime, TransTimeUtils::TransTimeSecondIntToString(giftPicture->leftTime));
}

// Shows one of the two reward areas; a type that is neither Icon nor Desc hides both. Refresh
// calls this after it has made sure of giftPicture, which the Desc branch reads without a check.
void UIEjectGift::ShowReward(int type) {
    const bool desc = type == static_cast<int>(Eject_reward_showtype::Desc);
    const bool icon = type == static_cast<int>(Eject_reward_showtype::Icon);
    SetActive(textObj, desc);
    SetActive(iconObj, icon);
    if (icon) {
        ShowIcon();
    } else if (desc) {
        if (const Ref<shop::IShopSTemplate> texts =
                shop::ShopPublicPlugin::GetShopSTemplate(shop::TemplateOf(*giftPicture)))
            SetText(rewardText, texts->I_desc());
    }
}

void UIEjectGift::ShowIcon() {
    if (!rewardRoot || !giftPicture || !giftPicture->rewards)
        return;
    GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(giftPicture->rewards, rewardRoot, true);
}

// Gives 0 when no gift is held or its row is missing.
int UIEjectGift::SwitchOfRow() const {
    const Ref<EjectGift_item> row = mData ? EjectGift_table::Find(mData->ejectId) : nullptr;
    return row ? row->SwitchID() : 0;
}

void UIEjectGift::ClickClose() {
    Close();
}

void UIEjectGift::OnClickShop() {
    SystemSwitchMgr::singleton()->SwitchToSystem(SwitchOfRow());
    Close();
}

// The row decides what the button does. With clickBuy at 0 it buys one piece and leaves the window
// open, so that the shop's events close it. With another value, or with no row, it closes and
// jumps to another system.
void UIEjectGift::OnClickBuy() {
    const Ref<EjectGift_item> row = mData ? EjectGift_table::Find(mData->ejectId) : nullptr;
    if (row && row->ClickToBuy()) {
        if (giftPicture)
            GetPlayerLogic<shop::IShopClientLogic>()->BuyShopItem(giftPicture, 1, false);
        return;
    }
    // Read before Close, while mData is sure to be in place.
    const int target = SwitchOfRow();
    Close();
    SystemSwitchMgr::singleton()->SwitchToSystem(target);
}

void UIEjectGift::OnShopItem(const Ref<shop::ShopItem>&) {
    // Any change of goods, whatever it is, ends the pop-up.
    Close();
}

// The event names one item of the shop, so those of other goods are passed over. The label is
// drawn from giftPicture->leftTime, not from the second argument.
void UIEjectGift::OnShopItemTime(Guid guid, int) {
    if (giftPicture && guid == shop::GuidOf(*giftPicture))
        RefreshTime();
}

void UIEjectGift::OnShopItemRemove(const Ref<shop::ShopItem>& item) {
    if (giftPicture && item && shop::GuidOf(*item) == shop::GuidOf(*giftPicture))
        Close();
}

} // namespace game::popup_gift
