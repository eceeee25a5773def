#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/Enums.h"
#include "records/oracle/Enums.h"

namespace game::oracle {

/// A place on the board.
class GridPosData : public Object {
public:
    static void Describe(Class<GridPosData>& c);

    static Ref<GridPosData> Make(int layer, int pos);

    int layer = 0;
    int pos = 0; // the tile on that layer, 1 to 9, row by row
};

/// What stands on a tile.
class GridBaseData : public Object {
public:
    static void Describe(Class<GridBaseData>& c);
};

/// A treasure box.
class BoxGridData : public GridBaseData {
public:
    static void Describe(Class<BoxGridData>& c);

    int boxId = 0;
};

/// An item to pick up.
class ItemGridData : public GridBaseData {
public:
    static void Describe(Class<ItemGridData>& c);

    int itemid = 0;
};

/// A mystical person, and the player's dealings with that person.
class MysticalData : public GridBaseData {
public:
    static void Describe(Class<MysticalData>& c);

    OracleEnum::MysticalPersonType type = OracleEnum::MysticalPersonType::None;
    int divCount = 0;
    int transactionCount = 0;
    int stageID = 0;
    battle::FightResult battleResult = battle::FightResult::None;
    List<int> shopRandomList;
    List<int> alreadyBuyItemList;
};

/// A monster.
class MonsterData : public GridBaseData {
public:
    static void Describe(Class<MonsterData>& c);

    int stageID = 0;
    int showMonsterID = 0;
    battle::FightResult battleResult = battle::FightResult::None;
    int lightningCount = 0; // the strikes that have lowered its HP
};

/// A door to another place.
class TransferDoorData : public GridBaseData {
public:
    static void Describe(Class<TransferDoorData>& c);

    Ref<GridPosData> gridPos;
};

/// A tile.
class OracleMapGrid : public Object {
public:
    static void Describe(Class<OracleMapGrid>& c);

    /// A star monster or the boss.
    bool HasStar() const;
    /// Revealed and empty, or resolved and no door.
    bool IsEmptyGrid() const;

    // The payload as the kind that the caller expects; null, after an error line, when it is missing or another.
    Ref<BoxGridData> BoxData() const;
    Ref<ItemGridData> ItemData() const;
    Ref<oracle::MysticalData> MysticalData() const;
    Ref<oracle::MonsterData> MonsterData() const;
    Ref<oracle::TransferDoorData> TransferDoorData() const;

    int pos = 0;
    OracleEnum::eOracleGridState state = OracleEnum::eOracleGridState::Hidden;
    OracleEnum::eOracleGridType type = OracleEnum::eOracleGridType::None;
    Ref<GridBaseData> gridData;
};

} // namespace game::oracle
