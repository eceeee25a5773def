#pragma once

#include "records/battle/record/PlaceFightData.h"

namespace game::battle {

/// Nine fighters against nine for twenty rounds: about 400 KB on the wire.
Ref<PlaceFightData> SampleBattle();

} // namespace game::battle
