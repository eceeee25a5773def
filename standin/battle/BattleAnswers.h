#pragma once

// The battles. Every mode that fights asks here for its fight, which is computed at that moment from the team that
// the request names and the opponents that the mode's tables and state name (ServerFight.h):
//
//     const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
//     const PlayerTeam team = battles->Team(team::TeamMapType::MainLine);
//     if (team.refusal != TeamRefusal::None || !battles->HasStage(stageID))
//         return refused;                                    // the mode's own refusal
//     const StageFight fight = battles->FightStage(team, stageID, battle::PlaceSceneType::Main);
//     answer->fightData = fight.record;                      // won or lost, the fight's
//     answer->dropData = fight.drops;                        // booked already; empty after a defeat
//
// A mode against heroes fills a FightSetup itself (Team, and the opponents as FighterSetup) and calls Fight. Every
// fight takes the next seed, so a test that sets `nextSeed` twice gets the same record twice. The first seed is drawn
// anew at each launch, so that the first fight after a start does not always roll the same; the tests' fixture and
// the scripted plays fix it.
//
// The records computed ahead from the scripts in tools/battles/ (`doziv-tool battles tools/battles/samples`) are read
// from standin/battle/records/ for the tests that replay one exact record, and for a test raid that names no hero.

#include "base/Guid.h"
#include "records/battle/record/BattleSetup.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/reward/RewardSet.h"
#include "records/team/Enums.h"
#include "standin/battle/FightRules.h"
#include "standin/battle/ServerFight.h"
#include "standin/server/Answers.h"

namespace game::hero {
class DBHeroData;
class HeroBattleDataExt;
struct HeroPros;
} // namespace game::hero

namespace game::standin {

/// Why a team cannot fight. An empty place is normal; a team with nobody in it is not, nor one that holds a hero twice.
enum class TeamRefusal { None, NoHero, NotOwned, Twice };

struct PlayerTeam {
    TeamRefusal refusal = TeamRefusal::None;
    List<FighterSetup> fighters;
};

struct StageFight {
    Ref<battle::PlaceFightData> record;
    bool won = false;
    /// What the victory gave, already booked and pushed; empty after a defeat.
    Ref<RewardSet> drops = New<RewardSet>();
};

class BattleAnswers final : public Answers {
public:
    static constexpr int StartingSkips = 20;
    /// The seed that the tests' fixture and the scripted plays start from.
    static constexpr int FirstSeed = 20241;
    /// A seed that differs from one launch to the next.
    static int LaunchSeed();

    explicit BattleAnswers(GameServer& server);

    /// Makes the client's tables and rules ready, where no client runs in this process; other answers that check with
    /// the shared rules ask for them first.
    void ReadyRules() const { rules.Ready(); }
    /// Whether the rules are ready: once the client in this process has loaded its tables, or ReadyRules has run. An
    /// answer that values heroes before the client has started waits for it.
    bool RulesReady() const { return FightRules::HeroesLoaded(); }
    /// The places of a stored team, the first place being slot 1. A place with an empty GUID stays empty.
    PlayerTeam Team(const List<Guid>& places) const;
    /// The stored team that a mode plays with; NoHero when the mode has none.
    PlayerTeam Team(team::TeamMapType mode) const;
    /// A hero of the player as it fights in a slot: with its Attributes, and its Skills as passive skills.
    FighterSetup Fighter(const hero::DBHeroData& hero, int slot) const;
    /// A hero of the player's attributes, summed as the client's hero model sums them, from what the stand-in keeps:
    /// its card at its level, star and quality, its relation and rarity, its factor board, holy marks and core, its
    /// weapon and runes, and the keepsakes collected. The personalities add no attributes.
    hero::HeroPros Attributes(const hero::DBHeroData& hero) const;
    /// A hero of the player's skills by skill id, merged as the client's hero model merges them, from what the stand-in
    /// keeps: those that its card unlocks up to its star, those of its worn personalities, and those of the runes in
    /// its weapon.
    Dict<int, int> Skills(const hero::DBHeroData& hero) const;
    /// The fetter skills, each at level 1, that the team around it gives the hero in each place (by place; none where
    /// no hero stands), as the client's team counts them in its battle value.
    List<List<int>> FetterSkills(const List<Ref<hero::DBHeroData>>& placed) const;
    /// Another player's hero as the stand-in lists it (an opponent, a room's other seats): its attributes, or without
    /// any those of its level, star and quality, and its passive skills.
    FighterSetup Fighter(const hero::HeroBattleDataExt& hero, int slot) const;
    /// The battle value of another player's hero as it fights (see Fighter): its attributes valued with its passive
    /// skills, as the client values a hero of its own.
    int64_t Power(const hero::HeroBattleDataExt& hero) const;

    bool HasStage(int stageID) const;
    /// The stage's monster waves, group by group, each monster in the slot the stage gives it and each wave with the
    /// start that its group's row gives it; a random slot is drawn with `seed`.
    List<WaveSetup> StageWaves(int stageID, int seed) const;
    /// Raises the monsters' properties by the percentages of a mode's preview: normal ones by the first map, bosses by
    /// the second, as the preview shows them.
    void ScaleMonsters(List<WaveSetup>& waves, int stageID, const battle::BattleMonsterProChangeData& scale) const;
    /// Rolls the stage's drop sets (its dropIDs) with `seed`.
    List<Reward> RollDrops(int stageID, int seed) const;
    /// Rolls one row of the drop table with `seed`, as a stage's drop sets are rolled: by weight or each template by
    /// its own chance, as the row's type says; nothing for an id that names no row.
    List<Reward> RollDrop(int dropID, int seed) const;

    /// Computes a fight of the player's; its seed is set to the next one unless it has one. A victory counts as a
    /// battle won.
    Ref<battle::PlaceFightData> Fight(FightSetup setup);
    /// The team against the stage's waves, scaled when a scale is given, and on victory its drops, booked without a
    /// pop-up; a mode that pays rewards of its own in their place asks for none.
    StageFight FightStage(const PlayerTeam& team, int stageID, battle::PlaceSceneType sceneType,
                          const Ref<battle::BattleMonsterProChangeData>& scale = nullptr, bool withDrops = true);

    /// A fresh copy of the record of the script of that name, as it was written; null when there is none.
    Ref<battle::PlaceFightData> Record(const std::string& script) const;
    /// A fresh copy of the record written ahead for that stage, as a battle of that kind; null when there is none.
    /// Only for the modes that do not yet fight what they are asked.
    Ref<battle::PlaceFightData> Record(int stageID, battle::PlaceSceneType sceneType) const;

    /// The debug console's test fight (which the console's answers ask for a game master): the raid's heroes against
    /// its enemy heroes, else its stage's waves; with `noDie` the player's heroes cannot fall. Null for a stage that
    /// does not exist.
    Ref<battle::PlaceFightData> TestRaid(const Ref<battle::BattleRaidData>& data, bool noDie);

    /// The seed of the next fight.
    int nextSeed = LaunchSeed();

private:
    /// Computes a fight, as Fight does, without counting it.
    Ref<battle::PlaceFightData> Compute(FightSetup setup);
    /// Rolls those rows of the drop table in order, with one draw of numbers from `seed`.
    List<Reward> RollDropRows(const List<int>& dropIDs, int seed) const;

    mutable FightRules rules;                               // made ready on first use
    Dict<int, Ref<battle::PlaceFightData>> records;         // by stage
    Dict<std::string, Ref<battle::PlaceFightData>> scripts; // by the script's name
};

} // namespace game::standin
