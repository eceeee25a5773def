/*
 * Sets up team-against-team fights and reads results back from the record they leave. AddModeTeam
 * stores a team for a mode, ShownTeam turns displayed heroes into fighters, and FightTeams hands
 * both sides to BattleAnswers to compute. The remaining functions work on the finished record
 * alone and keep no state.
 */
#include "standin/battle/TeamFights.h"

#include "records/battle/record/PlaceFightData.h"
#include "records/hero/AllHeroDatasInfo.h"
#include "records/hero/DBHero.h"
#include "records/team/DBTeam.h"
#include "standin/server/GameServer.h"
#include "standin/team/TeamAnswers.h"

namespace game::standin {
namespace {

constexpr int Places = 9;

} // namespace

void AddModeTeam(GameServer& server, int teamID, team::TeamMapType mode) {
    const Ref<TeamAnswers> teams = server.Get<TeamAnswers>();
    if (!teams)
        return;
    const auto record = New<team::DBTeam>();
    record->TeamID = teamID;
    // Without a main line team the new team starts with no heroes, and the padding below makes it
    // nine empty places.
    if (const Ref<team::DBTeam> main = teams->Find(teams->teamMap.Get(static_cast<int>(team::TeamMapType::MainLine))))
        record->TeamHero = main->TeamHero;
    while (record->TeamHero.Count() < Places)
        record->TeamHero.Add(Guid{});
    teams->teams.Add(record);
    teams->teamMap.Set(static_cast<int>(mode), teamID);
}

List<FighterSetup> ShownTeam(const BattleAnswers& battles, const List<Ref<hero::HeroBattleDataExt>>& heroes) {
    List<FighterSetup> fighters;
    // The index gives the slot, so a null at index 2 leaves slot 3 free and the hero at index 3
    // still stands in slot 4. Entries past the ninth are ignored.
    for (int place = 0; place < std::min(heroes.Count(), Places); ++place) {
        const Ref<hero::HeroBattleDataExt>& shown = heroes[place];
        if (!shown || !shown->dbHero)
            continue;
        const auto hero = New<hero::DBHeroData>();
        hero->dbhero = shown->dbHero;
        fighters.Add(battles.Fighter(*hero, place + 1));
    }
    return fighters;
}

Ref<battle::PlaceFightData> FightTeams(BattleAnswers& battles, const PlayerTeam& team, List<FighterSetup> opponents,
                                       battle::PlaceSceneType sceneType, int stageID) {
    FightSetup setup;
    setup.stageID = stageID;
    setup.sceneType = sceneType;
    setup.team = team.fighters;
    setup.opponents = std::move(opponents);
    return battles.Fight(setup);
}

bool Won(const battle::PlaceFightData& record) {
    return record.winCamp == battle::FightResult::Victory;
}

int RoundsOf(const battle::PlaceFightData& record) {
    int last = 0;
    for (const auto& [halfRound, attacks] : record.fightDatas)
        last = std::max(last, halfRound);
    // Two half-rounds make a round, rounded up: a last half-round of 5 gives 3, 6 also gives 3,
    // and a record without attacks gives 0.
    return (last + 1) / 2;
}

double EndShare(const battle::PlaceFightData& record, int camp, int slot) {
    const Ref<battle::PlaceRoleData> role = record.GetPlaceRoleData(slot, camp);
    // Returning here also keeps the division below from having a zero divisor.
    if (!role || role->endMaxHp <= 0)
        return 1;
    return std::clamp(role->endNowHp / role->endMaxHp, 0.0, 1.0);
}

int Standing(const battle::PlaceFightData& record, int camp) {
    int standing = 0;
    const auto count = [&](const List<Ref<battle::PlaceRoleData>>& roles) {
        for (const Ref<battle::PlaceRoleData>& role : roles)
            standing += role && role->camp == camp && role->endNowHp > 0 ? 1 : 0;
    };
    // Monsters are listed by wave, apart from the roles, so both places are counted; the camp test
    // in the lambda keeps the other side out.
    count(record.roles);
    for (const Ref<battle::FightMonsterData>& wave : record.monsters)
        count(wave->monsters);
    return standing;
}

} // namespace game::standin
