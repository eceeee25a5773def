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
            // A reward that would not be booked whole leaves the code unused.
            if (!this->server.Get<RewardAnswers>()->Fits(WelcomeRewardId))
                return ExchangeResultType::RewardError;
            redeemed.Add(code);
            this->server.Get<RewardAnswers>()->Grant(WelcomeRewardId);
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
