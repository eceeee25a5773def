#pragma once

// What the modes that fight a team of heroes share (the arena, the wheel war, the rift's held seats), and what the
// modes read back from a fight they asked for:
//
//     AddModeTeam(server, TeamID, team::TeamMapType::WheelWar); // in the mode's constructor
//     const PlayerTeam team = battles->Team(team::TeamMapType::ArenaMain);
//     const List<FighterSetup> opponents = ShownTeam(*battles, defenders); // as the pre-battle window showed them
//     const Ref<battle::PlaceFightData> record = FightTeams(*battles, team, opponents, sceneType, stageID);
//     if (Won(*record)) ...

#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/Enums.h"
#include "records/team/Enums.h"
#include "standin/battle/BattleAnswers.h"

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::standin {

class GameServer;

/// Gives a mode a stored team of its own under that id, at first the main line's heroes in their places, and makes
/// it the team the mode plays with. Nothing when the stand-in has no teams.
void AddModeTeam(GameServer& server, int teamID, team::TeamMapType mode);

/// The heroes of a team as the client is shown it, place by place from slot 1 (an empty place is null), each with
/// the attributes that its level, stars and quality give it.
List<FighterSetup> ShownTeam(const BattleAnswers& battles, const List<Ref<hero::HeroBattleDataExt>>& heroes);

/// The player's team against a team of heroes, on the stage whose map the fight is drawn on.
Ref<battle::PlaceFightData> FightTeams(BattleAnswers& battles, const PlayerTeam& team, List<FighterSetup> opponents,
                                       battle::PlaceSceneType sceneType, int stageID);

bool Won(const battle::PlaceFightData& record);
/// The rounds a fight took, from its last half-round.
int RoundsOf(const battle::PlaceFightData& record);

/// What is left of the hit points of the fighter of that camp and slot when the fight ended, from 0 to 1; 1 for a
/// slot that did not fight.
double EndShare(const battle::PlaceFightData& record, int camp, int slot);

/// The fighters of a camp, heroes or monsters of any wave, still standing when the fight ended.
int Standing(const battle::PlaceFightData& record, int camp);

} // namespace game::standin
