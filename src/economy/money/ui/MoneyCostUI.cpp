/*
 * Shows a price as an icon with an amount, and tells whether the player can pay it. Both SetMoney
 * overloads store the currency and count before they check for the icon and label, so CanPay
 * answers for the new price even when nothing can be drawn. A count below zero stands for sold out
 * and zero for free.
 */
#include "economy/money/api/MoneyCostUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "engine/canvas/graphics/Outline.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "ui/ColorUtils.h"

namespace game::money {
namespace {

constexpr int FreeText = 3354;
constexpr int SoldOutText = 3388;
constexpr Color OutlineColor{0.156f, 0.23f, 0.35f, 1};

} // namespace

void MoneyCostUI::Describe(Class<MoneyCostUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MoneyCostUI::icon>();
    c.Field<&MoneyCostUI::txtCount>();
    c.Field<&MoneyCostUI::MoneyFullText>();
    c.Field<&MoneyCostUI::checkColor>();
}

void MoneyCostUI::OnStart() {
    if (!icon)
        MyLog::LogError("MoneyCostUI-{0} have no icon child", node()->name());
    if (!txtCount)
        MyLog::LogError("MoneyCostUI-{0} have no txtCount child", node()->name());
}

void MoneyCostUI::SetMoney(Currency type, int count) {
    curtype = type;
    curcount = count;
    if (!icon || !txtCount)
        return;
    icon->ResetIcon(type);
    ShowAmount();
}

void MoneyCostUI::SetMoney(Currency type, Decimal count, const std::string& currencyCode) {
    curtype = type;
    curcount = count;
    if (!icon || !txtCount)
        return;
    icon->ResetIcon(type, currencyCode);
    ShowAmount();
}

void MoneyCostUI::ShowAmount() {
    const bool soldOut = curcount < 0;
    // Without a MoneyFullText label, txtCount carries the sold-out text as well: a count of -1
    // then leaves txtCount active.
    const Ref<Label> shown = soldOut && MoneyFullText ? MoneyFullText : txtCount;
    SetActive(txtCount, shown == txtCount);
    SetActive(MoneyFullText, shown != txtCount);
    SetText(shown, curcount > 0 ? curcount.ToString() : ClientText(soldOut ? SoldOutText : FreeText));

    // Real money ends the colouring for good, so it must not inherit the red of an earlier price.
    if (curtype == Currency::RMB && std::exchange(checkColor, false) && txtCount->color() == ColorUtils::RedColor)
        txtCount->SetColor(Color::White);
    if (!checkColor)
        return;
    // Free and sold out, 0 and -1, come out white for a balance of zero or more, since CanPay
    // compares the plain numbers.
    txtCount->SetColor(CanPay() ? Color::White : ColorUtils::RedColor);
    if (const Ref<Outline> outline = txtCount->node()->Get<Outline>())
        outline->SetColor(OutlineColor);
}

bool MoneyCostUI::CanPay() const {
    return curtype == Currency::RMB || Decimal(GetPlayerLogic<IMoneyLogic>()->GetMoneyCount(curtype)) >= curcount;
}

// Shows the not-enough tip as a side effect, so it belongs where the player tries to pay; CanPay
// is the silent check.
bool MoneyCostUI::MoneyCheckWithWarnning() const {
    if (CanPay())
        return true;
    GetPlayerLogic<IMoneyLogic>()->ShowMoneyNotEnoughTips(curtype);
    return false;
}

} // namespace game::money
