#pragma once

// A battle as a script: the stage, the heroes, the monster waves and, for every half-round, the attacks (kind,
// attacker, skill, main target). The rules compute everything else in server mode, as the server would, and give
// the record that the client replays. samples/ holds the scripts of the stand-in's records.
//
//     {"stage": 3, "heroes": [{"slot": 1, "card": 1001, "pros": {"HP_Max": 1400, "Attack": 140}}],
//      "waves": [{"monsters": [{"slot": 1, "card": 2001}]}],
//      "rounds": [[{"attacker": 1, "skill": 1, "target": 1}], [{"attacker": 1, "skill": 1, "target": 1}]]}
//
// Half-round 2n is camp 1's, 2n + 1 camp 2's, except that after a wave is cleared in camp 1's half-round the next
// one is camp 1's again, one id further on.

#include "base/Bytes.h"
#include "base/Class.h"
#include "base/Dict.h"
#include "base/Ref.h"
#include "records/battle/Enums.h"
#include "records/battle/ProType.h"

#include <string>

namespace game::tool {

struct ScriptFighter : Object {
    static void Describe(Class<ScriptFighter>& c);

    int slot = 0;
    int card = 0;
    int level = 1;
    int rarity = 0;
    Dict<battle::ProType, double> pros; // for heroes; monsters take the stage's
};

struct ScriptWave : Object {
    static void Describe(Class<ScriptWave>& c);

    int startType = 1;
    List<Ref<ScriptFighter>> monsters;
};

struct ScriptAttack : Object {
    static void Describe(Class<ScriptAttack>& c);

    battle::PlaceRoleFightType kind = battle::PlaceRoleFightType::Attack;
    int attacker = 0; // slot in the camp whose half-round it is
    int skill = 0;
    int target = 0;  // slot of the main target in the other camp
    int connect = 0; // for a combo, the front slot whose attack it joins
};

struct BattleScript : Object {
    static void Describe(Class<BattleScript>& c);

    int stage = 0;
    battle::PlaceSceneType sceneType = battle::PlaceSceneType::Main;
    List<Ref<ScriptFighter>> heroes;
    List<Ref<ScriptFighter>> enemyHeroes;
    List<Ref<ScriptWave>> waves;
    List<List<Ref<ScriptAttack>>> rounds;
};

/// The record files for the ".json" scripts of `scripts`, by their names under the stand-in's records folder, computed
/// over the tables and skills of `content`. The same scripts always give the same bytes. Throws, naming the script,
/// for a fault in one.
Dict<std::string, Bytes> ComputeBattles(const std::string& scripts, const std::string& content);

} // namespace game::tool
