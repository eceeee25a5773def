/*
 * Runs the title bar of a view: return, help and chat buttons, and a row of currency and item
 * counters. ReInit brings the bar to its starting state and subscribes it to money changes, which
 * OnMoneyChanged passes on to the slot concerned unless the bar is locked. Slots are looked up by
 * currency, or by item id and type together, and that lookup is also what keeps ShowMoney from
 * adding a second slot for a currency.
 */
#include "economy/money/ui/TopMoneyUI.h"

#include "shell/player/Player.h"
#include "ui/messages/DescriptionBox.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::money {

Ref<ITopMoneyTitle> AddTitleBar(View& view, const std::string& title, Action<> onReturn) {
    // A view that gives no action of its own is closed by the return button.
    if (!onReturn)
        onReturn = Bind<&View::Close>(&view);
    const Ref<Node> root = view.node()->FindBelow("m_topMoneyRoot");
    return GetPlayerLogic<IMoneyLogic>()->CreateTopMoneyTitle(view.resources(), root, title, std::move(onReturn));
}

void TopMoneyUI::Describe(Class<TopMoneyUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TopMoneyUI::title>();
    c.Field<&TopMoneyUI::bg>();
    c.Field<&TopMoneyUI::BackObject>();
    c.Field<&TopMoneyUI::ReturnBtnGroup>();
    c.Field<&TopMoneyUI::ReturnBtn>();
    c.Field<&TopMoneyUI::RegularHelpBtn>();
    c.Field<&TopMoneyUI::ChatBtn>();
    c.Field<&TopMoneyUI::MoneyItemRoot>();
    c.Method<&TopMoneyUI::Return>();
    c.Method<&TopMoneyUI::ShowRegular>();
}

void TopMoneyUI::ReInit() {
    auto& changes = GetPlayerLogic<IMoneyLogic>()->ChangeMoneyAction;
    // ReInit may run again on the same bar, and a second subscription would handle each change
    // twice.
    if (!changes.Contains<&TopMoneyUI::OnMoneyChanged>(this))
        changes.Add<&TopMoneyUI::OnMoneyChanged>(this);
    OnReturn = nullptr;
    showItemList.Clear();
    UnRegisterRegularHelpBtn();
    ShowMoneys({Currency::Gold, Currency::SystemYB});
}

void TopMoneyUI::OnMarkedDestroyed() {
    UIItemWidget::OnMarkedDestroyed();
    // Both callbacks can hold on to objects of the view that set them, so they are let go with the
    // bar.
    OnReturn = nullptr;
    showFunc = nullptr;
}

void TopMoneyUI::HideBg() {
    // Only the alpha goes to zero; the node stays active.
    if (bg)
        bg->SetColor(bg->color().WithAlpha(0));
}

void TopMoneyUI::RegisterReturnAction(Action<> ac) {
    SetActive(ReturnBtnGroup, true);
    OnReturn = std::move(ac);
}

bool TopMoneyUI::BaeReturn() {
    // Noted before Return runs, since the action may itself clear or replace OnReturn, for
    // instance by destroying the bar.
    const bool answers = static_cast<bool>(OnReturn);
    Return();
    return answers;
}

void TopMoneyUI::RegisterRegularHelpBtn(int msgID, std::function<List<Ref<Node>>()> func) {
    regularMsgID = msgID;
    showFunc = std::move(func);
    SetActive(RegularHelpBtn, true);
}

void TopMoneyUI::ShowRegular() {
    const Ref<DescriptionBox> box = MessageBoxMgr::singleton()->ShowDescriptionBox(regularMsgID);
    // The rows are asked for anew at each opening, so each box gets what showFunc returns at that
    // moment.
    if (box && showFunc)
        for (const Ref<Node>& row : showFunc())
            box->AddChild(row);
}

void TopMoneyUI::DisableAllButtons(bool isIncludeReturn) {
    if (isIncludeReturn)
        SetInteractable(ReturnBtn, false);
    SetInteractable(RegularHelpBtn, false);
    SetInteractable(ChatBtn, false);
    for (const Ref<TopMoneyItemUI>& slot : showMoneyList)
        slot->DisableBuyMoneyBtn();
}

