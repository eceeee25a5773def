/*
 * Fills the page from the tables, the clock and the player's sign-in logic, and keeps no copy of
 * their state. A full build makes the day items anew, at creation and at either reset. A sign-in
 * or a fill refreshes only the count and the monthly reward here, since the items listen for the
 * same event themselves.
 */
#include "economy/sign_in/ui/SignInActivityUI.h"

#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "economy/sign_in/SignInPublicLogic.h"
#include "economy/sign_in/Tables.h"
#include "economy/sign_in/ui/SignInItemUI.h"
#include "shell/player/Player.h"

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

// The page listens only while enabled. Each handler added here needs its removal in OnDisable, or
// it would stay subscribed after the page is hidden.
void SignInActivityUI::OnEnable() {
    ComplexChildWidget::OnEnable();
    const Ref<ISignInClientLogic> logic = GetPlayerLogic<ISignInClientLogic>();
    logic->signInSuccessEvent.Add<&SignInActivityUI::OnSignInSuccess>(this);
    logic->resetMonthEvent.Add<&SignInActivityUI::OnResetMonth>(this);
    logic->resetDayEvent.Add<&SignInActivityUI::OnResetDay>(this);
}

void SignInActivityUI::OnDisable() {
    ComplexChildWidget::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<ISignInClientLogic> logic = FindPlayerLogic<ISignInClientLogic>()) {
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
        // The loop walks a list made beforehand, not the children themselves, because deleting
        // takes nodes out of that collection.
        for (const Ref<Node>& child : List(signInItemsRoot->children()))
            DeleteInstance(child, true);
        // One item for each day of the month, 28 to 31 of them; the number passed is the item's
        // place, counted from 1.
        for (int n = 1; n <= DateTime::DaysInMonth(today.year(), today.month()); ++n)
            AddWidget<SignInItemUI>(SignInItemUI::Path, signInItemsRoot)->Init(n);
    }
    RefreshCurrentSignInInfo();
    RefreshMonthlyReward();
}

void SignInActivityUI::RefreshCurrentSignInInfo() {
    SetText(curSignInDayText, GetPlayerLogic<ISignInClientLogic>()->totalDays());
}

void SignInActivityUI::RefreshMonthlyReward() {
    const Ref<ISignInClientLogic> logic = GetPlayerLogic<ISignInClientLogic>();
    const Ref<SignIn_ITEM> month = SignIn_Table::Find(SignInPublicLogic::Today().month());
    // Just one of the three nodes is shown: the claimed tag, the claim button or the not-yet tag.
    // The claim is asked first, so a claimed reward shows as such whatever the count.
    if (logic->isFatchMonthlyReward()) {
        SetActive(fatchRewardBtn, false);
        SetActive(alreadyFatchRewardTag, true);
        SetActive(canNotFatchRewardTag, false);
    } else {
        SetActive(alreadyFatchRewardTag, false);
        // A month without a row counts as not enough, which keeps the button hidden where the
        // claim check would refuse. If the row asks for 20 days, 19 show the tag and 20 the
        // button.
        const bool enough = month && logic->totalDays() >= month->amount_to_day;
        SetActive(fatchRewardBtn, enough);
        SetActive(canNotFatchRewardTag, !enough);
    }
    // Emptied first, because this runs again after each signing and claim, and the grids would
    // pile up.
    ClearChildren(monthlyRewardRoot);
    const Ref<reward::IRewardLogic> grids = GetPlayerLogic<reward::IRewardLogic>();
    const Ref<RewardSet> rewards =
        month ? reward::RewardPublicPlugin::GetRewardsByID(month->amount_to_reward) : nullptr;
    if (rewards && monthlyRewardRoot)
        for (const Reward& reward : *rewards)
            grids->CreateRewardGrid(reward, monthlyRewardRoot, true);
}

// The number is ignored: the count and the claim depend on the total, which the logic has already
// updated when it raises the event.
void SignInActivityUI::OnSignInSuccess(int) {
    RefreshCurrentSignInInfo();
    RefreshMonthlyReward();
}

// The whole page is redrawn, since the date decides which items offer a sign-in or a fill.
void SignInActivityUI::OnResetDay() {
    RefreshView();
}

void SignInActivityUI::OnResetMonth() {
    RefreshView();
}

Task<> SignInActivityUI::OnClickFatchMonthlyRewardBtnAsync() {
    // The page can be destroyed while the answer is on its way, so hasDestroy is asked after the
    // wait, before any node is touched.
    if (co_await GetPlayerLogic<ISignInClientLogic>()->RequestFatchMonthlyRewardAsync() && !hasDestroy())
        RefreshMonthlyReward();
}

} // namespace game::sign_in
