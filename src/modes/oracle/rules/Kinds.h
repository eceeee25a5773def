#pragma once

// The kinds of the board that its records do not carry: what a skill item does, what a layout puts on a whole layer,
// and a tile kind with an id.

#include "base/Enum.h"
#include "records/oracle/Enums.h"

namespace game::oracle {

namespace OracleEnum {

/// What a skill item does.
GAME_ENUM(OracleItemSkillType, None = 0, Lightning = 1, FourLeaf = 2, Cross = 3, Money = 4, Medicine = 5,
          BigMedicine = 6, Energy = 7, Goddess = 8, Rebirth = 9);

/// What a layout puts on a whole layer.
GAME_ENUM(SpecialEffectType, None = 0, Fire = 1, Danger = 2, Greed = 3, God = 4, Trick = 5, Fog = 6);

} // namespace OracleEnum

/// A tile kind with an id, as the tutorial chapter's tiles are listed.
struct GridTypeItem {
    OracleEnum::eOracleGridType gridType = OracleEnum::eOracleGridType::None;
    int id = 0;

    bool operator==(const GridTypeItem&) const = default;
};

} // namespace game::oracle
