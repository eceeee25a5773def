#pragma once

#include "records/team/DBTeam.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The player's teams and which team each game mode plays with. Every change is granted and stored, unless a test has
/// told it to refuse.
class TeamAnswers final : public Answers {
public:
    explicit TeamAnswers(GameServer& server);
    void PushOnSelection() override;

    /// The stored team of that id, or null.
    Ref<team::DBTeam> Find(int teamID) const;

    List<Ref<team::DBTeam>> teams;
    /// Game mode to team id.
    Dict<int, int> teamMap;
    bool refuseUpdateHeros = false;
    bool refuseChangeTeamMapRelation = false;
    bool refuseChangeName = false;
};

} // namespace game::standin
