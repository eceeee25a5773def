#pragma once

// A drop draws from templates, a template yields goods, and a special row stands for random items of one kind.
//
// The listings give everything that a row can yield, for previews. The rolls are the rules by which the server draws.

#include "records/reward/Reward.h"
#include "tables/SingletonTable.h"
#include "tables/rows/rewards/droptemple_ITEM.h"

#include <functional>
#include <optional>

namespace game::drop {

struct drop_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    /// The roll and the listing, as ids of templates.
    List<int> GetDropTemples() const;
    List<int> GetDropAllTemples() const;

    int id = 0;
    int type = 0; // droptemple_ITEM::WeightedPick, or each template has a chance of its own
    int chanceall = 0;
    std::string dropStr; // "template|weight#template|weight"

    // Derived by Init, entry by entry.
    List<int> templetIDs;
    List<int> chanceIDs;
    List<DropRuleData<int>> ruleDatas;
    int allRate = 0;
};

struct DropTable : SingletonTable<DropTable, drop_ITEM> {};

class DropTemplateTable final : public SingletonTable<DropTemplateTable, droptemple_ITEM> {
    void CheckImp(AssertContont& check) override;
};

struct dropsepcial_ITEM;

/// What the rolls ask of the rows around them: a special row by id, the reward of a table's type, id and count, and a
/// random template of an item kind, quality and level (none where there is no such template). The client's tables
/// serve by default; a server that reads its own rows gives its own.
struct DropSources {
    std::function<Ref<dropsepcial_ITEM>(int id)> special;
    std::function<Reward(int type, int id, int count)> reward;
    std::function<std::optional<int>(int itemType, int quality, int level)> randomItem;

    static DropSources Client();
};

/// The roll of a template.
List<Reward> GetDropItems(const droptemple_ITEM& row);
List<Reward> GetDropItems(const droptemple_ITEM& row, const DropSources& sources);
/// Its listing, with a random count for each line, and without the special ones.
List<Reward> GetDropAllItems(const droptemple_ITEM& row);

struct dropsepcial_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    /// Rolls that many times. A roll that matches no item adds nothing.
    List<Reward> GetDropItems(int count) const;
    List<Reward> GetDropItems(int count, const DropSources& sources) const;

    int id = 0;
    int itemtype = 0;
    int itemlv_min = 0; // a level below 1 is rolled again, by the weights
    int itemlv_max = 0;
    List<int> quality_changce; // the weights of qualities 1 to 5
    List<int> itemlv_changce;  // and of levels 1 to 6

    // Derived by Init.
    List<DropRuleData<int>> ruleDatas;
    List<DropRuleData<int>> lvDatas;
    int allRate = 0;
    int allLvRate = 0;
};

struct dropsepcial_Table : SingletonTable<dropsepcial_Table, dropsepcial_ITEM> {};

} // namespace game::drop
