/*
 * Fills the cell of a diamond product from three sources: the shop template gives the picture, the
 * "pay" row the amounts, and the pay shop logic what this player has already bought. A missing
 * template or row is logged and ends in false before the cell's own nodes are touched, though the
 * base grid has its data by then. The product's own bonus and the activity's bonus are worked out
 * apart, and both can show at once.
 */
#include "economy/pay_shop/ui/PayGridBuyTip.h"

#include "economy/pay_shop/PayShopClientLogic.h"
#include "economy/pay_shop/Tables.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/ShopPublicPlugin.h"
#include "shell/player/Player.h"

namespace game::pay_shop {

constexpr int BonusText = 3359;

void PayGridBuyTip::Describe(Class<PayGridBuyTip>& c) {
    c.Base<shop::ShopGrid>();
    c.Field<&PayGridBuyTip::doubleObj>();
    c.Field<&PayGridBuyTip::icon>();
    c.Field<&PayGridBuyTip::diamondCount>();
    c.Field<&PayGridBuyTip::giveTxt>();
    c.Field<&PayGridBuyTip::giveObj>();
    c.Field<&PayGridBuyTip::actObj>();
    c.Field<&PayGridBuyTip::actCountTxt>();
    c.Field<&PayGridBuyTip::actDiaCountTxt>();
    c.Field<&PayGridBuyTip::invalidObjFlg>();
}

bool PayGridBuyTip::SetData(const Ref<shop::ShopItem>& item) {
    ShopGrid::SetData(item);
    const Ref<shop::IShopTemplate> shopTemplate = shop::ShopPublicPlugin::GetShopTemplate(shop::TemplateOf(*item));
    if (!shopTemplate) {
        MyLog::LogError("PayGridBuyTip SetData GetShopTemplate==null,id={0}", shop::TemplateOf(*item));
        return false;
    }
    // The first reward names the product. An item whose rewards are null looks up id 0.
    const int productId = item->rewards ? (*item->rewards)[0].id : 0;
    const Ref<Pay_TableItem> row = PayTable::Find(productId);
    if (!row) {
        MyLog::LogError("PayGridBuyTip SetData PayTable==null,id={0}", productId);
        return false;
    }
    const Ref<IPayShopClientLogic> logic = GetPlayerLogic<IPayShopClientLogic>();
    const Ref<activity::BaseActivity> bonusActivity = logic->GetGMActivity();
    const int count = bonusActivity ? logic->GetActUseCount(bonusActivity->guid, productId) : 0;
    const bool running = bonusActivity != nullptr;
    const int extra = logic->GetExtDiamo(productId);
    const bool first = logic->IsFirst(productId);
    // With a limit of 3, two uses leave the bonus on and a third turns it off. A limit of 0 means
    // no activity bonus.
    const bool bonus = running && row->m_buynum_limit >= 1 && count < row->m_buynum_limit && row->m_gold_actcount > 0;
    game::SetActive(giveObj, extra > 0 || bonus);
    game::SetActive(doubleObj, first);
    LoadImage(icon, "UI/Dynamic/" + shopTemplate->I_mIcon());
    SetText(diamondCount, row->m_gold_now);
    // The product's own bonus goes first: 60 beside an activity bonus of 30 shows 60, and 0 shows
    // 30. With neither, giveObj is hidden around the text.
    SetText(giveTxt, ClientText(BonusText, extra > 0 ? extra : row->m_gold_actcount));
    game::SetActive(invalidObjFlg, bonus && extra > 0);
    game::SetActive(actObj, bonus && !first);
    // A limit of 3 with one use reads "2/3": what is left, not what is used.
    SetText(actCountTxt, Format("{0}/{1}", row->m_buynum_limit - count, row->m_buynum_limit));
    if (actDiaCountTxt) {
        game::SetActive(actDiaCountTxt->node(), bonus && row->m_gold_extra >= 1 && row->m_gold_actcount > 0);
        SetText(actDiaCountTxt, row->m_gold_actcount);
    }
    return true;
}

} // namespace game::pay_shop
