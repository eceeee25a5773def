#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::popup_gift {

/// The offer of a pop-up gift.
class EjectGiftData : public Object {
public:
    static void Describe(Class<EjectGiftData>& c);

    int ejectId = 0;
    Guid giftUID;
    bool poped = false;
};

/// The saved offers whose conditions are met.
class EjectGiftPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<EjectGiftPublicDatas>& c);

    List<Ref<EjectGiftData>> conditionFinished;
};

} // namespace game::popup_gift
