#pragma once

#include "economy/reward/api/ICountableGrid.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/input/PointerEvents.h"
#include "ui/core/Instances.h"
#include "ui/widgets/items/UIChildControl.h"
#include "ui/windows/View.h"

namespace game {

/// What the cells of items and currencies share; `Interface` extends ICountableGrid. The first child of the cell's node
/// holds the icon, with its frames and labels beside it.
template <class Interface>
class CountableGrid : public UIChildControl, public Interface, public IPointerClickHandler {
public:
    static void Describe(Class<CountableGrid>& c) {
        c.template Base<UIChildControl>();
        c.template Field<&CountableGrid::icon>();
        c.template Field<&CountableGrid::count>();
        c.template Field<&CountableGrid::IconTipRoot>();
        c.template Field<&CountableGrid::childItemRoot>();
    }

    void SetWH(Vector2 wh) override { node()->SetSize(wh); }
    void SetScale(Vector2 scale) override { node()->SetLocalScale({scale, node()->localScale().z}); }
    void SetCountVisible(bool visible) override { SetActive(count, visible); }
    Ref<Node> GetTransform() const override { return node(); }
    Ref<Node> GetChildItemRoot() const override { return childItemRoot; }

    void SetIconTip(const std::string& tipName) override {
        if (!tipName.empty() && IconTipRoot)
            CreateInstance(tipName, IconTipRoot);
    }

    /// That of the cell's window; null outside any.
    Ref<Canvas> canvas() const {
        const Ref<View> view = node()->template GetAbove<View>();
        return view ? view->RootCanvas() : nullptr;
    }

protected:
    void OnCreate() override {
        if (const Ref<GridLayout> layout = node()->template GetAbove<GridLayout>())
            SetWH(layout->cellSize());
        if (icon)
            SetOnlyShowObj("icon", icon->node());
    }

    /// Hides the icon's siblings, but for one that is left as it is.
    void HideAllButIcon(std::string_view spared = {}) {
        if (node()->childCount() == 0)
            return;
        for (const Ref<Node>& part : node()->Child(0)->children())
            if (spared.empty() || part->name() != spared)
                part->SetActive(icon && part == icon->node());
    }

    /// True when the owner has taken the tap for itself.
    bool RaiseClickOnly() const {
        const bool taken = !this->OnClickOnlyAction.IsEmpty();
        this->OnClickOnlyAction.Raise();
        return taken;
    }

    // The template may lack any of these.
    Ref<Image> icon;
    Ref<Label> count;
    Ref<Node> IconTipRoot;
    Ref<Node> childItemRoot;
};

} // namespace game
