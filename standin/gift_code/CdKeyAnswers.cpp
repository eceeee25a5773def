#include "standin/gift_code/CdKeyAnswers.h"

#include "records/gift_code/Remote.h"
#include "standin/reward/RewardAnswers.h"

namespace game::standin {
namespace {

using gift_code::ExchangeResultType;

constexpr int WelcomeRewardId = 1;

} // namespace

CdKeyAnswers::CdKeyAnswers(GameServer& server) : Answers(server) {
    gate.On(gift_code::ICdKeyServer::GetCdKeyReward, [this](const std::string& code) {
        if (code == "WELCOME" && !redeemed.Contains(code)) {
            // Nothing is paid for a code: its reward is a grant, whose cell that no table can book is left out with a
            // line. A reward that would not be booked whole for room leaves the code unused.
            const Ref<RewardAnswers> rewards = this->server.Get<RewardAnswers>();
            const List<Reward> given = rewards->RewardsAtTurn(WelcomeRewardId);
            if (!rewards->Fits(given))
                return ExchangeResultType::RewardError;
            redeemed.Add(code);
            rewards->Grant(given);
            return ExchangeResultType::Succeed;
        }
        if (code == "USED" || redeemed.Contains(code))
            return ExchangeResultType::AlreadyGet;
        if (code == "OLD")
            return ExchangeResultType::Overdue;
        return ExchangeResultType::Invalid;
    });
}

void CdKeyAnswers::PushOnSelection() {
    gate.Push(gift_code::ICdKeyClient::SetCdkState, isOpen);
}

} // namespace game::standin
