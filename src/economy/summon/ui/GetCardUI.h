#pragma once

// "GetCardUI": one page per banner of the player, in the order of their rows' `showPriority` (the banner that the
// tutorial promotes first), with one tab each, the title bar with the summon currencies and the draws left today.
// Each page is a GetCardUIItem; the window hands it the pushes about its banner. Banners that arrive later get a page
// only when the window is built again.

#include "ui/windows/View.h"

namespace game {
class Camera;
class PageList;
class Toggle;
class ToggleGroup;
} // namespace game

namespace game::money {
class ITopMoneyTitle;
}

namespace game::summon {

class Banner;
class GetCardUIItem;

class GetCardUI final : public View {
public:
    static void Describe(Class<GetCardUI>& c);

    void UpdateItemData(const Ref<Banner>& data);
    void GiveUpItem(const Ref<Banner>& data);
    void UpdateItemChip(const Ref<Banner>& data, int pos);
    void UpdateCount();
    void UpdateGMRoots();
    void UpdateTitle(const Ref<Banner>& banner);
    void ChangePage(int v);
    int GetNowPage() const;
    void ReturnMain();
    /// The first panel whose banner has that id, or null.
    Ref<GetCardUIItem> FindItem(Guid id) const;
    /// The panel of the current page, or null.
    Ref<GetCardUIItem> FindNowItem() const;
    void DoWindowData(const Ref<WindowData>& data);

    bool RefreshView() override;

    const List<Ref<GetCardUIItem>>& panels() const { return items; }

    Ref<Node> m_bg;
    Ref<Node> m_itemParent;
    Ref<Node> m_pageParent;
    Ref<PageList> m_pageList;
    Ref<Node> topTransform;
    Ref<Label> m_getCardCount;
    Ref<Node> m_getCardRoot;
    Ref<ToggleGroup> toggleGroup;
    Ref<Camera> effectCamera;
    Ref<Node> downBgNode;

protected:
    void CreateImp() override { Build(); }
    void CreateImp(const Value&) override { Build(); }
    void DestroyImp() override;

private:
    void Build();
    void AddTab(const Ref<Banner>& banner, int i);
    void OnItemData(const Ref<Banner>& data) { UpdateItemData(data); }

    List<Ref<GetCardUIItem>> items;
    List<Ref<Toggle>> itemToggles;
    Ref<money::ITopMoneyTitle> topMoneyTitle;
    Ref<Toggle> firstToggle;
};

} // namespace game::summon
