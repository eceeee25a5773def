#pragma once

#include "base/DateTime.h"
#include "base/Enum.h"
#include "base/Guid.h"
#include "base/Ref.h"

namespace game {

/// How a condition's value is compared.
GAME_ENUM(EConditionType, Equal = 0, Greater = 1, Less = 2, GreaterAndEqual = 3, LessAndEqual = 4);

/// One condition of a condition template. The subtypes add the value to compare with.
class ConditionDataBase : public Object {
public:
    static void Describe(Class<ConditionDataBase>& c);

    Guid template_guid;
    EConditionType conditionType = EConditionType::Equal;
};

/// A comparison with an integer.
class ConditionDataInt : public ConditionDataBase {
public:
    static void Describe(Class<ConditionDataInt>& c);

    int intValue = 0;
};

/// A comparison with a single-precision number.
class ConditionDataFloat : public ConditionDataBase {
public:
    static void Describe(Class<ConditionDataFloat>& c);

    float floatValue = 0;
};

/// A comparison with a double-precision number.
class ConditionDataDouble : public ConditionDataBase {
public:
    static void Describe(Class<ConditionDataDouble>& c);

    double doubleValue = 0;
};

/// A comparison with a moment.
class ConditionDataDateTime : public ConditionDataBase {
public:
    static void Describe(Class<ConditionDataDateTime>& c);

    DateTime dateTimeValue;
};

} // namespace game
