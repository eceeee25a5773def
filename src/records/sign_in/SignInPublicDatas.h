#pragma once

#include "base/Dict.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::sign_in {

/// The saved days of this month's sign-in.
class SignInPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<SignInPublicDatas>& c);

    Dict<int, bool> signInDays;
    bool isFatchMonthlyReward = false;
};

} // namespace game::sign_in
