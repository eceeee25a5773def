/*
 * Shows the parts that all shop goods share, such as price, discount, purchase limit and time
 * left, and starts the purchase on a tap. SetData stores the item in mitem, which the timer and
 * the tap handlers read later, and rebuilds the labels from it. The count from CanBuyCount steers
 * both display and purchase, with 0 meaning sold out. Subclasses extend SetData and may replace
 * ClickBuy, which is where pointer clicks end up.
 */
#include "economy/shop/api/ShopGrid.h"

#include "economy/money/api/MoneyIconUI.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "engine/canvas/layout/GridLayout.h"
#include "framework/log/MyLog.h"
#include "resources/config/GameConfig.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/calendar/Refresh_Table.h"
#include "ui/core/Setters.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"

#include <cmath>

namespace game::shop {
namespace {

constexpr int SoldOutText = 304200;
constexpr int NoResetHint = 3373, DailyHint = 3336, WeeklyHint = 3337, MonthlyHint = 3338;
constexpr int FreeText = 3354, NoPriceText = 3388;

/// The hint of a limit that resets every `seconds`; nothing for another period.
std::optional<int> ResetHint(int seconds) {
    // Periods are matched to the exact second: 1, 7 and 30 days. A period of 31 days, for
    // instance, has no hint.
    switch (seconds) {
    case 86400:
        return DailyHint;
    case 604800:
        return WeeklyHint;
    case 2592000:
        return MonthlyHint;
    default:
        return std::nullopt;
    }
}

// A discount of 80 becomes "20" in Japanese, the percentage taken off, and "8" elsewhere, the
// tenths still to pay; 85 becomes "15" or "8.5".
std::string DiscountText(float discount) {
    if (GameConfig::Current().language == "ja_jp")
        return std::to_string(100 - static_cast<int>(std::trunc(discount)));
    return Decimal(discount / 10).ToString("0.##");
}

} // namespace

void ShopGrid::Describe(Class<ShopGrid>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ShopGrid::itemRoot>();
    c.Field<&ShopGrid::objBlock>();
    c.Field<&ShopGrid::textBlock>();
    c.Field<&ShopGrid::buyLimit>();
    c.Field<&ShopGrid::buyLimitHint>();
    c.Field<&ShopGrid::buyLimitNum>();
    c.Field<&ShopGrid::objDiscount>();
    c.Field<&ShopGrid::textDiscount>();
    c.Field<&ShopGrid::moneyIcon>();
    c.Field<&ShopGrid::textCost>();
    c.Field<&ShopGrid::objLeftTime>();
    c.Field<&ShopGrid::textLeftTime>();
    c.Field<&ShopGrid::recommandHint>();
    c.Method<&ShopGrid::ClickBuy>();
}

void ShopGrid::OnStart() {
    UIItemWidget::OnStart();
    layout = itemRoot ? itemRoot->Get<GridLayout>() : nullptr;
    if (!layout)
        return;
    originalSize = layout->cellSize();
    // The layout sits on itemRoot itself, so OnUpdate compares the cell with its own container and
    // keeps one cell as large as the whole root.
    layoutRect = itemRoot;
    GetPlayerLogic<IShopClientLogic>()->shopItemTimeChangeEvent.Add<&ShopGrid::ProcessRefreshShopitemTime>(this);
}

void ShopGrid::OnUpdate() {
    // Runs every frame, so the size is compared first and the layout is touched only after a real
    // change.
    if (layout && layoutRect && layout->cellSize() != layoutRect->size())
        layout->SetCellSize(layoutRect->size());
}

bool ShopGrid::SetData(const Ref<ShopItem>& data) {
    mitem = data;
    // Hidden before anything else, so a grid reused for goods without a lifetime does not keep the
    // old timer.
    SetActive(objLeftTime, false);
    const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(*data));
    const int left = CanBuyCount(*data);
    if (row && row->lifeTime > 0) {
        SetActive(objLeftTime, data->leftTime > 0);
        // A sold-out timed item keeps its earlier look.
        if (left == 0)
            return false;
        RefreshTime();
    }
    // Only exactly 0 counts as sold out. A negative count gets neither the block nor the limit
    // line, and ClickBuy still lets it through.
    SetActive(objBlock, left == 0);
    if (left == 0)
        SetText(textBlock, ClientText(SoldOutText));
    SetActive(buyLimit, data->maxCanBuy >= 1 && left > 0);
    if (data->maxCanBuy > 0) {
        // Goods with a limit but no refresh_id keep this hint, as their limit does not reset.
        std::optional<int> hint = NoResetHint;
        if (data->refresh_id >= 1) {
            const Ref<Refresh_TableItem> period = TableMgr::singleton()->_Refresh_Table->GetItemByID(data->refresh_id);
            if (!period) {
                MyLog::LogError("Refresh_TableItem doesn't have item id is {0}", data->refresh_id);
                SetText(buyLimitHint, "");
                SetText(buyLimitNum, "");
                return true;
            }
            hint = ResetHint(period->loop_time);
        }
        if (hint)
            SetText(buyLimitHint, ClientText(*hint, data->maxCanBuy));
        // Shows what is used up, not what is left: a limit of 5 with 2 left reads "3/5".
        SetText(buyLimitNum, Format("{0}/{1}", data->maxCanBuy - left, data->maxCanBuy));
    }
    const float discount = DiscountOf(*data);
    // 0 and 100 both mean full price to the player, so the badge shows only for values strictly
    // between them.
    SetActive(objDiscount, discount > 0 && discount < 100);
    SetText(textDiscount, DiscountText(discount));
    if (moneyIcon)
        moneyIcon->ResetIcon(money::Currency{data->money_id}, data->money_code.str());
    const Decimal price = CostPrice(*data);
    // A negative price is a marker rather than an amount and gets its own text; 0 reads as free.
    SetText(textCost, price < Decimal(0)    ? ClientText(NoPriceText)
                      : price == Decimal(0) ? ClientText(FreeText)
                                            : price.ToString());
    SetActive(recommandHint, GetPlayerLogic<IShopClientLogic>()->CheckRecommand(*data));
    return true;
}

