#pragma once

#include "base/Ref.h"
#include "records/battle/ProType.h"

namespace game::battle {

/// One property with its value, as heroes, weapons and runes pass it around.
struct ProTypeItem : Object {
    explicit ProTypeItem(ProType type = {}, double value = 0) : type(type), value(value) {}

    ProType type;
    double value;
};

} // namespace game::battle
