#pragma once

#include "base/Dict.h"
#include "base/Enum.h"
#include "base/Guid.h"
#include "base/Ref.h"

namespace game::hero {

/// The values that a hero keeps between fights.
GAME_ENUM(EPercentType, HP = 0, MP = 1);

/// The shares of HP and MP that heroes keep between the fights of a mode.
class HeroPercentPros : public Object {
public:
    static void Describe(Class<HeroPercentPros>& c);

    Dict<Guid, Dict<EPercentType, double>> allHeroPros;
};

} // namespace game::hero
