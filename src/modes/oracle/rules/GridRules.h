#pragma once

// The rules of the board's records that read a table or the tuning values: the rows of a box and an item tile, the
// monster HP that lightning leaves, a merchant's price, whether a star reward may be fetched and a weapon bought.

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "records/oracle/Enums.h"

#include <optional>

namespace game::oracle {

class BoxGridData;
class FightDataTemp;
class ItemGridData;
class MonsterData;
class MysticalData;
class OracleStage;
struct Oracle_box_item;
struct Oracle_item_effect;
struct Oracle_star_reward_item;
struct Oracle_weapon_item;

/// Null, logged, when the row is missing.
Ref<Oracle_box_item> BoxTableItem(const BoxGridData& box);
Ref<Oracle_item_effect> ItemTableItem(const ItemGridData& item);

/// The percentage of HP that one strike of lightning takes from the monsters of a tile of this kind.
int GetReduceHpRate(OracleEnum::eOracleGridType type);
/// The monsters of the tile as its pre-battle window shows them, after the strikes it took; none when they would have
/// no HP left.
std::optional<Dict<Guid, battle::PropertySet>> GetMonsterPros(const MonsterData& monster,
                                                              OracleEnum::eOracleGridType type);

/// The price of the next trade with this person.
int64_t GetCostRmb(const MysticalData& person);

bool CanFetchStarReward(const OracleStage& stage, int oracleId, const Oracle_star_reward_item& starReward);

/// Whether the run may buy that weapon from the offer: enough money, not bought yet, and offered.
bool CanBuyWeapon(const FightDataTemp& run, const Oracle_weapon_item& item);

} // namespace game::oracle
