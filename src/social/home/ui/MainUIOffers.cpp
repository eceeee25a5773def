#include "economy/pay_shop/api/IPayShopClientLogic.h"
#include "shell/player/Player.h"
#include "social/home/Values.h"
#include "social/home/ui/MainUI.h"
#include "social/home/ui/PrivilegePanel.h"
#include "ui/core/UIItemReturnInstance.h"
#include "ui/windows/UIMgr.h"

namespace game::home {

void MainUI::ShowFirstPay() {
    if (!FirstPayBtn)
        return;
    const auto payShop = FindPlayerLogic<pay_shop::IPayShopClientLogic>();
    if (Values::Get().NeedHideButtons == 1 || !payShop)
        return FirstPayBtn->SetActive(false);
    // Shown to those who never paid, and to payers until they take the gift.
    FirstPayBtn->SetActive(payShop->SumPayCount() <= Decimal(0) || !payShop->IsFetchFirstPayReward());
    payShop->FetchFirstPayReward.Add<&MainUI::FetchFirstPayReward>(this);
}

void MainUI::OpenFirstPayUI() {
    UIMgr::singleton()->OpenAsync(pay_shop::FirstPayName);
}

void MainUI::OpenPrivilegeTip() {
    const Ref<Node> panel =
        privilegeRoot ? resources()->AddGameInstanceAsSubObject(PrivilegeMsgUI::Path, privilegeRoot) : nullptr;
    if (!panel)
        return;
    SetActive(MaskImg, true);
    if (const Ref<PrivilegeItemAtMainUI> row = panel->Get<PrivilegeItemAtMainUI>())
        row->OnClose.Add(this, [this] { SetActive(MaskImg, false); });
    AddReturnInstance(panel->Add<UIItemReturnInstance_Delete>());
}

} // namespace game::home
