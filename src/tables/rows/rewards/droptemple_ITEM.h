#pragma once

#include "tables/Table.h"

#include <algorithm>

namespace game {

/// One line of a drop template.
struct DropTemplateItem : Object {
    static void Describe(Class<DropTemplateItem>& c);

    /// A random count from `min` to `max`, or 1 when either is below 1. A `max` below `min` gives `min`.
    int GetCount() const;
    /// The same count, drawn by `next`, which gives a number in [0, n) for its n: the rule of every drop roll, the
    /// client's and the server's, whatever their random source.
    template <class Next>
    static int CountOf(int min, int max, Next&& next) {
        return min < 1 || max < 1 ? 1 : min + next(std::max(max - min, 0) + 1);
    }
    /// Whether a line takes part in its template's rolls: a line that names no item (an empty or a 0 item column) is
    /// left out before the weights are laid out.
    static bool NamesAnItem(int itemID) { return itemID >= 1; }

    int itemType = 0; // -1: itemID names a special drop
    int itemID = 0;
    int chance = 0;
    int min = 0;
    int max = 0;
};

/// One alternative of a weighted draw. The ranges of a list lie end to end from 0.
template <class Payload>
struct DropRuleData {
    bool Holds(int v) const { return downValue <= v && v < upValue; }
    /// The payload when the range holds `v`, and otherwise null or 0.
    Payload GetDrop(int v) const { return Holds(v) ? dropObject : Payload(); }

    Payload dropObject{};
    int downValue = 0;
    int upValue = 0;
};

/// The goods that one drop template can yield. The drop feature owns the table, and rolls and checks its rows.
struct droptemple_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    static void Describe(Class<droptemple_ITEM>& c);

    static constexpr int WeightedPick = 1;

    int id = 0;
    int type = 0; // WeightedPick, or each line has a chance of its own
    int chanceall = 0;
    List<Ref<DropTemplateItem>> templateItems; // those that name an item

    // Derived by Init, for a weighted pick.
    List<DropRuleData<Ref<DropTemplateItem>>> ruleDatas;
    int allRate = 0;
};

template <>
inline constexpr bool IsProtoRow<droptemple_ITEM> = true;
template <>
inline constexpr bool TableInitAttribute<droptemple_ITEM> = true;

} // namespace game
