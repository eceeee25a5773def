#pragma once

#include "base/Enum.h"

namespace game::battle {

namespace PlaceFightEnum {

/// A fighter's properties. Below 100 are the stats that growth adds to; from 100 on, the state during a fight.
GAME_ENUM(ProType, MP_Max = 1, Attack = 2, Physics_Defense = 3, Magic_Defense = 4, HP_Max = 5, Attack_Assist = 6,
          HP_Assist = 7, Crit_V = 8, Crit = 9, Tenacity_V = 10, Hit_V = 11, Hit = 12, Dodge_V = 13, Dodge = 14,
          Fire_D = 15, Ice_D = 16, Soil_D = 17, Thunder_D = 18, True_HP = 19, Cure = 20, BeCure = 21, Damage_Add = 22,
          Damage_Less = 23, Physics_Damage_Less = 24, Magic_Damage_Less = 25, Attack_Add = 26, Hp_Add = 27,
          Money_Add = 28, Drop_Rate_Add = 29, Attack_Monster_Add = 30, Attack_Player_Add = 31, All_HP_Add = 32,
          Card_Base_Attack = 33, Card_Base_Hp = 34, Attack_Help_Rate = 35, All_Base_Attack = 36, All_Base_Hp = 37,
          All_Base_Attack_Assist = 38, All_Base_HP_Assist = 39, Card_Attack_Assist = 40, Card_HP_Assist = 41,
          Water_D = 42, Wind_D = 43, Dark_D = 44, Crit_DamageC_Add = 45, Physics_Damage_Add = 46, Magic_Damage_Add = 47,
          Be_Crit_Less = 48, HP_Current = 100, MP_Current = 101, Shield = 102, Attack_Assist_Current = 103, Level = 104,
          HP_Assist_Current = 105, ShieldHit = 106);

/// The properties that a skill may name, with the values of ProType.
GAME_ENUM(BaseProType, MP_Max = 1, Attack = 2, Physics_Defense = 3, Magic_Defense = 4, HP_Max = 5, Attack_Assist = 6,
          HP_Assist = 7, Crit = 9, Hit = 12, Dodge = 14, Fire_D = 15, Ice_D = 16, Soil_D = 17, Thunder_D = 18,
          True_HP = 19, Cure = 20, BeCure = 21, Damage_Add = 22, Damage_Less = 23, Physics_Damage_Less = 24,
          Magic_Damage_Less = 25, Attack_Add = 26, Hp_Add = 27, Money_Add = 28, Drop_Rate_Add = 29,
          Attack_Monster_Add = 30, Attack_Player_Add = 31, All_HP_Add = 32, Attack_Help_Rate = 35, Water_D = 42,
          Wind_D = 43, Dark_D = 44, Crit_DamageC_Add = 45, Physics_Damage_Add = 46, Magic_Damage_Add = 47,
          Be_Crit_Less = 48);

} // namespace PlaceFightEnum

using PlaceFightEnum::BaseProType;
using PlaceFightEnum::ProType;

} // namespace game::battle
