#pragma once

// The rules of a team's nine slots: three rows of three, the front row first, and which slots a slot's fetter marks
// depend on. Editors and rooms of other features place heroes by them.

#include "base/List.h"
#include "battle/team/api/ITeam.h"

namespace game::team::TeamRegularManager {

/// The row index; -1, after an error line, for a negative slot.
int GetTeamRowByPos(int pos);
/// All, after an error line, for a slot outside 0-8.
TeamPosition GetPositionByPos(int pos);
/// The slots whose fetter marks depend on this one, itself first.
List<int> GetRelationSkillPos(int boxID);
/// Whether a hero of that battle position may stand in the slot.
bool CanStand(int battlePostion, int pos);

} // namespace game::team::TeamRegularManager
