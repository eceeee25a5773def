#pragma once

// The sign-in page of the welfare window: this month's day items, the count of signed days, and the monthly reward
// with its claim. The items count signed days, not dates: item n is marked once n days are signed.

#include "base/Task.h"
#include "ui/windows/ComplexView.h"

namespace game::sign_in {

class SignInActivityUI final : public ComplexChildWidget {
public:
    static void Describe(Class<SignInActivityUI>& c);

    void CreateImpl(const Ref<ComplexChildData>& data) override;
    /// Builds the day items afresh.
    void RefreshView();
    void RefreshCurrentSignInInfo();
    void RefreshMonthlyReward();
    void OnSignInSuccess(int day);
    void OnResetDay();
    void OnResetMonth();
    Task<> OnClickFatchMonthlyRewardBtnAsync();

    Ref<Label> curMonthText;
    Ref<Label> totalSignInDayText;
    Ref<Label> curSignInDayText;
    Ref<Node> monthlyRewardRoot;
    Ref<Node> signInItemsRoot;
    Ref<Node> alreadyFatchRewardTag;
    Ref<Node> canNotFatchRewardTag;
    Ref<Node> fatchRewardBtn;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game::sign_in
