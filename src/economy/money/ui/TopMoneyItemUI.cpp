/*
 * Runs the counter of one currency: its picture, rolling amount, optional limit and buy button.
 * Init comes first, because the other calls go by the currency and limit it stores. A new amount
 * passes through UpdateCount, which refits the text size before the number starts to roll. The
 * limit has no effect on the button until SwitchToCountLimitState puts it in force.
 */
#include "economy/money/api/TopMoneyItemUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyGridTip.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"
#include "ui/widgets/text/MillionText.h"
#include "ui/windows/OpenView.h"

namespace game::money {
namespace {

constexpr int AtLimitTip = 1501;
constexpr int SmallestSize = 12;

} // namespace

void TopMoneyItemUI::Describe(Class<TopMoneyItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TopMoneyItemUI::moneyImg>();
    c.Field<&TopMoneyItemUI::buyMoneyBtn>();
    c.Field<&TopMoneyItemUI::maxCount>();
    c.Field<&TopMoneyItemUI::countGo>();
    c.Field<&TopMoneyItemUI::moneyCount>();
    c.Method<&TopMoneyItemUI::BuyMoneyBtn>();
    c.Method<&TopMoneyItemUI::OnClickPressGold>();
}

void TopMoneyItemUI::Init(Currency type) {
    moneyType = type;
    const Ref<IMoneyTemplate> row = MoneyPublicPlugin::GetMoneyTemplate(type);
    if (!row)
        return MyLog::LogError("MoneyItem is null in moneyTable,id:{0}", type);
    // Stored before it is in force, since SwitchToCountLimitState without an argument relies on
    // it.
    SetLimit(row->I_mLimit());
    SetPicture(moneyImg, row->iconPath());
    SetActive(buyMoneyBtn, IsOnSale(*row));
    SyncMoneyCount();
}

bool TopMoneyItemUI::IsOnSale(const IMoneyTemplate& row) const {
    // Gold and diamonds are sold by the shops that answer these events.
    if (moneyType == Currency::Gold)
        return !GetPlayerLogic<IMoneyLogic>()->ShowShopBuyUIEvent.IsEmpty();
    // BuyMoneyBtn raises this same event for diamonds, so without a listener a click would lead
    // nowhere.
    if (isDiamond())
        return !GetPlayerLogic<IMoneyLogic>()->AddMoneyUIEvent.IsEmpty();
    return row.I_buyMoneyType() != Currency{};
}

void TopMoneyItemUI::UpdateCount(int64_t count) {
    const int64_t before = curMoneyCount;
    curMoneyCount = count;
    if (isHasLimit)
        RefreshBuyMoneyBtnStatus();
    // Fitted to the larger end of the roll: from 950 down to 40 the size is still chosen for 950,
    // where the roll starts.
    FitCount(std::max(before, count));
    moneyCount->RunTween(count);
}

void TopMoneyItemUI::FitCount(int64_t count) {
    // The amount, and the limit after it, run left from the buy button: past the width of their row they would run
    // under the icon. The row's texts take the largest size at which the amount fits as it is shortened, and stay at
    // it while the number rolls from or to it.
    const Ref<Label> amount = moneyCount ? moneyCount->node()->Get<Label>() : nullptr;
    const Ref<Node> row = amount ? amount->node()->parent() : nullptr;
    if (!row)
        return;
    // Taken at the first fit, before any shrinking, so that a later, shorter amount can grow back
    // to the full size.
    if (fullSize == 0)
        fullSize = amount->fontSize();
    List<Ref<Label>> texts{amount};
    if (countGo)
        texts.AddRange(countGo->GetAllBelow<Label>(Search::All));
    // The limit's texts are resized along with the amount but take up width only while they are
    // shown.
    const bool withLimit = countGo && countGo->active();
    // The label itself serves for measuring. Its text is put back after the loop, so the number on
    // screen does not jump ahead of the roll.
    const std::string shown = amount->text();
    amount->SetText(MillionText::GetMillionValue(count));
    // Goes down one size at a time: from 20, with a row that first fits at 17, it tries 20, 19, 18
    // and 17. SmallestSize ends the search even if the texts are still too wide.
    for (int size = fullSize;; --size) {
        float width = 0;
        for (const Ref<Label>& text : texts) {
            text->SetFontSize(size);
            if (text == amount || withLimit)
                width += text->preferredWidth();
        }
        if (width <= row->size().x || size <= SmallestSize)
            break;
    }
    amount->SetText(shown);
}

void TopMoneyItemUI::SyncMoneyCount() {
    // Both diamond currencies show the SystemYB count, which covers the bought ones too.
    UpdateCount(GetPlayerLogic<IMoneyLogic>()->GetMoneyCount(isDiamond() ? Currency::SystemYB : moneyType));
}

void TopMoneyItemUI::SetLimit(int64_t limit) {
    maxMoneyCount = limit;
    SetText(maxCount, limit);
}

void TopMoneyItemUI::SwitchToCountLimitState(std::optional<int64_t> limit) {
    if (limit)
        SetLimit(*limit);
    isHasLimit = true;
    // Switched on before FitCount, which adds the limit's width only if this node is active.
    SetActive(countGo, true);
    RefreshBuyMoneyBtnStatus();
    FitCount(curMoneyCount);
}

void TopMoneyItemUI::BuyMoneyBtn() {
    if (IsOverLimit())
        ShowTip(AtLimitTip);
    else if (isDiamond())
        GetPlayerLogic<IMoneyLogic>()->AddMoneyUIEvent.Raise();
    else
        GetPlayerLogic<IMoneyLogic>()->BuyMoney(moneyType);
}

void TopMoneyItemUI::OnClickPressGold() {
    const Ref<MoneyGridTip> tip = FindOrOpenView<MoneyGridTip>(MoneyGridTip::UIName);
    // The tip needs a canvas, taken from the view above this node; without such a view it is not
    // filled.
    if (const Ref<View> view = node()->GetAbove<View>(); tip && view)
        tip->SetData(moneyType, moneyImg->node(), view->RootCanvas());
}

} // namespace game::money
