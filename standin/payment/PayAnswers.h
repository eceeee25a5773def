#pragma once

#include "base/Event.h"
#include "records/platform/OrderParam.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The pay service: it is open, and settles every order that it is sent.
class PayAnswers final : public Answers {
public:
    static constexpr int ServiceAppId = 90;

    explicit PayAnswers(GameServer& server);
    void PushOnSelection() override;

    bool isOpen = true;
    /// For whoever delivers the goods, just before the client is told.
    Event<const Ref<platform::OrderParamBaseInfo>&> onPaid;
};

} // namespace game::standin
