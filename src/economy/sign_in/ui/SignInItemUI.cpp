/*
 * Draws one numbered item of the page and sends its clicks to the sign-in logic. The number plays
 * two parts: against the count of signed days it decides the mark and the sign-in button, and as a
 * date it decides whether a fill is offered. A click changes nothing in the view by itself; the
 * item redraws when the logic raises signInSuccessEvent with its number.
 */
#include "economy/sign_in/ui/SignInItemUI.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/money/api/MoneyIconUI.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "economy/sign_in/SignInPublicLogic.h"
#include "economy/sign_in/Tables.h"
#include "economy/sign_in/Values.h"
#include "economy/sign_in/api/FillRules.h"
#include "shell/player/Player.h"
#include "ui/windows/UIMgr.h"

namespace game::sign_in {
namespace {

/// The welfare window then shows the new count on the sign-in tab.
constexpr const char* SignMonthRefresh = "SignMonthRefresh";

} // namespace

void SignInItemUI::Describe(Class<SignInItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SignInItemUI::dayText>();
    c.Field<&SignInItemUI::alreadySignInTag>();
    c.Field<&SignInItemUI::rewardRoot>();
    c.Field<&SignInItemUI::fillSignInBtn>();
    c.Field<&SignInItemUI::fillSignInCostAmount>();
    c.Field<&SignInItemUI::fillSignInMoneyIcon>();
    c.Field<&SignInItemUI::signInBtn>();
    c.Field<&SignInItemUI::doubleRewardTag>();
    c.Method<&SignInItemUI::OnClickSignInBtn>();
    c.Method<&SignInItemUI::OnClickFillSignInBtn>();
}

void SignInItemUI::OnEnable() {
    UIItemWidget::OnEnable();
    GetPlayerLogic<ISignInClientLogic>()->signInSuccessEvent.Add<&SignInItemUI::OnSignInSuccess>(this);
}

void SignInItemUI::OnDisable() {
    UIItemWidget::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<ISignInClientLogic> logic = FindPlayerLogic<ISignInClientLogic>())
        logic->signInSuccessEvent.Remove<&SignInItemUI::OnSignInSuccess>(this);
}

// The number must be stored first, because the reward and the status are both worked out from it.
void SignInItemUI::Init(int day) {
    mDay = day;
    SetText(dayText, day);
    SetActive(doubleRewardTag, false);
    ShowReward();
    RefreshSignInStatus();
}

void SignInItemUI::ShowReward() {
    ClearChildren(rewardRoot);
    const Ref<SignIn_ITEM> month = SignIn_Table::Find(SignInPublicLogic::Today().month());
    const Ref<SignInStencil_ITEM> stencil = SignInStencil_Table::Find(mDay);
    if (!month || !stencil || !rewardRoot)
        return;
    // The month's row picks the template and the item's row holds the rewards: with stencil 2,
    // item 5 takes entry 2 of row 5.
    const int rewardId = stencil->GetTemplateReward(month->stencil);
    // A negative id is the answer for a template outside the list, so it is not looked up and the
    // root stays empty.
    const Ref<RewardSet> rewards = rewardId < 0 ? nullptr : reward::RewardPublicPlugin::GetRewardsByID(rewardId);
    // Only the first reward of the set.
    if (rewards && rewards->Count() > 0)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrid((*rewards)[0], rewardRoot, true);
}

// At most one of the mark, the sign-in button and the fill button shows. Say it is the 9th, with
// the 1st to the 4th signed: items 1 to 4 are marked, item 5 has the sign-in button, items 6 to 8
// may offer a fill, and items from 9 on show none of them.
void SignInItemUI::RefreshSignInStatus() {
    const Ref<ISignInClientLogic> logic = GetPlayerLogic<ISignInClientLogic>();
    const int total = logic->totalDays();
    const bool marked = mDay <= total;
    const bool signs = !marked && mDay == total + 1 && !logic->IsSignIn(SignInPublicLogic::Today().day());
    SetActive(alreadySignInTag, marked);
    SetActive(signInBtn, signs);
    // A fill is offered where the item offers nothing else and the day could be filled: one missed, in the
    // character's time.
    const DateTime today = SignInPublicLogic::Today();
    // CheckFillSignIn knows nothing of the character's age, so LivedOn adds it: for one made on
    // the 7th of this month, item 6 offers no fill while items 7 and 8 still can.
    const bool fills = !marked && !signs && logic->CheckFillSignIn(mDay) == ECheckFillSignIn::Success &&
                       LivedOn(mDay, today, Player::Me()->baseInfo()->createTime);
    SetActive(fillSignInBtn, fills);
    if (!fills)
        return;
    SetText(fillSignInCostAmount, Values::Get().fillCheckNeedMoneyAmount);
    if (fillSignInMoneyIcon)
        fillSignInMoneyIcon->ResetIcon(static_cast<money::Currency>(Values::Get().fillCheckNeedMoneyType));
}

void SignInItemUI::OnSignInSuccess(int day) {
    // A sign-in that takes the count from 4 to 5 raises 5, and item 5 trades its button for the
    // mark.
    if (day == mDay)
        RefreshSignInStatus();
    UIMgr::singleton()->BoradCast(SignMonthRefresh, Value(activity::ActivityEnum::SignMonth));
}

void SignInItemUI::OnClickSignInBtn() {
    // The task is not awaited: success comes back through the event, and a failed local check
    // shows its tip.
    GetPlayerLogic<ISignInClientLogic>()->RequestSignInAsync();
}

void SignInItemUI::OnClickFillSignInBtn() {
    GetPlayerLogic<ISignInClientLogic>()->RequestFillSignInAsync(mDay);
}

} // namespace game::sign_in
