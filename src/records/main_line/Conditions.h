#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::main_line {

/// Whether a stage of the main line is cleared.
class MainLineStagegActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<MainLineStagegActionData>& c);

    int mainLineId = 0;
};

} // namespace game::main_line
