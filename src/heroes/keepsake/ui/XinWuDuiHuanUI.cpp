/*
 * Fills a cell of the keepsake exchange from a backpack item and manages the window that filters
 * such cells. SetData stores the item's quality, builds its grid and writes the name and price;
 * ShowItems later compares that stored quality to decide which cells are active. A press reaches
 * the same callback through the grid's click action or through Click. OnCreate has to run before
 * ShowItems, because it records the height that ShowItems restores.
 */
#include "heroes/keepsake/ui/XinWuDuiHuanUI.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "heroes/keepsake/Tables.h"
#include "shell/player/Player.h"
#include "ui/core/NameLabel.h"

namespace game::keepsake {
namespace {

using backpack::ItemQualityEnum;
using Currency = money::MoneyEnum::TypeEnum;

constexpr int TitleText = 3521;
constexpr int HelpMessage = 2402;

} // namespace

void XinWuDuiHuanItemUI::Describe(Class<XinWuDuiHuanItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&XinWuDuiHuanItemUI::GridRoot>();
    c.Field<&XinWuDuiHuanItemUI::name>();
    c.Field<&XinWuDuiHuanItemUI::price>();
    c.Method<&XinWuDuiHuanItemUI::Click>();
}

void XinWuDuiHuanItemUI::SetData(const Ref<backpack::IItem>& item, ClickCallback click) {
    if (!name)
        name = NameLabel(node());
    // A null item leaves the cell as an earlier call set it, quality and callback included.
    if (!item)
        return;
    qiality = static_cast<int>(item->I_quality());
    OnClick = click;
    if (GridRoot)
        if ((itemGrid = GetPlayerLogic<backpack::IBackPackLogic>()->CreatGrid(item, GridRoot))) {
            itemGrid->SetTipsVisible(false);
            if (click)
                itemGrid->clickAction.Add(this, [click](const Ref<backpack::IItemGrid>& grid) { click(grid); });
        }
    if (const Ref<backpack::IITemSTemplate> text = backpack::BackPackPublicPlugin::singleton()->GetItemSTemplate(
            backpack::ItemType::Item_Normal, item->I_templateID()))
        SetText(name, text->I_name());
    if (!price)
        return;
    // Only purple and gold have a price among the values; with another quality the label keeps its
    // text.
    if (qiality == static_cast<int>(ItemQualityEnum::Purple))
        SetText(price, Values::Get().PurposeXinWuPrice);
    else if (qiality == static_cast<int>(ItemQualityEnum::Gold))
        SetText(price, Values::Get().OrangeXinWuPrice);
}

void XinWuDuiHuanItemUI::Click() {
    if (OnClick)
        OnClick(itemGrid);
}

void XinWuDuiHuanUI::Describe(Class<XinWuDuiHuanUI>& c) {
    c.Base<View>();
    c.Field<&XinWuDuiHuanUI::topMoneyRoot>();
    c.Field<&XinWuDuiHuanUI::XinWuRoot_Orange>();
    c.Field<&XinWuDuiHuanUI::tween>();
    c.Method<&XinWuDuiHuanUI::ShowItems>();
}

void XinWuDuiHuanUI::OnCreate() {
    View::OnCreate();
    if (topMoneyRoot)
        if (const auto title = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
                resources(), topMoneyRoot, ClientText(TitleText), [this] { Close(); })) {
            title->RegisterRegularHelpBtn(HelpMessage);
            title->ShowMoneys({Currency::MagicDust, Currency::Gold, Currency::SystemYB});
        }
    if (XinWuRoot_Orange)
        contentPos = XinWuRoot_Orange->anchoredPosition();
}

void XinWuDuiHuanUI::ShowItems(int quality) {
    for (const Ref<XinWuDuiHuanItemUI>& cell : itemObjs)
        cell->node()->SetActive(cell->qiality == quality);
    // Switching the node off and on reruns whatever starts on activation, so it happens for each
    // new filter.
    if (tween) {
        tween->SetActive(false);
        tween->SetActive(true);
    }
    // Only the height goes back: recorded at (0, -40) and now at (12, 300), the root moves to (12,
    // -40).
    if (XinWuRoot_Orange) {
        const Vector2 at = XinWuRoot_Orange->anchoredPosition();
        XinWuRoot_Orange->SetAnchoredPosition({at.x, contentPos.y});
    }
}

} // namespace game::keepsake
