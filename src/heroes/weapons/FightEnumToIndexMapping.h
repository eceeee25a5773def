#pragma once

#include "records/battle/ProType.h"

namespace game::weapon {

/// Where an attribute type stands in the lists of Values, which is the column order of the tables; -1 when absent.
struct FightEnumToIndexMapping {
    static int GetIndexByFightProType(battle::ProType type);
    static int GetIndexByeExcelFightProType(battle::ProType type);
    static int GetIndexBySpecialAttrType(battle::ProType type);
};

} // namespace game::weapon
