/*
 * Signed days are the keys of one dictionary, so the number of keys is the count, and signing a
 * day twice adds nothing. The checks only read and give a reason; the methods that change the
 * block check nothing themselves and rely on the caller having had Success.
 */
#include "economy/sign_in/SignInPublicLogic.h"

#include "economy/sign_in/Tables.h"
#include "framework/time/TimeMgr.h"

namespace game::sign_in {

DateTime SignInPublicLogic::Today() {
    // The clock as it is now, not as the frame began: a reset that comes at midnight sees the new day.
    return TimeMgr::singleton()->makeTimeInfoByNow().Now;
}

// The key alone decides; the stored value is not looked at.
bool SignInPublicLogic::IsSignIn(int day) const {
    return db && db->signInDays.ContainsKey(day);
}

int SignInPublicLogic::GetSignInTotalDays() const {
    return db ? db->signInDays.Count() : 0;
}

ECheckSignIn SignInPublicLogic::CheckSignIn() const {
    return IsSignIn(Today().day()) ? ECheckSignIn::Error_Already_Sign_In : ECheckSignIn::Success;
}

void SignInPublicLogic::SignIn() {
    db->signInDays.Set(Today().day(), true);
}

ECheckFillSignIn SignInPublicLogic::CheckFillSignIn(int day) const {
    const DateTime today = Today();
    // The length is that of the current month, so 29 in February passes this test only in a leap
    // year.
    if (day < 1 || day > DateTime::DaysInMonth(today.year(), today.month()))
        return ECheckFillSignIn::Error_Day_Invalid;
    // Today is signed with the sign-in, not filled.
    if (day >= today.day())
        return ECheckFillSignIn::Error_Day_Later_Than_Today;
    if (IsSignIn(day))
        return ECheckFillSignIn::Error_Already_Sign_In;
    return ECheckFillSignIn::Success;
}

void SignInPublicLogic::FillSignIn(int day) {
    db->signInDays.Set(day, true);
}

ECheckFatchMonthlyReward SignInPublicLogic::CheckFatchMonthlyReward() const {
    // The row comes first because it holds the days needed; a month without one reports the config
    // error even if the reward was claimed.
    const Ref<SignIn_ITEM> month = SignIn_Table::Find(Today().month());
    if (!month)
        return ECheckFatchMonthlyReward::Error_Config_Error;
    if (isFatchMonthlyReward())
        return ECheckFatchMonthlyReward::Error_Already_Fatch;
    if (totalDays() < month->amount_to_day)
        return ECheckFatchMonthlyReward::Error_Days_Not_Enough;
    return ECheckFatchMonthlyReward::Success;
}

void SignInPublicLogic::FatchMonthlyReward() {
    db->isFatchMonthlyReward = true;
}

// The flag and the days belong to the same month and go together: a flag left set would block the
// next month's claim.
void SignInPublicLogic::ResetMonthData() {
    db->isFatchMonthlyReward = false;
    db->signInDays.Clear();
}

} // namespace game::sign_in
