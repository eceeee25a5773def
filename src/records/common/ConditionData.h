#pragma once

#include "base/DateTime.h"
#include "base/Enum.h"
#include "base/Guid.h"
#include "base/Value.h"

namespace game {

/// How a condition's value is compared.
GAME_ENUM(EConditionType, Equal = 0, Greater = 1, Less = 2, GreaterAndEqual = 3, LessAndEqual = 4);

/// One condition of a condition template. The subtypes add the threshold; their CompareTo gives -1, 0 or 1 as that
/// is below, at or above the other value.
class ConditionDataBase : public Object {
public:
    static void Describe(Class<ConditionDataBase>& c);

    /// The threshold.
    virtual Value GetDataValue() const;
    const TypeInfo& GetDataValueType() const { return *GetDataValue().type(); }

    Guid template_guid;
    EConditionType conditionType = EConditionType::Equal;
};

/// A comparison with an integer.
class ConditionDataInt : public ConditionDataBase {
public:
    static void Describe(Class<ConditionDataInt>& c);

    Value GetDataValue() const override;
    int CompareTo(int other) const;

    int intValue = 0;
};

/// A comparison with a single-precision number.
class ConditionDataFloat : public ConditionDataBase {
public:
    static void Describe(Class<ConditionDataFloat>& c);

    Value GetDataValue() const override;
    int CompareTo(float other) const;

    float floatValue = 0;
};

/// A comparison with a double-precision number.
class ConditionDataDouble : public ConditionDataBase {
public:
    static void Describe(Class<ConditionDataDouble>& c);

    Value GetDataValue() const override;
    int CompareTo(double other) const;

    double doubleValue = 0;
};

/// A comparison with a moment.
class ConditionDataDateTime : public ConditionDataBase {
public:
    static void Describe(Class<ConditionDataDateTime>& c);

    Value GetDataValue() const override;
    int CompareTo(DateTime other) const;

    DateTime dateTimeValue;
};

} // namespace game
