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

class BaseSceneLogic;

/// One layer of the board.
class BaseScene : public Object {
public:
    static void Describe(Class<BaseScene>& c);

    Dict<int, Ref<OracleMapGrid>> allGridDic; // by position
    int oracle_itemid = 0;
    int oracle_formworkId = 0;
    int layer = 0;
    List<OracleEnum::eOracleGridType> allGridItemPool;
    /// The client's queries of this layer; not on the wire. It holds the layer weakly.
    Ref<BaseSceneLogic> logicScene;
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

    /// Offers these weapons; the list is kept, not copied.
    void GoddessStart(const List<int>& weaponList, bool free);
    /// Ends the offer. Whether it was free is kept.
    void ClearGoddessWeapon();
    void AddWeapon(Guid heroid, int weaponId);
    /// Removes one of that weapon, and the hero's entry with the last one.
    bool RemoveWeapon(Guid heroid, int weaponId);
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

    /// Only an HP share of exactly 0 is dead.
    bool HeroIsDead(Guid hero) const;
    /// 0 when the hero or the share is missing.
    double GetHeroHp(Guid hero) const;
    double GetHeroMp(Guid hero) const;
    bool TryGetSceneByLayer(int layer, Ref<BaseScene>& scene) const;
    bool TryGetOracleMapGrid(int layer, int pos, Ref<OracleMapGrid>& grid) const;
    int GetItemCount(int itemid) const;
    /// Takes `minCount` of the item; the new count, never below 0. An item that falls below 1 is removed.
    int MinusItem(int id, int minCount);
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

    /// Adds the chapter, or raises its stars; they never go down.
    void SetStageStar(int passStage, int star);
};

} // namespace game::oracle
