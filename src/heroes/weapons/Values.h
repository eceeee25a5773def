#pragma once

#include "base/List.h"
#include "heroes/weapons/api/ValueRows.h"
#include "records/battle/ProType.h"
#include "tables/values/TuningValues.h"

#include <array>
#include <string>

namespace game::weapon {

using battle::ProType;

struct Values : TuningValues<Values> {
    int rulePlanAmount = 30;
    /// Weapon levels in one step.
    int levelMaxPerStep = 10;
    int weaponStepMax = 8;
    /// Holes 0 to 4.
    int maxHoleAmount = 5;
    /// Of a weapon level-up; the server alone charges the rune upgrades and refines.
    int upgradeWeaponMoneyType = 1;
    int upgradeRuneMoneyType = 1;
    int refineRuneMoneyType = 1;
    // The chips that each of the three draws needs; the third is also the most that a player holds.
    int transChipMax1 = 200;
    int transChipMax2 = 600;
    int transChipMax3 = 2000;
    int transTypeCount = 3;
    // The draw weights of levels 1 to 10 and energies 1 to 5; only the server draws.
    std::array<int, 10> runeFromTrans1LevelWeight{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, 5> runeFromTrans1EnergyWeight{1, 1, 1, 1, 1};
    std::array<int, 10> runeFromTrans2LevelWeight{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, 5> runeFromTrans2EnergyWeight{1, 1, 1, 1, 1};
    std::array<int, 10> runeFromTrans3LevelWeight{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, 5> runeFromTrans3EnergyWeight{1, 1, 1, 1, 1};
    /// Rune energy per weapon skill level.
    int skillEnergyPerLevel = 5;
    int skillLevelMax = 3;
    /// The weapon total level at which each hole opens; a missing key opens it at level 1.
    std::array<int, 5> holeUnlockLevel{Int(rows::holeUnlockLevel[0], rows::HoleUnlockOtherwise, 1),
                                       Int(rows::holeUnlockLevel[1], rows::HoleUnlockOtherwise, 5),
                                       Int(rows::holeUnlockLevel[2], rows::HoleUnlockOtherwise, 10),
                                       Int(rows::holeUnlockLevel[3], rows::HoleUnlockOtherwise, 15),
                                       Int(rows::holeUnlockLevel[4], rows::HoleUnlockOtherwise, 20)};
    /// The weapon's own attributes, in the column order of the four-column groups of the tables.
    std::array<ProType, 4> attrTypes{ProType::Attack, ProType::HP_Max, ProType::Attack_Assist, ProType::HP_Assist};
    /// What each of a rune row's four rates stands for.
    std::array<ProType, 4> excelAttrTypes{ProType::Card_Base_Attack, ProType::Card_Base_Hp, ProType::Card_Attack_Assist,
                                          ProType::Card_HP_Assist};
    /// The types that a rune's special attribute can take; the first four match excelAttrTypes.
    std::array<ProType, 8> specialAttrTypes{
        ProType::Card_Base_Attack, ProType::Card_Base_Hp, ProType::Card_Attack_Assist,     ProType::Card_HP_Assist,
        ProType::All_Base_Attack,  ProType::All_Base_Hp,  ProType::All_Base_Attack_Assist, ProType::All_Base_HP_Assist};
    int runeLevelMax = Int(2602, 10);
    int runeEnergyMax = Int(2603, 5);
    /// Chips past the last draw that a conversion may waste before the page asks.
    int overTransLimit = Int(2631, 50);
    int systemOpenID = 31;
    std::string energrySuffix;
    std::string skillSuffix;
    /// The evolve materials, in the order in which they are used up.
    std::array<int, 3> envolveItemIDs{Int(rows::envolveItemIDs[0], rows::EvolveOtherwise),
                                      Int(rows::envolveItemIDs[1], rows::EvolveOtherwise),
                                      Int(rows::envolveItemIDs[2], rows::EvolveOtherwise)};
    /// For each material, the highest weapon step at which it still counts.
    std::array<int, 3> envolveMaxs{Int(rows::envolveMaxs[0], rows::EvolveOtherwise),
                                   Int(rows::envolveMaxs[1], rows::EvolveOtherwise),
                                   Int(rows::envolveMaxs[2], rows::EvolveOtherwise)};

    int skillEnergyMax() const { return skillEnergyPerLevel * skillLevelMax; }
    /// The materials that may pay at that step, in order; an id may repeat.
    List<int> GetEnvolveItemIDs(int step) const;
};

} // namespace game::weapon
