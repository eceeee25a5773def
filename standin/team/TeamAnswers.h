#pragma once

#include "records/team/DBTeam.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The player's teams and which team each game mode plays with. A change is stored unless the team rules refuse it (or
/// a test has told it to refuse): a team holds at least one owned hero, each at most once; a mode plays only with a
/// team that holds a hero. Where a hero may stand and how many may fight are the client's checks, from its tables.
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

private:
    /// Whether a team of these nine places may be stored.
    bool Allows(const List<Guid>& heros) const;
    static bool HasHero(const team::DBTeam& record);
};

} // namespace game::standin
