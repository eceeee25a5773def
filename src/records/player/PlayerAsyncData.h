#pragma once

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "records/player/PlayerInfo.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game {

/// Everything about the selected player that arrives at login.
class PlayerAsyncData : public Object {
public:
    static void Describe(Class<PlayerAsyncData>& c);

    Ref<PlayerInfo> baseInfo;
    DateTime ServerOpenTime;
    Dict<Guid, Ref<PlayerLogicDataBase>> logicDatas; // each feature's block, by the GUID of its logic template
};

} // namespace game
