#pragma once

// What the tabs of the backpack's window list. The window's template holds these.

#include "economy/backpack/api/IBackPackLogic.h"

namespace game::backpack {

struct FilterData {
    static void Describe(Class<FilterData>& c);

    std::string GetMsg() const;
    Items FilterItems(const Items& items) const;

    FilterType m_type = FilterType::All;
    ItemType m_itemType = ItemType::Item_Normal;
    ItemChildType m_itemChildType = ItemChildType::Normal; // None and Normal let all through
    ItemQualityEnum m_itemQuality = ItemQualityEnum::White;
};

/// A sort order, and the filters that are offered with it.
struct SortFilterData {
    static void Describe(Class<SortFilterData>& c);

    std::string GetMsg() const;

    SortType m_sortType = SortType::Type;
    List<FilterData> m_filterDatas;
};

/// One tab.
struct BackPackData {
    static void Describe(Class<BackPackData>& c);

    /// The held items, filtered and sorted. Nothing, and an error line, for a choice that the tab does not offer.
    std::optional<Items> ChooseIndex(int sort, int filter) const;

    List<ItemType> m_showTypes;
    List<ItemChildType> m_showChildTypes; // empty for all
    List<SortFilterData> m_sortFilterTypes;
};

} // namespace game::backpack
