#pragma once

#include "base/Enum.h"

namespace game::battle {

/// The marks on a timeline at which actions start.
GAME_ENUM(ActionFrameEvent, Attack_1 = 1, Attack_2 = 2, Attack_3 = 3, Attack_4 = 4, Attack_5 = 5, Attack_6 = 6,
          Attack_7 = 7, Attack_8 = 8, Attack_9 = 9, Attack_10 = 10, Fire_1 = 11, Fire_2 = 12, Fire_3 = 13, Fire_4 = 14,
          Fire_5 = 15, Fire_6 = 16, Fire_7 = 17, Fire_8 = 18, Fire_9 = 19, Fire_10 = 20, NONE = 50);

/// The kind of an action.
GAME_ENUM(ActionType, Normal = 1, Bullet = 2, Buff = 3, Passive = 4);

/// Whom an action hits.
GAME_ENUM(ActionTargetType, EnemyTarget = 1, EnemyHorizontal = 2, Self = 3, MyFirst = 4, EnemyFirst = 5,
          MyToReserve = 6, AllReserve = 7, AllEnemy = 8, AllMy = 9, EnemyVertical = 10, Damage = 11, MyHorizontal = 12,
          EnemyAllFirstRandom = 13, MyAllFirstRandom = 14, EnemyAllFirstRandom1 = 15, MyFirstLowHpScale = 16,
          MyFirstRandomHp = 17, NowHorizontal = 18, MyFirstNotMe = 19, MyOne = 20, MyTwo = 21, MyThree = 22,
          EnemyOne = 23, EnemyTwo = 24, EnemyThree = 25, GoOnTarget = 26, EnemyFirstLowHpScale = 27, MyReserve = 28,
          MyReserveOne = 29, MyAllReserve = 30, MyAllReserveRandomOne = 31, MyAllFirstRandom1 = 32,
          NowHorizontalNotMeRandom = 33, NowHorizontalNotMe = 34);

/// The events of a fight that buffs and impacts react to.
GAME_ENUM(TriggerConditionType, BeHit = 1, BeCrit = 2, Dead = 3, MyFirstDead = 4, OneFriendDead = 5, UseSkill = 6,
          UseAttack = 7, MyKillEnemy = 8, HpAddValue = 9, HpLessValue = 10, RoundStart = 11, BePhysicDamage = 12,
          BeMagicDamage = 13, TargetContainBuffGroupID = 14, MyContainBuffGroupIDNum = 15, BeSkillFirstHit = 16,
          DeadRemove = 17, BeFirstPhysicDamage = 18, BeFirstMagicDamage = 19, WaveFightStart = 20,
          WaveBossFightStart = 21, Crit = 22, NumRound = 23, Dodge = 24, DefenseRoundEnd = 25, DeadFront = 26,
          UseHelp = 27, UseCombo = 28, SkillBeDamageScale = 29, AgainAttck = 30, AttackHelp = 31, FightVictor = 32,
          FightDefeated = 33);

} // namespace game::battle
