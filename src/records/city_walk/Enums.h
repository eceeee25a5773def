#pragma once

#include "base/Enum.h"

namespace game::city_walk {

/// What the player can do with a hero met in the city.
GAME_ENUM(eCityEvent, None = 0, Gossip = 1, Heart_to_heart_talk = 2, Listen_for = 3, Delicious_food = 4,
          Appointment = 5, SendGift = 6, FingerPlay = 7);

/// The table that holds a hero's event.
GAME_ENUM(ActionTableType, Social = 1, Evaluate = 2);

/// A hand in the finger game.
GAME_ENUM(FingerPlayPose, Rock = 1, scissors = 2, Paper = 3);

/// A help that the player may use in the finger game.
GAME_ENUM(FingerPlayTools, None = 1, LockOneFinger = 2);

/// The outcome of one play of the finger game.
GAME_ENUM(PlayResult, Win = 1, Tied = 2, Lose = 3, Over = 4);

} // namespace game::city_walk
