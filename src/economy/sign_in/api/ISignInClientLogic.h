#pragma once

// The monthly sign-in: one day item a day, fills for missed days of the month, and one monthly reward after enough
// days. It is a page of the welfare window; the server decides every outcome.

#include "base/Enum.h"
#include "base/Guid.h"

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

class ISignInClientLogic {
public:
    virtual ~ISignInClientLogic() = default;
};

} // namespace game::sign_in
