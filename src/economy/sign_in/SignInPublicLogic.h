#pragma once

// The rules of the monthly sign-in, which the server shares: whether a sign-in, a fill or the monthly claim is allowed
// now, and what a confirmed one changes. Today is the day of TimeMgr's clock when asked. The block counts as the
// current month's; the server empties it when a month begins.

#include "economy/sign_in/api/ISignInClientLogic.h"
#include "records/sign_in/SignInPublicDatas.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::sign_in {

class SignInPublicLogic : public PlayerLogicPublic, public ISignInPublicLogic {
public:
    bool IsSignIn(int day) const;
    int GetSignInTotalDays() const;
    int totalDays() const { return GetSignInTotalDays(); }
    bool isFatchMonthlyReward() const { return db && db->isFatchMonthlyReward; }

    ECheckSignIn CheckSignIn() const;
    void SignIn();
    ECheckFillSignIn CheckFillSignIn(int day) const;
    void FillSignIn(int day);
    ECheckFatchMonthlyReward CheckFatchMonthlyReward() const;
    void FatchMonthlyReward();
    void ResetMonthData();

    /// The day, month and year of now.
    static DateTime Today();

protected:
    /// Given by the server; an empty one when it gave none.
    SavedData<SignInPublicDatas> db{this, New<SignInPublicDatas>()};
};

} // namespace game::sign_in
