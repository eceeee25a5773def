#pragma once

// The player's side of the monthly sign-in: it registers the welfare page and its badge, sends the three requests,
// records what the server accepted, and passes on the day and month resets. Each request is first checked here, to
// show why it would be refused and to spare the call; the fill's cost is the server's to check and take.

#include "base/Task.h"
#include "economy/sign_in/SignInPublicLogic.h"

namespace game::sign_in {

class SignInClientLogic final : public Singleton<SignInClientLogic, SignInPublicLogic>, public ISignInClientLogic {
public:
    static constexpr std::string_view repeatError = "Game.SignIn.SignInClientLogic repeat s_singleton error!";

    /// Of the current instance.
    static int GetTotalDays();

    bool IsSignIn(int day) const override { return SignInPublicLogic::IsSignIn(day); }
    int totalDays() const override { return SignInPublicLogic::totalDays(); }
    bool isFatchMonthlyReward() const override { return SignInPublicLogic::isFatchMonthlyReward(); }
    ECheckFillSignIn CheckFillSignIn(int day) const override { return SignInPublicLogic::CheckFillSignIn(day); }

    Task<bool> RequestSignInAsync() override;
    Task<bool> RequestFillSignInAsync(int day) override;
    Task<bool> RequestFatchMonthlyRewardAsync() override;

private:
    void Load() override;
    void BindPushes(PushTable& pushes) override;

    void ResetDay();
    void ResetMonth();
    int RedCount() const;
};

} // namespace game::sign_in
