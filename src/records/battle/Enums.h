#pragma once

#include "base/Enum.h"

namespace game::battle {

namespace PlaceFightEnum {

/// The game mode that a battle belongs to.
GAME_ENUM(PlaceSceneType, Main = 1, OnHook = 2, SKLX = 3, JJC = 4, OnSKLXHook = 5, TTT = 6, Oracle = 7, DxcHook = 8,
          SLZC = 9, ACTIVITY = 10, WheelWar = 11, UnionPerson = 12, UnionTeam = 13);

/// The outcome of a battle as camp 1 sees it.
GAME_ENUM(FightResult, None = 0, Victory = 1, Defeat = 2, RoundMaxOver = 3);

/// Whether a fighter is a hero or a monster.
GAME_ENUM(RoleType, Player = 1, Monster = 2);

/// The kind of a recorded attack.
GAME_ENUM(PlaceRoleFightType, Nomal = 0, Attack = 1, RoundStartAttack = 2, RoundEndAttack = 3, AgainAttack = 4,
          BackAttack = 5, AttackHelp = 6, DefenseHelp = 7, DefenseSkillHelp = 8, ComboSkill = 9, CopyAttack = 10,
          Passive = 11);

/// How the result of an impact is shown.
GAME_ENUM(PlaceRoleHurtType, Nomal = 0, Crit = 1, Block = 2, Dodge = 3, Immune = 4, Absorb = 5, Less = 6, Immune1 = 7);

/// The kind of a damage. Each value is the ProType of the matching defence.
GAME_ENUM(PlaceRoleDamageType, None = 0, Physics_D = 3, Magic_D = 4);

/// Whether a damage hits one target or an area.
GAME_ENUM(PlaceRoleDamageRangeType, Single = 1, AOE = 2);

/// The element of a damage. Each value is the ProType of the matching resistance.
GAME_ENUM(PlaceRoleResType, None = 0, Fire_D = 15, Ice_D = 16, Soil_D = 17, Thunder_D = 18, Water_D = 42, Wind_D = 43,
          Dark_D = 44);

/// What is counted for each fighter.
GAME_ENUM(Stats, Damage = 0, BeDamage = 1, OneSkillDamage = 2, Ult = 3, Combo = 4, HelpAttack = 5, HelpSkil = 6,
          AddHp = 7, Dead = 8, AgainMove = 9, BackAttack = 10, BackHurt = 11, ResistBuff = 12, DispelBuff = 13,
          Control = 14);

} // namespace PlaceFightEnum

using PlaceFightEnum::FightResult;
using PlaceFightEnum::PlaceRoleDamageRangeType;
using PlaceFightEnum::PlaceRoleDamageType;
using PlaceFightEnum::PlaceRoleFightType;
using PlaceFightEnum::PlaceRoleHurtType;
using PlaceFightEnum::PlaceRoleResType;
using PlaceFightEnum::PlaceSceneType;
using PlaceFightEnum::RoleType;
using PlaceFightEnum::Stats;

} // namespace game::battle