void ShopGrid::RefreshTime() {
    if (mitem)
        SetText(textLeftTime, TransTimeUtils::TransTimeSecondIntToString(mitem->leftTime));
}

// The event reaches every listening grid, so each one picks out its own item by guid. The number
// passed along is ignored and leftTime is read from mitem, so the item must be up to date before
// the event is raised.
void ShopGrid::ProcessRefreshShopitemTime(Guid guid, int) {
    if (mitem && GuidOf(*mitem) == guid)
        RefreshTime();
}

void ShopGrid::OnPointerClick(const PointerEvent&) {
    ClickBuy();
}

// Needs mitem to be set, which callers check first. A missing row is logged and returned as null,
// so callers must allow for that.
Ref<shopItem_table_item> ShopGrid::RowToBuy() const {
    const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(*mitem));
    if (!row)
        MyLog::LogError("{0}:ShopGrid-ClickBuy:ShopItem_table_item with id {1} is null", ToString(),
                        TemplateOf(*mitem));
    return row;
}

void ShopGrid::ClickBuy() {
    if (!mitem)
        return;
    const Ref<shopItem_table_item> row = RowToBuy();
    // A missing row does not stop the purchase; the row only selects the wording of the refusal,
    // with a limit of 0 standing in when there is none.
    if (CanBuyCount(*mitem) != 0) {
        GetPlayerLogic<IShopClientLogic>()->BuyShopItem(mitem, 1);
    } else {
        ShowTip(TipOf(PurchaseRefusal::SoldOut, row ? row->I_limit() : 0));
    }
}

} // namespace game::shop
