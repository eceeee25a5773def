#pragma once

#include "records/consume_rebate/ConumeRewardData.h"
#include "standin/server/Answers.h"

#include <cstdint>

namespace game::standin {

/// The consume rebate: every rebate activity of the list has `spent` diamonds behind it at the selection, and the
/// diamonds that the player spends while it runs add to it; a step reached and not claimed yet is granted with a
/// pop-up, until the rebate closes.
class ConsumeRebateAnswers final : public Answers {
public:
    explicit ConsumeRebateAnswers(GameServer& server);

    void PushOnSelection() override;
    /// No diamonds spent behind any rebate.
    void OnNewCharacter(DateTime named) override;
    /// Sets the total of an activity and tells the client.
    void Spend(Guid activity, int total);

    const Ref<consume_rebate::ConumeRewardPublicDatas> db;
    int spent = 250;

private:
    /// What the activity counts so far.
    int Total(Guid activity) const;
    void Consumed(int64_t diamonds);
    bool Claim(Guid activity, int orderId);
};

} // namespace game::standin
