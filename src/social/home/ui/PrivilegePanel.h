#pragma once

// The hub's panel of privileges: one row per privilege, running ones first, with the time left or the way to buy it.

#include "economy/privilege/api/IPrivilegeLogic.h"
#include "ui/core/UIItemWidget.h"

namespace game::shop {
class IShopSTemplate;
}

namespace game::home {

class PrivilegeMsgUI final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/Privilege/privilegeUI";

    static void Describe(Class<PrivilegeMsgUI>& c);

    void CloseUI();

    Ref<Node> ItemRoot;

protected:
    void OnEnable() override;

private:
    void OnGoBuy(int) { CloseUI(); }
};

class PrivilegeItemAtMainUI final : public UIItemWidget {
public:
    static void Describe(Class<PrivilegeItemAtMainUI>& c);

    void SetData(const privilege::PrivilegeRes& privilegeres);
    void HandlePrivilegeState(privilege::PrivilegeState state);
    void BuyPrivilege();

    Ref<Node> PrivilegeGridRoot;
    Ref<Label> privilgeName;
    Ref<Label> TimeMsg;
    Ref<Node> BuyButtonObj;
    Ref<Label> BtnTxt;
    privilege::PrivilegeRes priRes;
    /// The shop has opened to sell that privilege.
    Event<int> OnGoBuy;
    Event<> OnClose;

protected:
    void DestroyImp() override;

private:
    void ShowPrivilgeTip();

    std::string priName;
    Ref<shop::IShopSTemplate> shopTemplate;
};

} // namespace game::home
