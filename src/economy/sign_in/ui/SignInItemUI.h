#pragma once

// A day item of the sign-in page: its reward, and its mark, its sign-in button or its fill button.

#include "ui/core/UIItemWidget.h"

namespace game::money {
class MoneyIconUI;
}

namespace game::sign_in {

class SignInItemUI final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/SignIn/SignItem";

    static void Describe(Class<SignInItemUI>& c);

    void Init(int day);
    void RefreshSignInStatus();
    void OnSignInSuccess(int day);
    void OnClickSignInBtn();
    /// Fills the day of the month that has the item's number.
    void OnClickFillSignInBtn();

    Ref<Label> dayText;
    Ref<Node> alreadySignInTag;
    Ref<Node> rewardRoot;
    Ref<Node> fillSignInBtn;
    Ref<Label> fillSignInCostAmount;
    Ref<money::MoneyIconUI> fillSignInMoneyIcon;
    Ref<Node> signInBtn;
    Ref<Node> doubleRewardTag;
    int mDay = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowReward();
};

} // namespace game::sign_in
