/*
 * Declares the title bar, a widget that views handle through the ITopMoneyTitle interface. Its
 * state is the two lists of slots, the return and help callbacks, and a lock that holds back
 * currency changes. The buttons' handlers are private and are reached through the bindings made in
 * Describe.
 */
#pragma once

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "ui/core/UIItemReturnInstance.h"

namespace game::money {

class TopMoneyUI final : public UIItemWidget, public ITopMoneyTitle, public ReturnTopTitle {
public:
    static void Describe(Class<TopMoneyUI>& c);

    void ReInit() override;
    void SetTitle(const std::string& newTitle) override { SetText(title, newTitle); }
    void HideBg() override;

    void RegisterReturnAction(Action<> ac) override;
    void HideReturnBtn() override { SetActive(ReturnBtnGroup, false); }
    Ref<Node> GetBackObject() const override { return BackObject; }
    bool BaeReturn() override;
    void RegisterRegularHelpBtn(int msgID, std::function<List<Ref<Node>>()> func) override;
    void UnRegisterRegularHelpBtn() override { SetActive(RegularHelpBtn, false); }
    void ShowChatButton(bool bShow) override { SetActive(ChatBtn, bShow); }
    void DisableAllButtons(bool isIncludeReturn) override;
    void EnableAllButtons() override;

    List<Ref<TopMoneyItemUI>> ShowMoneys(const List<Currency>& items) override;
    Ref<TopMoneyItemUI> ShowMoney(Currency t) override;
    void HideGoldAndDemond() override;
    Ref<Node> GetMoneyIconObj(Currency type) const override;
    // The currency counters ignore change events from here until OpenMoneyCountLister, which reads
    // the amounts afresh.
    void CloseMoneyCountLister() override { IsLockLister = true; }
    void OpenMoneyCountLister() override;

    Ref<ITopItemUI> ShowItem(int itemId, int itemType, bool showDefaultIcon) override;
    void HideItem(int itemId, int itemType) override;

private:
    void OnMarkedDestroyed() override;
    // Serves the button and BaeReturn alike.
    void Return() { Invoke(OnReturn); }
    void ShowRegular();
    void OnMoneyChanged(const Ref<SC_Money_Item>& record);
    Ref<TopMoneyItemUI> SlotOf(Currency t) const;
    // Id and type must both match: the same id under another type is a different slot.
    Ref<ITopItemUI> SlotOf(int itemId, int itemType) const;

    Ref<Label> title;
    Ref<Image> bg;
    Ref<Node> BackObject;
    Ref<Node> ReturnBtnGroup;
    Ref<Button> ReturnBtn;
    Ref<Button> RegularHelpBtn;
    Ref<Button> ChatBtn;
    Ref<Node> MoneyItemRoot;

    Action<> OnReturn;
    // Set together with showFunc by RegisterRegularHelpBtn, and read when the help button is
    // pressed.
    int regularMsgID = -1;
    std::function<List<Ref<Node>>()> showFunc;
    // One slot for a currency, in order of creation; the order on screen can differ once
    // ShowMoneys has moved a repeated one.
    List<Ref<TopMoneyItemUI>> showMoneyList;
    // Hidden slots stay here for reuse.
    List<Ref<ITopItemUI>> showItemList;
    bool IsLockLister = false;
};

} // namespace game::money
