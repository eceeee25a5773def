#pragma once

// The layout of one layer: how many tiles of each kind it holds, its stages, its box drops, its layer effect, and the
// weights with which the shared rules draw its boxes, skill items, persons, goods and weapons. The server lays the
// boards out, so the client reads only the star count, the boss stage and the effect; the pickers serve the rules.

#include "base/List.h"
#include "modes/oracle/rules/Kinds.h"
#include "tables/SingletonTable.h"

#include <optional>
#include <string>

namespace game::oracle {

struct Oracle_formwork_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int StarCount() const { return star_monster + 1; }
    int ConfigGridCount() const { return mysterious_man + 2 * star_monster + special_item + box; }

    /// The entry of a layer counted from 1; -1, logged, outside the list.
    int GetArrValueByLayer(const List<int>* arr, int layer) const;
    /// 0 small, 1 middle, 2 big; another index, logged, gives the small.
    const List<int>& GetBoxRewardByIndex(int index) const;

    /// A box id, or -1.
    int GetRandomBoxType() const;
    /// A skill item id, or -1.
    int GetRandomItemType() const;
    /// `count` different skill items for the shop; none when the item weights do not match the table.
    std::optional<List<int>> GetRandomItem(int count) const;
    /// Up to `count` different weapons, none of `excludeList`.
    List<int> GetRandomWeapon(int count, const List<int>* excludeList) const;
    List<int> GetWeaponSubWeightList(const List<int>& allIndex) const;
    OracleEnum::MysticalPersonType GetRandomMysteriousType() const;
    /// The type of the `index`-th person that the layer always holds, or None.
    OracleEnum::MysticalPersonType GetFixedMysteriousType(int index) const;

    // For a validation pass.
    static void CheckIntArr(AssertContont& check, const List<int>* arr, const std::string& msg);
    static void CheckPos(AssertContont& check, const List<int>& arr, const std::string& msg);

    int id = 0;
    int monster = 0;
    int star_monster = 0;
    int mysterious_man = 0;
    std::string _mysterious_man_weight;
    int special_item = 0;
    std::string _special_item_weight;
    int box = 0;
    std::string _box_weight;
    int specialEffectId = 0; // below 1: none
    std::string stage;
    std::string star_Stage;
    int boss = 0; // the boss's stage
    std::string treasures_stage;
    std::string box_drop_bigStr;
    std::string box_drop_midStr;
    std::string box_drop_smallStr;
    std::string _mysterious_man_must;
    std::string _sellweapon_weight;
    std::string _sellitem_weight;

    List<int> mysterious_man_weight;
    List<int> special_item_weight;
    List<int> box_weight;
    List<int> stageArr;
    List<int> star_StageArr;
    List<int> treasuresArr;
    List<int> box_drop_big;
    List<int> box_drop_mid;
    List<int> box_drop_small;
    std::optional<List<int>> mysterious_man_must; // none for "-1"
    List<int> sellweapon_weight;
    List<int> sellitem_weight;
    int mysterious_man_weightSum = 0;
    int special_item_weightSum = 0;
    int box_weightSum = 0;
    int sellweapon_weightSum = 0;
    int sellitem_weightSum = 0;
    List<List<int>> boxRewardArr; // small, middle, big
};

struct Oracle_formwork_Table : SingletonTable<Oracle_formwork_Table, Oracle_formwork_item> {};

} // namespace game::oracle
