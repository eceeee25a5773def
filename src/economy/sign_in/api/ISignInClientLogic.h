#pragma once

// The monthly sign-in: one day item a day, fills for missed days of the month, and one monthly reward after enough
// days. It is a page of the welfare window; the server decides every outcome.

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/Task.h"

namespace game::sign_in {

constexpr Guid SignInLogicId{"6108424A-51FE-42D9-8F8F-6888C4D47DEF"};

GAME_ENUM(ECheckSignIn, Error_Already_Sign_In = 0, Success = 1);
GAME_ENUM(ECheckFillSignIn, Error_Already_Sign_In = 0, Error_Day_Invalid = 1, Error_Day_Later_Than_Today = 2,
          Error_Config_Error = 3, Success = 4);
GAME_ENUM(ECheckFatchMonthlyReward, Error_Already_Fatch = 0, Error_Days_Not_Enough = 1, Error_Config_Error = 2,
          Success = 3);

/// The rules that the server shares.
class ISignInPublicLogic {
public:
    virtual ~ISignInPublicLogic() = default;
};

/// The sign-in's own page and day items reach it as GetPlayerLogic<ISignInClientLogic>().
class ISignInClientLogic {
public:
    virtual ~ISignInClientLogic() = default;

    /// Whether the day of the month is signed.
    virtual bool IsSignIn(int day) const = 0;
    /// The days signed this month.
    virtual int totalDays() const = 0;
    virtual bool isFatchMonthlyReward() const = 0;
    virtual ECheckFillSignIn CheckFillSignIn(int day) const = 0;

    virtual Task<bool> RequestSignInAsync() = 0;
    virtual Task<bool> RequestFillSignInAsync(int day) = 0;
    virtual Task<bool> RequestFatchMonthlyRewardAsync() = 0;

    /// The day item that became signed: the count after a sign-in, the day of a fill.
    Event<int> signInSuccessEvent;
    Event<> resetDayEvent;
    /// After the block was emptied.
    Event<> resetMonthEvent;
};

} // namespace game::sign_in