// Includes the return button, even if DisableAllButtons was told to leave it alone.
void TopMoneyUI::EnableAllButtons() {
    for (const Ref<Button>& button : {ReturnBtn, RegularHelpBtn, ChatBtn})
        SetInteractable(button, true);
    for (const Ref<TopMoneyItemUI>& slot : showMoneyList)
        slot->EnableBuyMoneyBtn();
}

Ref<TopMoneyItemUI> TopMoneyUI::SlotOf(Currency t) const {
    return showMoneyList.Find([t](const Ref<TopMoneyItemUI>& slot) { return slot->MoneyType() == t; });
}

List<Ref<TopMoneyItemUI>> TopMoneyUI::ShowMoneys(const List<Currency>& items) {
    // The list is emptied first, so that ShowMoney below finds no old slot and creates new ones.
    for (const Ref<TopMoneyItemUI>& slot : std::exchange(showMoneyList, {}))
        DeleteInstance(slot->node(), true);
    // A currency named twice gets one slot, moved to the end: {Gold, SystemYB, Gold} puts gold
    // after the diamonds on screen, while the returned list keeps gold first.
    for (const Currency t : items)
        if (!ShowMoney(t))
            SlotOf(t)->node()->SetAsLastSibling();
    return showMoneyList;
}

// Null means that the currency already has a slot, which is left as it is.
Ref<TopMoneyItemUI> TopMoneyUI::ShowMoney(Currency t) {
    if (SlotOf(t))
        return nullptr;
    const Ref<TopMoneyItemUI> slot = AddWidget<TopMoneyItemUI>("UI/Money/MoneyTopItem", MoneyItemRoot);
    slot->node()->SetName(EnumName(t));
    slot->Init(t);
    return showMoneyList.Add(slot);
}

void TopMoneyUI::HideGoldAndDemond() {
    SetActive(SlotOf(Currency::Gold), false);
    SetActive(SlotOf(Currency::SystemYB), false);
}

Ref<Node> TopMoneyUI::GetMoneyIconObj(Currency type) const {
    const Ref<TopMoneyItemUI> slot = SlotOf(type);
    return slot ? slot->moneyImg->node() : nullptr;
}

void TopMoneyUI::OpenMoneyCountLister() {
    // Changes that arrived under the lock were dropped, not queued, so the currency slots read
    // their amounts from the purse again.
    IsLockLister = false;
    for (const Ref<TopMoneyItemUI>& slot : showMoneyList)
        slot->SyncMoneyCount();
}

void TopMoneyUI::OnMoneyChanged(const Ref<SC_Money_Item>& record) {
    if (IsLockLister)
        return;
    // Either kind of diamond changes the one slot kept under SystemYB. It asks the purse instead
    // of taking record->count, because its number covers both kinds.
    if (record->mType == Currency::RechargeYB || record->mType == Currency::SystemYB) {
        if (const Ref<TopMoneyItemUI> diamonds = SlotOf(Currency::SystemYB))
            diamonds->SyncMoneyCount();
    } else if (const Ref<TopMoneyItemUI> slot = SlotOf(record->mType)) {
        slot->UpdateCount(record->count);
    }
}

Ref<ITopItemUI> TopMoneyUI::SlotOf(int itemId, int itemType) const {
    return showItemList.Find(
        [=](const Ref<ITopItemUI>& slot) { return slot->ItemID() == itemId && slot->ItemType() == itemType; });
}

Ref<ITopItemUI> TopMoneyUI::ShowItem(int itemId, int itemType, bool showDefaultIcon) {
    // An existing slot is shown again, hidden or not, and showDefaultIcon then has no effect.
    if (const Ref<ITopItemUI> slot = SlotOf(itemId, itemType)) {
        slot->Show();
        return slot;
    }
    const Ref<ITopItemUI> slot =
        GetPlayerLogic<IMoneyLogic>()->CreateTopItemUI.Raise(itemId, itemType, MoneyItemRoot, showDefaultIcon);
    // A null answer is passed on but kept out of the list, because SlotOf calls into its entries.
    return slot ? showItemList.Add(slot) : slot;
}

void TopMoneyUI::HideItem(int itemId, int itemType) {
    // Hidden only: the slot stays listed, so ShowItem can bring it back.
    if (const Ref<ITopItemUI> slot = SlotOf(itemId, itemType))
        slot->Hide();
}

} // namespace game::money
