#pragma once

#include "records/pay_shop/PayShopData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// What the player has paid: the total, and the first-pay gift. A paid diamond product adds its diamonds, and its
/// diamonds count towards every top-up rebate that runs then; a rebate's stage is paid once its count is reached, once.
class PayShopAnswers final : public Answers {
public:
    explicit PayShopAnswers(GameServer& server);
    void PushOnSelection() override;
    /// Books a payment made before the selection: its price, the product as bought, and its diamonds towards the
    /// rebates that run now.
    void PaidBefore(int productId, Decimal price);

    const Ref<pay_shop::PayShopPublicDatas> db;

private:
    /// The rebate activities that the server runs, of every state.
    List<Ref<pay_shop::PayRebateActivity>> Rebates() const;
    void CountTowardsRebates(int diamonds, bool tell = true);
    bool ClaimRebate(Guid actid, int orderId);
};

} // namespace game::standin
