/*
 * Loads child parts on demand and can hide all but one registered node. ShowChild and HideChild
 * share the cache urlTrans, while OnlyShowObj looks in _showObjs, which SetOnlyShowObj fills.
 */
#include "ui/widgets/items/UIChildControl.h"

namespace game {

namespace {

// Stops at inactive nodes and so never turns one on. It walks over a copy of the child list.
void KeepOnly(Node& node, const List<Ref<Node>>& kept) {
    if (!node.active())
        return;
    for (const Ref<Node>& child : List(node.children()))
        KeepOnly(*child, kept);
    node.SetActive(kept.Contains(&node));
}

} // namespace

void UIChildRoot::Describe(Class<UIChildRoot>& c) {
    c.Base<Component>();
    c.Field<&UIChildRoot::m_rootName>();
}

Ref<Node> UIChildControl::ShowChild(const std::string& url, const std::string& childRootName) {
    Ref<Node> child = urlTrans.Get(url);
    // A load that gave null is tried again on the next call. The root name matters only when the
    // child is loaded.
    if (!child) {
        child = AddGameInstance(url, ChildRoot(childRootName));
        urlTrans.Set(url, child);
    }
    SetActive(child, true);
    return child;
}

Ref<Node> UIChildControl::ChildRoot(const std::string& name) const {
    if (!name.empty())
        for (const Ref<UIChildRoot>& root : node()->GetAllBelow<UIChildRoot>())
            if (root->m_rootName == name)
                return root->node();
    return node();
}

void UIChildControl::OnlyShowObj(const std::string& key) {
    constexpr int MostAncestors = 10;
    List<Ref<Node>> kept{_showObjs.Get(key)};
    if (!kept.First())
        return;
    // The ancestors up to this widget must be kept too, or KeepOnly would hide the node along with
    // them. At most ten are added.
    while (kept.Count() <= MostAncestors && kept.Last() != node() && kept.Last()->parent())
        kept.Add(kept.Last()->parent());
    KeepOnly(*node(), kept);
}

} // namespace game
