/*
 * A request passes through a check from SignInPublicLogic, the awaited server call, the matching
 * change to the local block and, for a sign-in or a fill, an event that the page and its items
 * listen to. The local block changes only after the server agrees, so a refused call leaves the
 * count and the badge as they were. The two resets come the other way, through the pushes bound in
 * BindPushes, and go on to the page as events.
 */
#include "economy/sign_in/SignInClientLogic.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "records/sign_in/Remote.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"

namespace game::sign_in {
namespace {

constexpr const char* PagePath = "UI/SignIn/SignInActivityUI";
constexpr int SignInSystem = 29;

constexpr int AlreadySignedTip = 3401;
constexpr int DayInvalidTip = 3404;
constexpr int DayNotYetTip = 3405;
constexpr int DayAlreadySignedTip = 3406;
constexpr int FillConfigTip = 3407;
constexpr int DaysNotEnoughTip = 3409;
constexpr int AlreadyFetchedTip = 3410;
constexpr int MonthConfigTip = 3411;

// Success would also land in the default, so ask for a tip only once Success is ruled out.
int TipOf(ECheckFillSignIn check) {
    switch (check) {
    case ECheckFillSignIn::Error_Already_Sign_In:
        return DayAlreadySignedTip;
    case ECheckFillSignIn::Error_Day_Invalid:
        return DayInvalidTip;
    case ECheckFillSignIn::Error_Day_Later_Than_Today:
        return DayNotYetTip;
    default:
        return FillConfigTip;
    }
}

int TipOf(ECheckFatchMonthlyReward check) {
    switch (check) {
    case ECheckFatchMonthlyReward::Error_Already_Fatch:
        return AlreadyFetchedTip;
    case ECheckFatchMonthlyReward::Error_Days_Not_Enough:
        return DaysNotEnoughTip;
    default:
        return MonthConfigTip;
    }
}

} // namespace

int SignInClientLogic::GetTotalDays() {
    const Ref<SignInClientLogic> current = singleton();
    return current ? current->totalDays() : 0;
}

void SignInClientLogic::Load() {
    SignInPublicLogic::Load();
    const auto activities = GetPlayerLogic<activity::IActivityClientLogic>();
    const Ref<ComplexChild> page = New<ComplexChild>(PagePath);
    page->redPointType = RedPointEnum::PointType::ActivitySignBtn;
    activities->RegisterActivity(activity::ActivityEnum::SignMonth, page);
    // The callback holds no instance: it looks the singleton up at each call and gives 0 while
    // there is none.
    activities->GetTotalDays = [] { return GetTotalDays(); };
    RedPointManager::RegisterRedData(RedPointEnum::PointType::ActivitySignBtn, this, [this] { return RedCount(); });
}

// The badge goes by the date, not by the count: on the 10th, filling the 4th leaves it at 1, and
// only signing the 10th clears it.
int SignInClientLogic::RedCount() const {
    if (!GetPlayerLogic<system_open::ISystemOpenPublicLogic>()->GetOpenState(SignInSystem))
        return 0;
    return IsSignIn(Today().day()) ? 0 : 1;
}

void SignInClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&SignInClientLogic::ResetDay>(ISignInClient::ResetDay);
    pushes.On<&SignInClientLogic::ResetMonth>(ISignInClient::ResetMonth);
}

Task<bool> SignInClientLogic::RequestSignInAsync() {
    if (CheckSignIn() != ECheckSignIn::Success) {
        ShowTip(AlreadySignedTip);
        co_return false;
    }
    if (!co_await SendR(ISignInServer::RequestSignIn))
        co_return false;
    // The server decides the day: an answer after midnight signs the new one.
    SignIn();
    // The block must be changed first, because the event carries the new count: with 4 days
    // signed, a sign-in on the 9th raises 5, not 9.
    signInSuccessEvent.Raise(totalDays());
    co_return true;
}

Task<bool> SignInClientLogic::RequestFillSignInAsync(int day) {
    if (const ECheckFillSignIn check = CheckFillSignIn(day); check != ECheckFillSignIn::Success) {
        ShowTip(TipOf(check));
        co_return false;
    }
    if (!co_await SendR(ISignInServer::RequestFillSignIn, day))
        co_return false;
    FillSignIn(day);
    signInSuccessEvent.Raise(day);
    co_return true;
}

Task<bool> SignInClientLogic::RequestFatchMonthlyRewardAsync() {
    if (const ECheckFatchMonthlyReward check = CheckFatchMonthlyReward(); check != ECheckFatchMonthlyReward::Success) {
        ShowTip(TipOf(check));
        co_return false;
    }
    if (!co_await SendR(ISignInServer::RequestFatchMonthlyReward))
        co_return false;
    // No event is raised here; the page that asked refreshes itself when the task gives true.
    FatchMonthlyReward();
    co_return true;
}

// Nothing in the block changes: the checks ask for today's date, so a new day is unsigned by
// itself and only the views need redrawing.
void SignInClientLogic::ResetDay() {
    resetDayEvent.Raise();
}

void SignInClientLogic::ResetMonth() {
    // Emptied before the event, since the page redraws from the block inside its handler and would
    // otherwise show the old month's count.
    ResetMonthData();
    resetMonthEvent.Raise();
}

} // namespace game::sign_in
