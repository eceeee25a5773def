#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/Enums.h"
#include "records/battle/record/FightStatsData.h"
#include "records/battle/record/PlaceFightRoundData.h"
#include "records/battle/record/PlaceRoleData.h"

namespace game::battle {

/// What happened to the field during one half-round.
class PlaceRoundData : public Object {
public:
    static void Describe(Class<PlaceRoundData>& c);

    List<int> removeRoles; // the keys of the fighters that left
};

/// One wave of monsters.
class FightMonsterData : public Object {
public:
    static void Describe(Class<FightMonsterData>& c);

    List<Ref<PlaceRoleData>> monsters;
    int startType = 1; // 2: the fighters on the field advance to meet a later wave
};

/// A whole battle as the server computed it, which the client replays. Half-rounds are numbered from 0.
class PlaceFightData : public Object {
public:
    static void Describe(Class<PlaceFightData>& c);

    /// The hero that starts in that slot, or null.
    Ref<PlaceRoleData> GetPlaceRoleData(int id, int camp) const;
    double GetCampAllDamage(int camp) const;

    List<Ref<PlaceRoleData>> roles;                       // the heroes of both camps at the start
    Dict<int, List<Ref<PlaceFightRoundData>>> fightDatas; // the attacks of each half-round
    FightResult winCamp = FightResult::None;
    Dict<int, List<Ref<PlaceRoleRoundData>>> roleDatas; // the fighters at the end of each half-round
    Dict<int, Ref<PlaceRoundData>> roundDatas;
    Dict<int, bool> loadRoleModelIDs;
    List<Ref<FightMonsterData>> monsters;
    PlaceSceneType sceneType = {};
    int stageID = 0;
    int raidStageLv = -1;                           // scales the monsters' properties; -1: none
    Dict<int, Ref<FightStatsData>> fightStatsDatas; // by camp
};

} // namespace game::battle
