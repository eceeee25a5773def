/*
 * Turns a tab's configured choices into the items to list and the labels for its controls.
 * ChooseIndex asks the bag for the held items of the tab's kinds, narrows them with the chosen
 * filter and lets the bag sort the rest. The labels are found by adding an enumeration's number to
 * a base id in the text table. No result is kept, so after a change of the bag the caller has to
 * ask again.
 */
#include "economy/backpack/ui/BackPackData.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "tables/rows/texts/StringTable.h"

namespace game::backpack {
namespace {

constexpr int AllText = 3301;
// Each of these is followed by one text for every value of an enumeration.
constexpr int QualityTexts = 899;
constexpr int KindTexts = 3200;
constexpr int ChildTypeTexts = 3230;
constexpr int SortTexts = 3305;

} // namespace

void FilterData::Describe(Class<FilterData>& c) {
    c.Field<&FilterData::m_type>();
    c.Field<&FilterData::m_itemType>();
    c.Field<&FilterData::m_itemChildType>();
    c.Field<&FilterData::m_itemQuality>();
}

std::string FilterData::GetMsg() const {
    if (m_type == FilterType::All)
        return ClientText(AllText);
    if (m_type == FilterType::Quality)
        return TableMgr::singleton()->_String->GetClientStringNoColor(QualityTexts + ToNumber(m_itemQuality));
    if (m_type != FilterType::ItemType)
        return "";
    // The child type names a normal item more closely than its kind does: XinWu is 2 and reads
    // text 3230 + 2 = 3232. None and Normal fall through to the text of the kind.
    if (m_itemType == ItemType::Item_Normal && m_itemChildType > ItemChildType::Normal)
        return ClientText(ChildTypeTexts + ToNumber(m_itemChildType));
    return ClientText(KindTexts + ToNumber(m_itemType));
}

Items FilterData::FilterItems(const Items& items) const {
    const bool anyChildType = m_itemChildType == ItemChildType::None || m_itemChildType == ItemChildType::Normal;
    return items.FindAll([&](const Ref<IItem>& item) {
        if (m_type == FilterType::ItemType)
            return item->I_itemType() == m_itemType && (anyChildType || ChildTypeOf(*item) == m_itemChildType);
        if (m_type == FilterType::Quality)
            return item->I_quality() == m_itemQuality;
        // All lets the item through; a filter type outside the enumeration matches nothing.
        return m_type == FilterType::All;
    });
}

void SortFilterData::Describe(Class<SortFilterData>& c) {
    c.Field<&SortFilterData::m_sortType>();
    c.Field<&SortFilterData::m_filterDatas>();
}

std::string SortFilterData::GetMsg() const {
    // SortType starts at 1, so Type reads text 3306 and Quality 3307.
    return ClientText(SortTexts + ToNumber(m_sortType));
}

void BackPackData::Describe(Class<BackPackData>& c) {
    c.Field<&BackPackData::m_showTypes>();
    c.Field<&BackPackData::m_showChildTypes>();
    c.Field<&BackPackData::m_sortFilterTypes>();
}

std::optional<Items> BackPackData::ChooseIndex(int sort, int filter) const {
    // The order matters: the filter's index can only be checked once the sort's index is known to
    // exist.
    if (!m_sortFilterTypes.HasIndex(sort) || !m_sortFilterTypes[sort].m_filterDatas.HasIndex(filter)) {
        MyLog::LogError("BackPackData ChooseIndex Error:{0},{1}", sort, filter);
        return {};
    }
    const auto bag = GetPlayerLogic<IBackPackLogic>();
    const SortFilterData& order = m_sortFilterTypes[sort];
    const Items held = bag->GetTypeItems(m_showTypes, m_showChildTypes);
    return bag->GetSortItems(order.m_filterDatas[filter].FilterItems(held), order.m_sortType);
}

} // namespace game::backpack
