#pragma once

#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::push {

/// The saved block of the push messages, which save nothing.
class PushPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<PushPublicDatas>& c);
};

} // namespace game::push
