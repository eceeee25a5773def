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
