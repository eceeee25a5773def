#pragma once

#include "records/popup_gift/EjectGiftData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The pop-up gifts: a request makes an offer of every row not given yet whose condition the player meets, goods of the
/// gift shop that last an hour, and sends the shop before the answer.
class EjectGiftAnswers final : public Answers {
public:
    explicit EjectGiftAnswers(GameServer& server);

    const Ref<popup_gift::EjectGiftPublicDatas> db;
    /// Whether a request makes gifts: `doziv-standin --gifts`, and the tests that ask. The others start without, since
    /// the pop-up would cover the hub they work on.
    bool offers = false;

private:
    List<Ref<popup_gift::EjectGiftData>> MakeGifts();
};

} // namespace game::standin
