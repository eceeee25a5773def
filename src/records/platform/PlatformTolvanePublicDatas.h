#pragma once

#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::platform {

/// The saved block of the Tolvane channel, which saves nothing.
class PlatformTolvanePublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<PlatformTolvanePublicDatas>& c);
};

} // namespace game::platform
