#pragma once

#include "ui/windows/View.h"

namespace game::pay_shop {

/// "FirstPay": invites a player who has never paid to the diamonds, and lets one who has take the gift.
class FirstPayUI final : public View {
public:
    static void Describe(Class<FirstPayUI>& c);

    void GoToPayShop();
    Task<> FetchFirstPayReward();
    void FetchOver();

    Ref<Node> RewardRoot;
    Ref<Node> PayBtn;
    Ref<Node> FetchRewardBtn;
    Ref<Node> liHuiRoot;
    Ref<Node> effectRoot;
    Ref<Label> heroName;

protected:
    void CreateImp() override;

private:
    void InitUI();
};

} // namespace game::pay_shop
