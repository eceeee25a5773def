#include "standin/login/AccountAnswers.h"
#include "standin/payment/PayAnswers.h"
#include "standin/push/PushAnswers.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// One line for each feature, `server.Add<GiftAnswers>();`, after those whose state it uses.
void AddFeatures(GameServer& server) {
    server.Add<AccountAnswers>();
    server.Add<PayAnswers>();
    server.Add<PushAnswers>();
}

} // namespace game::standin
