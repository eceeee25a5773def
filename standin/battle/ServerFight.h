#pragma once

// A fight computed as the game server computes it, at the moment a mode asks: both camps are placed, and the battle
// rules run in server mode half-round by half-round, in the order in which the client's replay plays them back. Each
// front fighter of the attacking camp uses the skill that its rules choose (a monster the one its AI row chooses), the
// fighters behind it in its lane help with their normal skill, and the rules compute targets, damage, buffs and
// deaths. Front fighters with a combo skill join an ally's attack, fighters that the rules let attack again do so and
// fighters that the rules set to fight back strike the attackers at the end of the half-round, and a summon puts a new
// fighter on a free place of its camp. The record
// that comes out is the one the client replays; the same setup with the same seed gives the same bytes.
//
//     FightSetup setup;
//     setup.stageID = 1;
//     setup.seed = 7;
//     setup.team = battles->Team(teamPlaces);        // camp 1, the player's
//     setup.waves = battles->StageWaves(setup.stageID, setup.seed); // or setup.opponents for a team of heroes
//     const Ref<battle::PlaceFightData> record = ComputeFight(setup);
//     const bool won = record->winCamp == battle::FightResult::Victory;
//
// The tables and skills are those of the client when it runs in this process, else the stand-in's own (FightRules).

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/Enums.h"
#include "records/battle/ProType.h"

#include <optional>

namespace game::battle {
class PlaceFightData;
}

namespace game::standin {

/// One fighter to place.
struct FighterSetup {
    int slot = 0; // 1 to 9: three lines of three, the front line first
    int card = 0; // a row of the hero table, or of the monster table for a monster
    int level = 1;
    int rarity = 0;
    /// A hero's final attributes. A monster takes the stage's, and these only replace some of them.
    Dict<battle::ProType, double> pros;
    /// A hero's passive skills by level.
    Dict<int, int> passiveSkills;
};

/// One wave of monsters, and how it comes in once the wave before it has fallen.
struct WaveSetup {
    List<FighterSetup> monsters;
    /// Written into the wave's record as it is: 2 has the heroes advance to meet the wave, any other value brings the
    /// wave in by its entrance (a 0 travels as nothing, and the client reads the record's 1). The first wave's is not
    /// read.
    int startType = 1;
};

/// One attack in place of the rules' own choice (see FightSetup::script).
struct ScriptedAttack {
    battle::PlaceRoleFightType kind = battle::PlaceRoleFightType::Attack;
    int attacker = 0; // slot in the camp whose half-round it is
    int skill = 0;
    int target = 0;  // slot of the main target in the other camp
    int connect = 0; // for a combo, the front slot whose attack it joins
};

struct FightSetup {
    int stageID = 0;
    battle::PlaceSceneType sceneType = battle::PlaceSceneType::Main;
    /// Every chance of the fight follows from it.
    int seed = 0;
    /// Scales the monsters' properties, as the record tells the client; -1 for none.
    int raidStageLv = -1;
    /// Camp 1. A fight needs at least one.
    List<FighterSetup> team;
    /// Camp 2 as a team of heroes (arena, wheel war, rift). When there are none, the waves fight.
    List<FighterSetup> opponents;
    /// Camp 2 as waves of monsters, each entering when the one before has fallen.
    List<WaveSetup> waves;
    /// Rounds before the fight is given up (RoundMaxOver); 0 takes the stage's, or DefaultRounds.
    int maxRounds = 0;
    /// Camp 1's fighters keep at least 1 HP (a test fight that cannot be lost).
    bool noDie = false;
    /// When given, half-round n is made of exactly the attacks of line n, and the fight ends with the script (with no
    /// line, the field is set up and nobody acts): a record for a replay that needs one exact course. The rules still
    /// compute what the attacks do, fight-backs and summons included.
    std::optional<List<List<ScriptedAttack>>> script;
};

inline constexpr int DefaultRounds = 15;

/// Computes the fight; each fighter's entry in the record ends with the HP it was left with. Throws for a setup that
/// cannot be placed: no fighter in camp 1, nobody to fight, a slot outside 1 to 9, an unknown hero or monster; and for
/// a scripted attack that the field or the rules refuse.
Ref<battle::PlaceFightData> ComputeFight(const FightSetup& setup);

} // namespace game::standin
