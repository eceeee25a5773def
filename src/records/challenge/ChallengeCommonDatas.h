#pragma once

#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::challenge {

/// The saved block of the chapter challenges, which save nothing.
class ChallengeCommonDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<ChallengeCommonDatas>& c);
};

} // namespace game::challenge
