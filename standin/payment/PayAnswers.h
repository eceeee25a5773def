#pragma once

#include "base/Event.h"
#include "base/Set.h"
#include "records/platform/OrderParam.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The pay service: it is open, and settles every order that it is sent, once. An order sent again after it was
/// settled (its answer lost, a restart before the client heard) is reported settled and pays nothing more.
class PayAnswers final : public Answers {
public:
    static constexpr int ServiceAppId = 90;

    explicit PayAnswers(GameServer& server);
    void PushOnSelection() override;

    bool isOpen = true;
    /// For whoever delivers the goods, just before the client is told.
    Event<const Ref<platform::OrderParamBaseInfo>&> onPaid;

private:
    Set<Guid> settled;
};

} // namespace game::standin
