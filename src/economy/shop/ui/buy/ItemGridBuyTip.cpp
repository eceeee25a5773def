/*
 * Runs the window in which a player picks a count, sees the total and confirms a purchase.
 * CreateImp takes the window data, and through SetData reads the limit and loads the body; OnStart
 * then fills that body and wires the buttons. Slider, taps and held buttons all end in CheckCount,
 * which keeps _nowCount in range and redraws the count and the price. Buy writes the count into
 * the shared purchase data before it calls back, then fades the window out.
 */
#include "economy/shop/ui/buy/ItemGridBuyTip.h"

#include "economy/money/api/MoneyCostUI.h"
#include "economy/shop/ShopValues.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/ShopGrid.h"
#include "economy/shop/api/Windows.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/time/TimeMgr.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/tweens/UITween.h"
#include "ui/windows/UIMgr.h"

#include <cmath>

namespace game::shop {
namespace {

constexpr const char* CommonBody = "UI/Shop/CommonGridBuyTip";
constexpr float Fade = 0.5f;
// The pause between two steps of a held button; UpdateItemBuy makes at most one step per call,
// however long the frame was.
constexpr double StepSeconds = 0.1;

} // namespace

void ItemGridBuyTip::Describe(Class<ItemGridBuyTip>& c) {
    c.Base<View>();
    c.Field<&ItemGridBuyTip::bgObj>();
    c.Field<&ItemGridBuyTip::itemRoot>();
    c.Field<&ItemGridBuyTip::itemCount>();
    c.Field<&ItemGridBuyTip::itemCountSlider>();
    c.Field<&ItemGridBuyTip::moneyCost>();
    c.Field<&ItemGridBuyTip::btnConfirm>();
    c.Field<&ItemGridBuyTip::title>();
    c.Field<&ItemGridBuyTip::buyHint>();
    c.Field<&ItemGridBuyTip::countSelect>();
    c.Field<&ItemGridBuyTip::add>();
    c.Field<&ItemGridBuyTip::reduce>();
    c.Field<&ItemGridBuyTip::bgRect>();
    c.Field<&ItemGridBuyTip::bottom>();
    c.Field<&ItemGridBuyTip::btnChipHint>();
    c.Field<&ItemGridBuyTip::autoScale>();
    c.Method<&ItemGridBuyTip::AddCount>();
    c.Method<&ItemGridBuyTip::LessCount>();
    c.Method<&ItemGridBuyTip::Buy>();
    c.Method<&ItemGridBuyTip::OnClickClose>();
    c.Method<&ItemGridBuyTip::OnClickChipHint>();
}

double ItemGridBuyTip::Now() const {
    return TimeMgr::singleton()->totalSecondD();
}

void ItemGridBuyTip::CreateImp() {
    itemBuyData = Data<ItemBuyWindowData>();
    if (!itemBuyData || !itemBuyData->item)
        return;
    // Must come first: it sets mCanBuyCount, which decides below whether the selector shows.
    SetData();
    const Ref<ShopBuyData>& item = itemBuyData->item;
    const bool realMoney = item->shopTemplate && ToNumber(item->shopTemplate->I_moneyType()) == RMBMoney;
    game::SetActive(countSelect, mCanBuyCount > 1 && !realMoney);
    // The window grows by the selector's room even where real money hides it.
    if (mCanBuyCount > 1 && countSelect)
        BottomOffset(-countSelect->size().y);
    if (itemCountSlider)
        itemCountSlider->onValueChanged.Add(this, [this](float v) {
            // Rounds up: with a limit of 10, a slider at 0.31 gives 4, and at 0 gives 0, which
            // CheckCount raises to 1. Passing false leaves the slider where the drag put it
            // instead of snapping it to the count.
            CheckCount(static_cast<int>(std::ceil(static_cast<double>(mCanBuyCount) * v)), false);
        });
    if (item->tipTextId > 0)
        SetText(title, ClientText(item->tipTextId));
    if (item->buyTextId >= 1)
        SetText(buyHint, ClientText(item->buyTextId));
}

void ItemGridBuyTip::SetData() {
    const Ref<ShopBuyData>& item = itemBuyData->item;
    mCanBuyCount = item->maxCount;
    std::string body;
    // These two kinds do without a shop row; other kinds take the body that their shop names, and
    // only if they have a shopTemplate. With no body gridBuyTip stays empty and InitGrid does
    // nothing.
    if (item->buyType == BuyTipEnum::KeepSakeExChange || item->buyType == BuyTipEnum::BuyGold)
        body = CommonBody;
    else if (const Ref<shop_table_item> shop = shop_table::Find(item->shopId); shop && item->shopTemplate)
        body = shop->buytip_res.str();
    if (!body.empty())
        if (const Ref<Node> made = resources()->AddGameInstanceAsSubObject(body, itemRoot))
            gridBuyTip = made->Get<IGridBuyTip>();
    if (btnChipHint && item->shopTemplate)
        game::SetActive(btnChipHint, ToNumber(item->shopTemplate->I_moneyType()) == CardPointMoney);
}

void ItemGridBuyTip::OnStart() {
    View::OnStart();
    InitGrid();
    startDelay = 0;
    UITween::FadeIn(node(), Fade);
    if (bgObj)
        EventTriggerListener::Get(bgObj)->onClick = Bind(this, [this] { OnClickClose(); });
    const auto hold = [this](const Ref<Node>& button, int direction) {
        const Ref<EventTriggerListener> listener = EventTriggerListener::Get(button);
        listener->onDown = Bind(this, [this, direction] {
            // A press at the end of the range starts no hold: upwards at the limit, downwards at
            // 1.
            if (direction > 0 ? _nowCount >= mCanBuyCount : _nowCount < 2)
                return;
            startDelay = ShopValues::Get().holdDelay;
            lastUseTime = Now();
            operate = direction;
            repeated = false;
        });
        listener->onUp = Bind(this, [this, direction] {
            // Only the button whose direction is active ends the hold, so letting go of one does
            // not stop the other.
            if (operate == direction)
                operate = 0;
            lastUseTime = 0;
        });
    };
    if (add)
        hold(add, +1);
    if (reduce)
        hold(reduce, -1);
}

void ItemGridBuyTip::InitGrid() {
    // This also covers a window opened without data: a body exists only if CreateImp found an
    // item, so itemBuyData needs no check below.
    if (!gridBuyTip)
        return;
    gridBuyTip->SetData(itemBuyData->item);
    CheckCount(1, true);
    // Read after the body has its data, so a body that sizes itself by its content reports the
    // final height.
    BottomOffset(static_cast<float>(-gridBuyTip->GridHeightAdditve()));
}

void ItemGridBuyTip::UpdateView(const FrameTimer&) {
    UpdateItemBuy();
}

void ItemGridBuyTip::UpdateItemBuy() {
    if (operate == 0)
        return;
    const double now = Now();
    // lastUseTime is still the moment of the press here. With a hold delay of 0.5 the first step
    // comes about 0.5 seconds after the press, and the later ones follow at StepSeconds.
    if (startDelay > 0) {
        if (now - lastUseTime < startDelay)
            return;
        startDelay = 0;
    }
    if (now - lastUseTime > StepSeconds) {
        lastUseTime = now;
        repeated = true;
        Step(operate);
    }
}

void ItemGridBuyTip::StepOnce(int direction) {
    // The release that ends held stepping is no press of its own.
    if (repeated) {
        // The flag is used up by one call, so the next tap steps again.
        repeated = false;
        return;
    }
    Step(direction);
}

void ItemGridBuyTip::CheckCount(int now, bool changeSlider) {
    // The limit is tested first and wins over the floor of 1: with a limit of 5, 9 becomes 5 and 0
    // becomes 1, but a limit of 0 gives 0.
    _nowCount = now > mCanBuyCount ? mCanBuyCount : now < 2 ? 1 : now;
    SetText(itemCount, _nowCount);
    if (!itemBuyData)
        return;
    const Ref<ShopBuyData>& item = itemBuyData->item;
    const Decimal total = Decimal(_nowCount) * item->itemCostPrice;
    if (item->buyType == BuyTipEnum::RMB) {
        if (moneyCost)
            moneyCost->SetMoney(money::Currency::RechargeYB, total, "");
    } else if (const Ref<ItemBuyData> priced = As<ItemBuyData>(item)) {
        if (moneyCost)
            moneyCost->SetMoney(priced->moneyType, total, priced->moneyCurrencyCode.str());
    } else {
        return;
    }
    if (changeSlider && itemCountSlider) {
        SetInteractable(itemCountSlider, !(_nowCount == 1 && mCanBuyCount == 1));
        // Set silently so that the slider's own handler does not recount: 3 of 10 as a float lies
        // just above 0.3, and rounding up would turn it into 4. The test for a limit above 0
        // avoids a division by zero.
        itemCountSlider->SetValueSilently(mCanBuyCount > 0 ? static_cast<float>(_nowCount) / mCanBuyCount : 0);
    }
}

// Shifts add up, so the selector's room and the body's extra height can be applied in separate
// calls. A negative offset lowers the bottom edge and moves the bottom part along with it.
void ItemGridBuyTip::BottomOffset(float offsetY) {
    if (!autoScale)
        return;
    if (bgRect)
        bgRect->SetOffsetMin(bgRect->offsetMin() + Vector2{0, offsetY});
    if (bottom)
        bottom->SetAnchoredPosition(bottom->anchoredPosition() + Vector2{0, offsetY});
}

void ItemGridBuyTip::Buy() {
    if (closing)
        return;
    if (itemBuyData && itemBuyData->buyCallBack) {
        itemBuyData->item->buyCount = _nowCount;
        // The local copy keeps the callback alive while it runs, even if it changes the window
        // data.
        const auto callback = itemBuyData->buyCallBack;
        callback(itemBuyData->item);
    }
    OnClickClose();
}

void ItemGridBuyTip::OnClickClose() {
    if (closing)
        return;
    // Set before the fade starts, since the window still takes taps until Close runs; Buy tests
    // the same flag, so a second tap cannot buy again.
    closing = true;
    UITween::FadeOut(node(), Fade, Bind(this, [] { UIMgr::singleton()->Close(ItemGridBuyTipName); }));
}

void ItemGridBuyTip::OnClickChipHint() {
    if (!itemBuyData || !itemBuyData->item->shopTemplate)
        return;
    const Ref<ShopChipDesWindowData> data = New<ShopChipDesWindowData>();
    // For card-point goods I_price holds the id of a price ladder, not an amount.
    data->chipId = itemBuyData->item->shopTemplate->I_price();
    UIMgr::singleton()->OpenAsync(ShopChipDescriptionName, data);
}

} // namespace game::shop
