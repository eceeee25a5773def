/*
 * Gives each kind of condition its threshold as a generic Value and orders that threshold against
 * a plain number or moment. Both real kinds share one helper, so NaN gets a definite place there.
 */
#include "records/common/ConditionData.h"

#include "base/Class.h"
#include "base/Numeric.h"

#include <cmath>

namespace game {

namespace {

/// NaN ranks below every number and equals itself.
int CompareReals(double a, double b) {
    // A NaN threshold against 5 gives 0 - 1 = -1, 5 against NaN gives 1 - 0 = 1, and two NaNs give
    // 0.
    return std::isnan(a) || std::isnan(b) ? std::isnan(b) - std::isnan(a) : Compare(a, b);
}

} // namespace

Value ConditionDataBase::GetDataValue() const {
    // GetDataValueType dereferences the type of whatever this returns, so an override has to
    // return a Value that has a type.
    return 0;
}

Value ConditionDataInt::GetDataValue() const {
    return intValue;
}

int ConditionDataInt::CompareTo(int other) const {
    return Compare(intValue, other);
}

Value ConditionDataFloat::GetDataValue() const {
    return floatValue;
}

int ConditionDataFloat::CompareTo(float other) const {
    return CompareReals(floatValue, other);
}

Value ConditionDataDouble::GetDataValue() const {
    return doubleValue;
}

int ConditionDataDouble::CompareTo(double other) const {
    return CompareReals(doubleValue, other);
}

Value ConditionDataDateTime::GetDataValue() const {
    return dateTimeValue;
}

int ConditionDataDateTime::CompareTo(DateTime other) const {
    return Compare(dateTimeValue, other);
}

} // namespace game
