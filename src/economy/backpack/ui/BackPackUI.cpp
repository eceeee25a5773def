/*
 * Runs the backpack's window as a chain of choices: a tab leads to a sort order, that to a filter,
 * and that to the list. Each step stores its index, rebuilds the controls below it and resets the
 * next choice to 0, so an index left from another tab is not applied to the new one. ShowItems
 * then reads all three indexes. When the bag changes, only that last step runs again, which keeps
 * the player's choices.
 */
#include "economy/backpack/ui/BackPackUI.h"

#include "economy/backpack/api/Windows.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Toggle.h"
#include "resources/audio/AudioManager.h"
#include "shell/player/Player.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/widgets/tabs/TabList.h"

namespace game::backpack {
namespace {

constexpr int TitleText = 3300;
constexpr int HelpMessage = 2100;
constexpr int ListSound = 3003;
constexpr int SellTab = 5;
constexpr float EntrySeconds = 0.4f;
constexpr float EntryStagger = 0.1f;

} // namespace

void BackPackUI::Describe(Class<BackPackUI>& c) {
    c.Base<View>();
    c.Field<&BackPackUI::m_datas>();
    c.Field<&BackPackUI::m_tabList>();
    c.Field<&BackPackUI::m_sortDropdown>();
    c.Field<&BackPackUI::m_filterRoot>();
    c.Field<&BackPackUI::m_filterChild>();
    c.Field<&BackPackUI::m_aLoopList>();
    c.Field<&BackPackUI::m_noItemText>();
    c.Field<&BackPackUI::m_sell>();
    c.Field<&BackPackUI::m_listShowType>();
    c.Method<&BackPackUI::ChooseItem>();
    c.Method<&BackPackUI::ChooseSort>();
}

void BackPackUI::CreateImp() {
    // Refreshes without effect, so that the entry animation and the sound are kept for a choice
    // the player makes.
    GetPlayerLogic<IBackPackLogic>()->ItemsChange.Add(this, [this] { ShowItems(false); });
    topMoneyTitle = money::AddTitleBar(*this, ClientText(TitleText));
    topMoneyTitle->RegisterRegularHelpBtn(HelpMessage);

    const Ref<BackPackWindowData> data = Data<BackPackWindowData>();
    // Comes last because choosing a tab uses topMoneyTitle, which has to exist by then.
    m_tabList->InitTabList(data ? data->index : 0);
}

bool BackPackUI::SellStatus() const {
    return m_sell && m_sell->isOn();
}

void BackPackUI::ChooseItem(int tab) {
    using enum money::Currency;
    m_chooseIndex = tab;
    // Switched off on every change of tab: the toggle is hidden on tabs other than SellTab, where
    // the player could not leave the sell mode.
    m_sell->SetOn(false);
    SetActive(m_sell, tab == SellTab);
    topMoneyTitle->ShowMoneys(tab >= SellTab ? List{MagicDust, Gold, SystemYB} : List{Gold, SystemYB});
    // A tab without an entry in m_datas has no item list here, but it is still activated below.
    if (m_datas.HasIndex(tab)) {
        ShowSortOrders();
        ChooseSort(0);
    }
    WindowTabActivate(tab, 0);
}

void BackPackUI::ChooseSort(int sort) {
    m_chooseSortIndex = sort;
    ShowFilters();
    ChooseFilter(0);
}

void BackPackUI::ChooseFilter(int filter) {
    m_chooseFilterIndex = filter;
    ShowItems(true);
}

void BackPackUI::ShowSortOrders() {
    List<std::string> names;
    for (const SortFilterData& order : m_datas[m_chooseIndex].m_sortFilterTypes)
        names.Add(order.GetMsg());
    SetActive(m_sortDropdown, names.Count() > 1);
    m_sortDropdown->SetOptions(names);
    // Set silently because ChooseItem calls ChooseSort(0) itself right afterwards; a notification
    // would fill the list twice.
    m_sortDropdown->SetValueSilently(0);
}

void BackPackUI::ShowFilters() {
    // Cleared before the early return, or the buttons of the previous order would stay. With fewer
    // than two filters there is nothing to choose, and ChooseSort still applies filter 0.
    ClearChildren(m_filterRoot);
    const List<SortFilterData>& orders = m_datas[m_chooseIndex].m_sortFilterTypes;
    if (!orders.HasIndex(m_chooseSortIndex) || orders[m_chooseSortIndex].m_filterDatas.Count() < 2)
        return;
    for (int index = 0; const FilterData& filter : orders[m_chooseSortIndex].m_filterDatas) {
        const Ref<Node> button = m_filterChild->Clone(m_filterRoot);
        button->SetName(ToText(index));
        button->SetActive(true);
        SetText(button->GetBelow<Label>(), filter.GetMsg());
        button->Get<Toggle>()->SetOnSilently(index == 0);
        // The index is captured by value, since the loop goes on to change it. A button that is
        // switched off is ignored, so passing from one filter to another fills the list once.
        button->Get<Toggle>()->onValueChanged.Add(this, [this, index](bool isOn) {
            if (isOn)
                ChooseFilter(index);
        });
        ++index;
    }
}

void BackPackUI::ShowItems(bool withEffect) {
    if (!m_datas.HasIndex(m_chooseIndex))
        return;
    const std::optional<Items> items = m_datas[m_chooseIndex].ChooseIndex(m_chooseSortIndex, m_chooseFilterIndex);
    // ChooseIndex has already logged the bad choice; the list keeps what it showed before.
    if (!items)
        return;
    m_aLoopList->SetData(*items, withEffect);
    SetActive(m_noItemText, items->IsEmpty());
    if (withEffect) {
        UITween::ListNodeEffect(m_aLoopList->node(), EntrySeconds, EntryStagger, m_listShowType, 0);
        AudioManager::singleton()->PlayAudio(ListSound);
    }
}

} // namespace game::backpack
