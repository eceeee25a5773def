#include "economy/sign_in/ui/SignInActivityUI.h"

#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "economy/sign_in/SignInClientLogic.h"
#include "economy/sign_in/Tables.h"
#include "economy/sign_in/ui/SignInItemUI.h"

namespace game::sign_in {

void SignInActivityUI::Describe(Class<SignInActivityUI>& c) {
    c.Base<ComplexChildWidget>();
    c.Field<&SignInActivityUI::curMonthText>();
    c.Field<&SignInActivityUI::totalSignInDayText>();
    c.Field<&SignInActivityUI::curSignInDayText>();
    c.Field<&SignInActivityUI::monthlyRewardRoot>();
    c.Field<&SignInActivityUI::signInItemsRoot>();
    c.Field<&SignInActivityUI::alreadyFatchRewardTag>();
    c.Field<&SignInActivityUI::canNotFatchRewardTag>();
    c.Field<&SignInActivityUI::fatchRewardBtn>();
    c.Method<&SignInActivityUI::OnClickFatchMonthlyRewardBtnAsync>();
}

void SignInActivityUI::CreateImpl(const Ref<ComplexChildData>& data) {
    ComplexChildWidget::CreateImpl(data);
    RefreshView();
}

void SignInActivityUI::OnEnable() {
    ComplexChildWidget::OnEnable();
    if (const Ref<SignInClientLogic> logic = SignInClientLogic::singleton()) {
        logic->signInSuccessEvent.Add<&SignInActivityUI::OnSignInSuccess>(this);
        logic->resetMonthEvent.Add<&SignInActivityUI::OnResetMonth>(this);
        logic->resetDayEvent.Add<&SignInActivityUI::OnResetDay>(this);
    }
}

void SignInActivityUI::OnDisable() {
    ComplexChildWidget::OnDisable();
    if (const Ref<SignInClientLogic> logic = SignInClientLogic::singleton()) {
        logic->signInSuccessEvent.Remove<&SignInActivityUI::OnSignInSuccess>(this);
        logic->resetMonthEvent.Remove<&SignInActivityUI::OnResetMonth>(this);
        logic->resetDayEvent.Remove<&SignInActivityUI::OnResetDay>(this);
    }
}

void SignInActivityUI::RefreshView() {
    const DateTime today = SignInPublicLogic::Today();
    SetText(curMonthText, today.month());
    if (const Ref<SignIn_ITEM> month = SignIn_Table::Find(today.month()))
        SetText(totalSignInDayText, month->amount_to_day);
    if (signInItemsRoot) {
        for (const Ref<Node>& child : List(signInItemsRoot->children()))
            DeleteInstance(child, true);
        for (int n = 1; n <= DateTime::DaysInMonth(today.year(), today.month()); ++n)
            AddWidget<SignInItemUI>(SignInItemUI::Path, signInItemsRoot)->Init(n);
    }
    RefreshCurrentSignInInfo();
    RefreshMonthlyReward();
}

void SignInActivityUI::RefreshCurrentSignInInfo() {
    SetText(curSignInDayText, SignInClientLogic::GetTotalDays());
}

void SignInActivityUI::RefreshMonthlyReward() {
    const Ref<SignInClientLogic> logic = SignInClientLogic::singleton();
    if (!logic)
        return;
    const Ref<SignIn_ITEM> month = SignIn_Table::Find(SignInPublicLogic::Today().month());
    if (logic->isFatchMonthlyReward()) {
        SetActive(fatchRewardBtn, false);
        SetActive(alreadyFatchRewardTag, true);
        SetActive(canNotFatchRewardTag, false);
    } else {
        SetActive(alreadyFatchRewardTag, false);
        const bool enough = month && logic->totalDays() >= month->amount_to_day;
        SetActive(fatchRewardBtn, enough);
        SetActive(canNotFatchRewardTag, !enough);
    }
    ClearChildren(monthlyRewardRoot);
    const auto grids = logic->FindPlayerLogic<reward::IRewardLogic>();
    const Ref<RewardSet> rewards =
        month ? reward::RewardPublicPlugin::GetRewardsByID(month->amount_to_reward) : nullptr;
    if (grids && rewards && monthlyRewardRoot)
        for (const Reward& reward : *rewards)
            grids->CreateRewardGrid(reward, monthlyRewardRoot, true);
}

void SignInActivityUI::OnSignInSuccess(int) {
    RefreshCurrentSignInInfo();
    RefreshMonthlyReward();
}

void SignInActivityUI::OnResetDay() {
    RefreshView();
}

void SignInActivityUI::OnResetMonth() {
    RefreshView();
}

Task<> SignInActivityUI::OnClickFatchMonthlyRewardBtnAsync() {
    const Ref<SignInClientLogic> logic = SignInClientLogic::singleton();
    if (!logic)
        co_return;
    if (co_await logic->RequestFatchMonthlyRewardAsync() && !hasDestroy())
        RefreshMonthlyReward();
}

} // namespace game::sign_in
