/*
 * Fills the small tip beside an item's cell and keeps it on the screen. SetData stores the cell
 * and item, writes the texts and then positions the tip; SetFuncBtnVisible may afterwards add a
 * button, which makes the background taller and calls for placing it again.
 */
#include "economy/backpack/ui/tips/ItemSimpleGridTip.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/ui/cells/ItemGrid.h"
#include "shell/player/Player.h"

namespace game::backpack {
namespace {

constexpr int OwnedText = 3363;
constexpr float BottomMargin = 10;

} // namespace

std::string FunctionLine(const IITemSTemplate& texts) {
    return texts.I_funcTips().empty() ? "" : "*" + texts.I_funcTips() + "*";
}

void ItemSimpleGridTip::Describe(Class<ItemSimpleGridTip>& c) {
    c.Base<CellTipView>();
    c.Field<&ItemSimpleGridTip::itemName>();
    c.Field<&ItemSimpleGridTip::funcMsg>();
    c.Field<&ItemSimpleGridTip::haveNumText>();
    c.Field<&ItemSimpleGridTip::m_button>();
    c.Method<&ItemSimpleGridTip::BtnClick>();
}

void ItemSimpleGridTip::SetData(const Ref<ItemGrid>& grid, const Ref<IItem>& data) {
    _grid = grid;
    _data = data;
    const Ref<IITemSTemplate> texts = TextsOf(*data);
    const Ref<IITemTemplate> row = TemplateOf(*data);
    if (!texts || !row)
        return;
    const int owned = GetPlayerLogic<IBackPackLogic>()->GetItemCount(data->I_templateID(), data->I_itemType());
    // The owned count appears for stackable items; with a stack of 1 the label is emptied.
    SetText(haveNumText, row->I_stack() > 1 ? ClientText(OwnedText, owned) : "");
    SetText(itemName, texts->I_name());
    SetText(msg, texts->I_tips());
    SetText(funcMsg, FunctionLine(*texts));
    // Measured once the text is in, and done before the positioning below.
    FitHeight(funcMsg->preferredHeight());

    if (grid->tipRect() && grid->canvas())
        rect->SetAnchoredPosition(PointOn(grid->canvas(), grid->tipRect()));
    else
        Place(grid->node()->size() / 2);
}

void ItemSimpleGridTip::Place(Vector2 offset) {
    if (!_grid || !_grid->canvas())
        return;
    const Vector2 cell = PointOn(_grid->canvas(), _grid->node());
    // The lower bound leaves room for the background's height. With a bottom edge at -360 and a
    // height of 200, y is at least -150, so a wanted -250 is raised to that.
    rect->SetAnchoredPosition({FlippedIfNeeded(cell.x + offset.x, cell, _grid->node()),
                               std::max(cell.y + offset.y, BottomEdge() + BottomMargin + bg1->size().y)});
}

void ItemSimpleGridTip::SetFuncBtnVisible(bool b, const std::string& v, Action<const Ref<IItem>&> action) {
    if (!m_button)
        return;
    // The height changes when the visibility does, so repeated calls with the same b do not add
    // up. A button 60 high adds 40 and takes 40 away again.
    if (m_button->active() != b) {
        const float room = m_button->size().y * 2 / 3;
        m_button->SetActive(b);
        bg1->SetSize(1, bg1->size().y + (b ? room : -room));
        Place({});
    }
    SetText(m_button->GetBelow<Label>(), v);
    clickBtnCallBack = std::move(action);
}

} // namespace game::backpack
