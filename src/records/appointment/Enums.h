#pragma once

#include "base/Enum.h"

namespace game::appointment {

namespace AppointMissionEnum {

/// How far a mission has come.
GAME_ENUM(State, NoStarted = 0, ON = 1, Finished = 2, FinishedAndFetched = 3);

/// The grade of a mission.
GAME_ENUM(Type, Normal = 1, Elite = 2, Epic = 3, Rare = 4);

// The values of a request's attribute columns, compared with a hero's gender, job and origin.
GAME_ENUM(Sex, Male = 1, Female = 2, Unknow = 3);
GAME_ENUM(Power, Defense = 1, ADC = 2, AP = 3, Support = 4, DefenseSupport = 5, Tactical = 6);
GAME_ENUM(From, Greece = 1, Nordic = 2, China = 3, Jpan = 4, Egypt = 5, Babylon = 6, Arab = 7, Rome = 8);

/// The server's verdict on a request.
GAME_ENUM(MissionVerifyError, DayResetTimesHasLimitError = 0, MaxCountError = 1, ResetMissionError = 2,
          MissionNotExist = 3, TimeTooShortError = 4, HeroBattleNotEnoughError = 5, HeroNumNotEnoughError = 6,
          HeroSpecialHeroError = 7, MissionFetchedError = 8, Succeed = 9, GiveUpSuc = 10);

} // namespace AppointMissionEnum

} // namespace game::appointment
