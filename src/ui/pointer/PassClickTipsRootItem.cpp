/*
 * Shows one named tip panel at a time on a shared layer and keeps the panels' containers within
 * their size limits. Names lead to panels through a dictionary built from tipsParents on first
 * use. Showing a tip first closes the open one, and both steps are reported through showTipsEvent.
 */
#include "ui/pointer/PassClickTipsRootItem.h"

#include "framework/log/MyLog.h"
#include "ui/pointer/PassEvents.h"

namespace game {

void TipsParentItemUI::Describe(Class<TipsParentItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TipsParentItemUI::tipRootName>();
    c.Field<&TipsParentItemUI::tipsRoot>();
    c.Field<&TipsParentItemUI::limitWidth>();
    c.Field<&TipsParentItemUI::limitHeight>();
    c.Field<&TipsParentItemUI::maxWidth>();
    c.Field<&TipsParentItemUI::maxHeight>();
    c.Field<&TipsParentItemUI::isClickTipsHide>();
}

void TipsParentItemUI::OnCreate() {
    if (const auto button = node()->Get<Button>())
        button->onClick.Add<&TipsParentItemUI::OnClickTips>(this);
}

void TipsParentItemUI::OnClickTips() {
    if (isClickTipsHide)
        node()->SetActive(false);
}

void TipsParentItemUI::OnLateUpdate() {
    // Axis 0 is the width and 1 the height. With maxWidth 400, a width of 520 is cut to 400 and
    // one of 300 is left alone.
    if (limitWidth && node()->size().x > maxWidth)
        node()->SetSize(0, maxWidth);
    if (limitHeight && node()->size().y > maxHeight)
        node()->SetSize(1, maxHeight);
}

void PassClickTipsRootItem::Describe(Class<PassClickTipsRootItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PassClickTipsRootItem::tipsParents>();
}

void PassClickTipsRootItem::OnCreate() {
    node()->GetOrAdd<PassClickEvent>()->onClick.Add<&PassClickTipsRootItem::OnClickTips>(this);
    // Unless it is ShowPassClickTips that has just woken a layer which its template hides.
    if (_tipsRootDic.IsEmpty())
        node()->SetActive(false);
    // Filled only after the test above: an earlier fill would make a layer that starts by itself
    // look as if a tip had woken it.
    tipsRootDic();
}

const Dict<std::string, Ref<Node>>& PassClickTipsRootItem::tipsRootDic() {
    // For a repeated name the first panel is kept and the later one is just logged.
    if (_tipsRootDic.IsEmpty())
        for (const Ref<TipsParentItemUI>& parent : tipsParents)
            if (parent && !_tipsRootDic.TryAdd(parent->tipRootName, parent->tipsRoot))
                MyLog::LogError("Hero Growth UI pass click tips name is repeated!! name:" + parent->tipRootName);
    return _tipsRootDic;
}

Ref<Node> PassClickTipsRootItem::ShowPassClickTips(const std::string& tipsName) {
    // Closing comes before the lookup, so an unknown name still closes the open tip. Showing the
    // open tip again raises Closed and then Shown.
    ClosePassClickTips();
    const Ref<Node> panel = GetTipsRoot(tipsName);
    if (!panel)
        return nullptr;
    node()->SetActive(true);
    panel->SetActive(true);
    // Raised last, so listeners find the layer and the panel already switched on.
    showTipsEvent.Raise(tipsName, EPassClickTipsShowType::Pass_Click_Tips_Shown);
    return panel;
}

void PassClickTipsRootItem::ClosePassClickTips() {
    node()->SetActive(false);
    for (const auto& [name, panel] : tipsRootDic()) {
        // Panels that are not active raise nothing, so closing with no tip open is silent.
        if (panel && panel->active()) {
            panel->SetActive(false);
            showTipsEvent.Raise(name, EPassClickTipsShowType::Pass_Click_Tips_Closed);
        }
    }
}

bool PassClickTipsRootItem::IsShowPassClickTips(const std::string& tipsName) {
    const Ref<Node> panel = GetTipsRoot(tipsName);
    // An unknown name has no panel and counts as not shown.
    return panel && panel->active();
}

} // namespace game
