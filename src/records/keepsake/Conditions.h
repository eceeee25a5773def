#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::keepsake {

/// Keepsakes collected.
class KeepsakeCollectCountActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<KeepsakeCollectCountActionData>& c);
};

} // namespace game::keepsake
