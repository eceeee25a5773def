#pragma once

// Numbers from tables to enumerations. A number that names no constant passes through; only one that the enumeration's
// integer type cannot hold is logged and gives the default.

#include "framework/log/MyLog.h"

namespace game::TypeConvert {

template <class E>
    requires std::is_enum_v<E>
bool TryGetEnum(int value, E& result, E defaultValue) {
    result = static_cast<E>(value);
    if (static_cast<int>(result) == value)
        return true;
    MyLog::LogError("EnumTypeConvert ConvertToEnum error:{0},value={1}", "the value is out of range", value);
    result = defaultValue;
    return false;
}

template <class E>
E ConvertToEnum(int value, E defaultValue) {
    E result;
    TryGetEnum(value, result, defaultValue);
    return result;
}

} // namespace game::TypeConvert
