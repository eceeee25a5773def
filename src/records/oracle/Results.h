#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/oracle/Enums.h"
#include "records/oracle/GridData.h"
#include "records/oracle/OraclePublicDatas.h"
#include "records/reward/RewardSet.h"

namespace game::battle {
class PlaceFightData;
}

namespace game::hero {
class HeroPercentPros;
}

namespace game::oracle {

/// The reply to entering the board.
class OracleFightDataResult : public Object {
public:
    static void Describe(Class<OracleFightDataResult>& c);

    OracleEnum::eOracleResult state = OracleEnum::eOracleResult::Tips;
    Ref<FightDataTemp> data;
};

/// The reply to challenging a tile.
class ChallengeResult : public Object {
public:
    static void Describe(Class<ChallengeResult>& c);

    OracleEnum::eOracleResult state = OracleEnum::eOracleResult::Tips;
    Dict<int, Ref<OracleMapGrid>> allGridDic;
    Ref<battle::PlaceFightData> placeFightData;
    Ref<hero::HeroPercentPros> heroPros;
    Dict<int, int> getItemDic;
    int statr = 0; // the stars
    Ref<BaseScene> newScene;
    List<int> challengeBossWeaponList;
};

/// The tile and the layer that a challenge changed.
class ChallengeEndChange : public Object {
public:
    static void Describe(Class<ChallengeEndChange>& c);

    Ref<OracleMapGrid> gridData;
    Ref<BaseScene> newScene;
};

/// The reply to a move.
class SetGridPosResult : public Object {
public:
    static void Describe(Class<SetGridPosResult>& c);

    Ref<hero::HeroPercentPros> heroPros;
    Dict<int, int> getItemDic;
    bool isRevive = false;
};

/// The request to use an item.
class UseItemData : public Object {
public:
    static void Describe(Class<UseItemData>& c);

    Ref<GridPosData> posData;
    int efItemId = 0;
    Guid heroId;
    int oldId = -1;
};

/// The reply to using an item.
class UseItemSkillResult : public Object {
public:
    static void Describe(Class<UseItemSkillResult>& c);

    bool isSucceed = false;
    bool isEffect = false;
    int count = 0;
    Dict<int, Ref<OracleMapGrid>> allGridDic;
    List<int> posidList;
    List<Guid> heroList;
    Ref<hero::HeroPercentPros> heroProsPercent;
    List<int> goddessRandomWeaponList;
};

/// The reply to giving a mystical person an item.
class GiveItemResult : public Object {
public:
    static void Describe(Class<GiveItemResult>& c);

    Dict<int, Ref<OracleMapGrid>> grid;
    Dict<int, int> getItemDic;
    int itemId = 0;
};

/// The reply to trading with a mystical person.
class TransactionResult : public Object {
public:
    static void Describe(Class<TransactionResult>& c);

    Dict<int, Ref<OracleMapGrid>> grid;
    Dict<int, int> getItemDic;
    int itemId = 0;
};

/// The reply to a divination.
class DivResult : public Object {
public:
    static void Describe(Class<DivResult>& c);

    Dict<int, Ref<OracleMapGrid>> getItemDic;
    OracleEnum::eOracleGridType divGridType = OracleEnum::eOracleGridType::None;
};

/// The reply to leaving under a curse.
class MysticalCurseLeaveResult : public Object {
public:
    static void Describe(Class<MysticalCurseLeaveResult>& c);

    Dict<int, Ref<OracleMapGrid>> grid;
    Ref<hero::HeroPercentPros> heroPros;
};

/// The plain rewards of a run and those added to them.
class RewardSetInfo : public Object {
public:
    static void Describe(Class<RewardSetInfo>& c);

    Ref<RewardSet> originalReward = New<RewardSet>();
    Ref<RewardSet> AdditionRewards = New<RewardSet>();
};

/// The reply to clearing a stage without a run.
class FastChallengeResult : public Object {
public:
    static void Describe(Class<FastChallengeResult>& c);

    OracleEnum::eOracleResult state = OracleEnum::eOracleResult::Tips;
    Ref<RewardSetInfo> Rewards = New<RewardSetInfo>();
};

} // namespace game::oracle
