#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/ProType.h"
#include "records/common/ObjectNetGuid.h"

namespace game::battle {

/// A hero as the input of a battle.
class BattleHeroData : public Object {
public:
    static void Describe(Class<BattleHeroData>& c);

    Guid guid;
    int cardId = 0;
    int level = 0;
    Dict<ProType, double> pros;
    Dict<int, int> passiveSkills; // skill id to level
    int rarity = 0;
};

/// The request for a test battle.
class BattleRaidData : public Object {
public:
    static void Describe(Class<BattleRaidData>& c);

    List<Ref<BattleHeroData>> heros;
    List<Ref<BattleHeroData>> enemyHeros;
    int stageID = 0;
    int stageLv = -1;
    ObjectNetGuid uuid;
};

/// A skill that changed.
class BattleSkillChangeData : public Object {
public:
    static void Describe(Class<BattleSkillChangeData>& c);

    int skillID = 0;
};

/// The bonuses, in percent, that a stage gives its monsters.
class BattleMonsterProChangeData : public Object {
public:
    static void Describe(Class<BattleMonsterProChangeData>& c);

    Dict<ProType, double> normalMonsterScalePros;
    Dict<ProType, double> bossMonsterScalePros;
};

} // namespace game::battle
