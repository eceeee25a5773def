#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/oracle/Enums.h"
#include "records/oracle/GridData.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::hero {
class HeroPercentPros;
}

namespace game::oracle {

/// One layer of the board.
class BaseScene : public Object {
public:
    static void Describe(Class<BaseScene>& c);

    Dict<int, Ref<OracleMapGrid>> allGridDic; // by position
    int oracle_itemid = 0;
    int oracle_formworkId = 0;
    int layer = 0;
    List<OracleEnum::eOracleGridType> allGridItemPool;
};

/// The weapons offered and bought during a run.
class MagicalWeaponData : public Object {
public:
    static void Describe(Class<MagicalWeaponData>& c);

    Dict<Guid, List<int>> magicalWeaponDic;
    bool canUse = false;
    List<int> goddessRandomWeaponList;
    bool isFree = false;
    List<int> alreadyBuyWeaponList;
};

/// A run over the board.
class FightDataTemp : public Object {
public:
    static void Describe(Class<FightDataTemp>& c);

    int currentStage = 0;
    int star = 0;
    Ref<hero::HeroPercentPros> heroProsPercent;
    Dict<int, int> getItemDic;          // item id to count
    Dict<int, Ref<BaseScene>> allScene; // by layer
    Ref<MagicalWeaponData> magicalWeapon = New<MagicalWeaponData>();
    Ref<GridPosData> curPos;
    int maxLayer = 0;
};

/// A stage that was cleared.
class OracleStage : public Object {
public:
    static void Describe(Class<OracleStage>& c);

    int id = 0;
    int star = 0;
    List<int> getRewardList; // the star rewards that were fetched
};

/// The saved run and the cleared stages.
class OraclePublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<OraclePublicDatas>& c);

    Ref<FightDataTemp> serverFightData;
    Dict<int, Ref<OracleStage>> throughStages;
};

} // namespace game::oracle
