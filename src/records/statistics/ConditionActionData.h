#pragma once

#include "base/Ref.h"
#include "records/statistics/Enums.h"

#include <cstdint>

namespace game::statistics {

/// A comparison with a target value. It is filled from a table row, and none of it travels.
class ConditionValueFuncData : public Object {
public:
    static void Describe(Class<ConditionValueFuncData>& c);

    ConditionValueFuncData() = default;
    ConditionValueFuncData(ConditionValueType func, int64_t value) : func(func), value(value) {}

    bool Check(int64_t current) const;

    ConditionValueType func = {};
    int64_t value = 0;
};

/// The base of the conditions that missions, targets, the tutorial and unlocks test. A kind holds its parameters only;
/// the feature that knows the answer registers how to evaluate it.
class ConditionActionData : public Object {
public:
    static void Describe(Class<ConditionActionData>& c);

    bool CheckFinish(int64_t count) const { return data && data->Check(count); }

    Ref<ConditionValueFuncData> data; // the goal; null in the definition of a counter
    StatisticsEnum::StatisticsType statisticsType = {};

    // Not on the wire.
    eConditionType t_conditionType = {};
    int conditionID = 0;
    int statisticsID = 0; // the counter that it reads; 0: none
    int period = 0;       // the timer that gates it
    int refreshid = 0;
};

} // namespace game::statistics
