#pragma once

#include "base/Dict.h"
#include "base/Enum.h"

namespace game::battle {

GAME_ENUM(CombatAttrType, CombatAttrType_Combo_Add = 1, CombatAttrType_Attack, CombatAttrType_Defence,
          CombatAttrType_Life, CombatAttrType_JianZhi, CombatAttrType_Critical_Intensity, CombatAttrType_Critical_Ratio,
          CombatAttrType_Resist_Critical_Ratio, CombatAttrType_Deadly_Hit, CombatAttrType_Heal_Ratio,
          CombatAttrType_Anti_Heal_Ratio, CombatAttrType_Damage_Ratio, CombatAttrType_Resist_Damage_Ratio,
          CombatAttrType_Attack_Add, CombatAttrType_Life_Add, CombatAttrType_RenXing_Add, CombatAttrType_Drop_Money_Add,
          CombatAttrType_Drop_Item_Add, CombatAttrType_Antimondef_Add, CombatAttrType_Antiplydef_Add,
          CombatAttrType_Antimonatt_Add, CombatAttrType_Antiplyatt_Add, CombatAttrType_Antidef_Add,
          CombatAttrType_Defence_Add, CombatAttrType_Final_Damage, CombatAttrType_Block, CombatAttrType_AttackSpeed_Add,
          CombatAttrType_MoveSpeed_Add, CombatAttrType_Count);

/// Attributes that are each an initial value plus the sum of their revisions. Fighters do not use it.
class CombatAttr {
public:
    class PropertyData {
    public:
        PropertyData(int propertyID, float initValue) : mCurrentValue(initValue), mInitValue(initValue) {}

        /// Replaces the initial value; the revisions stay.
        void Set(float value);
        void Revise(float value);
        float GetValue();
        /// Drops only the cached sum.
        void Clear() { mNeedRecalc = true; }

    private:
        bool mNeedRecalc = false;
        float mCurrentValue;
        float mInitValue;
        float mPropertyRevise = 0;
    };

    /// Adds every attribute at 0. Throws unless the set is empty.
    bool Init();
    /// Starts afresh. The lists are keyed by the number of a CombatAttrType.
    bool Init(const Dict<int, float>& initList);
    bool Refresh(const Dict<int, float>& initList);

    float GetValue(CombatAttrType propertyID);
    void Revise(CombatAttrType propertyID, float value);

private:
    void AddAll(const Dict<int, float>& initList);

    Dict<CombatAttrType, PropertyData> mProperties;
};

} // namespace game::battle
