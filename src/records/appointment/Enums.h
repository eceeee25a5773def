#pragma once

#include "base/Enum.h"

namespace game::appointment {

namespace AppointMissionEnum {

/// How far a mission has come.
GAME_ENUM(State, NoStarted = 0, ON = 1, Finished = 2, FinishedAndFetched = 3);

/// The server's verdict on a request.
GAME_ENUM(MissionVerifyError, DayResetTimesHasLimitError = 0, MaxCountError = 1, ResetMissionError = 2,
          MissionNotExist = 3, TimeTooShortError = 4, HeroBattleNotEnoughError = 5, HeroNumNotEnoughError = 6,
          HeroSpecialHeroError = 7, MissionFetchedError = 8, Succeed = 9, GiveUpSuc = 10);

} // namespace AppointMissionEnum

} // namespace game::appointment
