#pragma once

#include "economy/backpack/ui/BackPackData.h"
#include "ui/windows/View.h"

namespace game {
class ALoopList;
class Dropdown;
class TabList;
class Toggle;
} // namespace game

namespace game::money {
class ITopMoneyTitle;
}

namespace game::backpack {

/// The player's items, by tab, sort order and filter. Changes of the bag keep all three.
class BackPackUI final : public View {
public:
    static void Describe(Class<BackPackUI>& c);

    /// Whether a tap on an item offers to sell it.
    bool SellStatus() const;

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }

    void ChooseItem(int tab);
    void ChooseSort(int sort);
    void ChooseFilter(int filter);
    void ShowSortOrders();
    void ShowFilters();
    void ShowItems(bool withEffect);

    List<BackPackData> m_datas;
    Ref<TabList> m_tabList;
    Ref<Dropdown> m_sortDropdown;
    Ref<Node> m_filterRoot;
    Ref<Node> m_filterChild;
    Ref<ALoopList> m_aLoopList;
    Ref<Node> m_noItemText;
    Ref<Toggle> m_sell;
    int m_listShowType = 1;

    Ref<money::ITopMoneyTitle> topMoneyTitle;
    int m_chooseIndex = 0;
    int m_chooseSortIndex = 0;
    int m_chooseFilterIndex = 0;
};

} // namespace game::backpack
