#pragma once

// "XinWuDuiHuanUI": the keepsake exchange's title bar with three currencies and its cells of items, filtered by
// quality. The server offers no exchange call yet, so the window has no cells of its own.

#include "base/Callback.h"
#include "economy/backpack/api/IItemGrid.h"
#include "engine/math/Vector.h"
#include "ui/windows/View.h"

namespace game {
class Label;
}

namespace game::keepsake {

class XinWuDuiHuanItemUI final : public UIItemWidget {
public:
    static void Describe(Class<XinWuDuiHuanItemUI>& c);

    using ClickCallback = Action<const Ref<backpack::IItemGrid>&>;

    void SetData(const Ref<backpack::IItem>& item, ClickCallback click);
    void Click();

    Ref<Node> GridRoot;
    Ref<Label> name;
    Ref<Label> price;
    ClickCallback OnClick;
    Ref<backpack::IItemGrid> itemGrid;
    int qiality = 0;
};

class XinWuDuiHuanUI final : public View {
public:
    static void Describe(Class<XinWuDuiHuanUI>& c);

    void ShowItems(int quality);

    Ref<Node> topMoneyRoot;
    Ref<Node> XinWuRoot_Orange;
    Ref<Node> tween;
    Vector2 contentPos;
    List<Ref<backpack::IItem>> items;
    List<Ref<XinWuDuiHuanItemUI>> itemObjs;

private:
    void CreateImp() override {}
    void CreateImp(const Value&) override {}
    void OnCreate() override;
};

} // namespace game::keepsake
