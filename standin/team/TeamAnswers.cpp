/*
 * Keeps the player's teams and the team that each game mode fights with. The constructor fills
 * both from the heroes that `HeroAnswers` holds and registers the handlers that change them; a
 * selection pushes them whole. A handler checks its whole request before it writes, so a refused
 * one returns false and leaves the state as it was.
 */
#include "standin/team/TeamAnswers.h"

#include "records/team/Remote.h"
#include "standin/hero/HeroAnswers.h"

namespace game::standin {

using namespace team;

namespace {

constexpr int Slots = 9;
constexpr int Teams = 5;

/// Template and slot. Team 0 has one fetter pair (1001 in front of 1006).
struct Placed {
    int team, heroID, slot;
};

constexpr Placed StartingTeams[] = {
    {0, 1001, 0}, {0, 1006, 3}, {0, 1002, 1}, {0, 1007, 7}, {1, 1005, 0}, {1, 1009, 4},
};

} // namespace

TeamAnswers::TeamAnswers(GameServer& server) : Answers(server) {
    const Ref<HeroAnswers> heroes = server.Get<HeroAnswers>();
    // Ids are given in list order, so a team's id is also its index in `teams`, which the placing
    // below relies on. Every slot starts as the empty Guid, which stands for nobody.
    for (int id = 0; id < Teams; ++id) {
        const auto record = New<DBTeam>();
        record->TeamID = id;
        for (int slot = 0; slot < Slots; ++slot)
            record->TeamHero.Add(Guid{});
        teams.Add(record);
    }
    // A template that the player has no hero of leaves its slot empty. Teams 2 to 4 are given
    // nobody, so no mode can be switched to them until `UpdateHeros` fills them.
    for (const Placed& placed : StartingTeams)
        if (const Ref<hero::DBHeroData> hero = heroes->Find(placed.heroID))
            teams[placed.team]->TeamHero[placed.slot] = hero->dbhero->guid;
    teamMap.Set(static_cast<int>(TeamMapType::MainLine), 0);
    teamMap.Set(static_cast<int>(TeamMapType::ArenaMain), 0);
    for (int type = static_cast<int>(TeamMapType::ArenaDefense); type <= static_cast<int>(TeamMapType::NewOracle);
         ++type)
        teamMap.Set(type, 1);
    // The trial field is fought with the first team, which can win its first stages.
    teamMap.Set(static_cast<int>(TeamMapType::ShiLianZhanChang), 0);

    gate.On(ITeamServer::UpdateHeros, [this](int teamID, const List<Guid>& heros) {
        const Ref<DBTeam> record = Find(teamID);
        if (refuseUpdateHeros || !record || !Allows(heros))
            return false;
        // The list replaces the team whole, slot by slot. As `Allows` wants at least one hero, an
        // update cannot empty a team that a mode uses.
        record->TeamHero = heros;
        return true;
    });
    gate.On(ITeamServer::ChangeTeamMapRelation, [this](int type, int teamID) {
        const Ref<DBTeam> record = Find(teamID);
        // A mode is never left with a team that has nobody to fight.
        if (refuseChangeTeamMapRelation || !record || !HasHero(*record))
            return false;
        teamMap.Set(type, teamID);
        return true;
    });
    gate.On(ITeamServer::ChangeName, [this](int teamID, const std::string& name) {
        const Ref<DBTeam> record = Find(teamID);
        if (refuseChangeName || !record)
            return false;
        record->TeamName = name;
        return true;
    });
}

void TeamAnswers::PushOnSelection() {
    gate.Push(ITeamClient::SetAllTeamData, teams, teamMap);
}

bool TeamAnswers::Allows(const List<Guid>& heros) const {
    if (heros.Count() != Slots)
        return false;
    const Ref<HeroAnswers> owned = server.Get<HeroAnswers>();
    int count = 0;
    for (int slot = 0; slot < Slots; ++slot) {
        const Guid guid = heros[slot];
        if (guid == Guid{})
            continue;
        // `IndexOf` gives the first place of a guid, so a hero put in slots 2 and 5 is refused at
        // slot 5, where it gives 2. Empty slots may repeat, and are skipped before this.
        if (!owned->heroes->allHeroData.Find(guid) || heros.IndexOf(guid) != slot)
            return false;
        ++count;
    }
    return count > 0;
}

bool TeamAnswers::HasHero(const DBTeam& record) {
    return record.TeamHero.Exists([](const Guid& guid) { return guid != Guid{}; });
}

Ref<DBTeam> TeamAnswers::Find(int teamID) const {
    for (const Ref<DBTeam>& record : teams)
        if (record->TeamID == teamID)
            return record;
    return nullptr;
}

} // namespace game::standin
