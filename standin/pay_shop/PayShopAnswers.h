#pragma once

#include "records/pay_shop/PayShopData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// What the player has paid: the total, and the first-pay gift. A paid diamond product adds its diamonds.
class PayShopAnswers final : public Answers {
public:
    static constexpr int FirstPayReward = 906001;

    explicit PayShopAnswers(GameServer& server);
    void PushOnSelection() override;

    const Ref<pay_shop::PayShopPublicDatas> db;
};

} // namespace game::standin
