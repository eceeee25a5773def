#pragma once

#include "base/Enum.h"

namespace game::battle {

/// The kind of an impact. Those from 100 on stay on their target as a status.
GAME_ENUM(ImpactType, Impact_Type_Damage = 1, Impact_Type_Recover = 2, Impact_Type_RemoveBuff = 8,
          Impact_Type_Relive = 9, Impact_Type_ScaleDamage = 10, Impact_Type_CameraQuiver = 11, Impact_Type_Summon = 12,
          Impact_Type_Move = 13, Impact_Type_Blur = 14, Impact_Type_Polar = 15, Impact_Type_Feature = 16,
          Impact_Type_ChangeMP = 17, Impact_Type_ChangeTargetDamage = 18, Impact_Type_Die = 19,
          Impact_Type_Defense = 20, Impact_Type_OnlyStatusID = 21, Impact_Type_GiveMp = 22,
          Impact_Type_ChangeBuffGroupRound = 23, Impact_Type_NextUseSkill = 24, Impact_Type_BackDamage = 25,
          Impact_Type_ChangeAction = 26, Impact_Type_Property = 100, Impact_Type_State = 101, Impact_Type_Shield = 102,
          Impact_Type_Scale = 103, Impact_Type_DamageShare = 104, Impact_Type_Alpha = 105, Impact_Type_Immune = 106,
          Impact_Type_ChangeSkill = 107, Impact_Type_ChangeModel = 108, Impact_Type_ChangeHero = 109,
          Impact_Type_ChangeForm = 110, Impact_Type_CopyRole = 111, Impact_Type_ResistBuffGroup = 112,
          Impact_Type_FightBack = 113, Impact_Type_AbsorbHMP = 114, Impact_Type_ElementsBeHurt = 115,
          Impact_Type_BackHurt = 116, Impact_Type_SkillCD = 117, Impact_Type_BuffDamageChange = 118,
          Impact_Type_BuffInfect = 119, Impact_Type_SkillDamage = 120, Impact_Type_AmendProperty = 121,
          Impact_Type_AmendTargetDamage = 122, Impact_Type_Null = 123, Impact_Type_AmendSelfDamage = 124,
          Impact_Type_IgnoreShield = 125, Impact_Type_ImpactImmuneSelfDamage = 126, Impact_Type_ProBindPro = 127,
          Impact_Type_ChangeResultData = 128, Impact_Type_TriggerToMe = 129, Impact_Type_ChangeAddBuffGroupRound = 130,
          Impact_Type_SkillCure = 131);

/// The upper bits of a fighter's status word.
GAME_ENUM(StateType, BeLessCure = 0x1000, LessCure = 0x2000, Stone = 0x4000, Soul = 0x8000, LockHP = 0x10000,
          NoMove = 0x20000, UseNomal = 0x40000, NoDie = 0x80000, LockMP = 0x100000, Immune = 0x200000, Stun = 0x400000,
          Sleep = 0x800000, Frozen = 0x1000000, Silence = 0x2000000, Down = 0x4000000, Bati = 0x8000000,
          Chaos = 0x10000000, Defect = 0x20000000);

/// Whether a change of damage holds for a camp or for one fighter.
GAME_ENUM(ImpactDamageType, Camp = 1, Player = 2);

/// The results that ImpactChangeResultType can change.
GAME_ENUM(ChangeResultType, BackDamageNum = 1, ShieldNum = 2, TrueDamageNum = 3, OneSkillDamageNum = 4,
          AOEDamageNum = 5, DamageChangeTrueDamage = 6);

} // namespace game::battle
