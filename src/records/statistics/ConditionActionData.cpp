/*
 * Compares a count with a stored goal; ConditionActionData::CheckFinish relies on the result.
 */
#include "records/statistics/ConditionActionData.h"

namespace game::statistics {

bool ConditionValueFuncData::Check(int64_t current) const {
    using enum ConditionValueType;
    switch (func) {
    case None:
        return true;
    case GT:
        // The count is the left operand: with a goal of 5, GT rejects 5 and accepts 6.
        return current > value;
    case EQ:
        return current == value;
    case LT:
        return current < value;
    case GTE:
        return current >= value;
    case LTE:
        return current <= value;
    case NE:
        return current != value;
    }
    // Reached when func matches none of the cases; the condition then fails.
    return false;
}

} // namespace game::statistics
