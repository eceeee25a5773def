#pragma once

#include "records/seven_day_discount/SevenDateDiscountPublicDatas.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The seven-day discount: a pack's day is confirmed once it has come, or always after the permission; the final
/// reward is granted once, for five packs bought, and shown by the page itself.
class SevenDateDiscountAnswers final : public Answers {
public:
    explicit SevenDateDiscountAnswers(GameServer& server);

    /// Lifts the day rule and tells the client.
    void GivePermission();

    const Ref<seven_day_discount::SevenDateDiscountPublicDatas> db;

private:
    bool ConfirmItemDate(int nowDays) const;
    bool GetFinalReward();
    /// The shop of the packs, as the discount's values name it.
    int PackShop() const;
    int BoughtPacks() const;
};

} // namespace game::standin
